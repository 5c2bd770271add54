// The command line: every option reaches its own field, counts keep their
// text for the count rule, flags switch, the mesh position is an integer or
// a text for the input check to refuse (a strict integer with --unchecked),
// and --help / --version / usage errors end with the right status.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_run.h"
#include "calc/form_values.h"
#include "calc/report.h"
#include "cli/exit_codes.h"
#include "cli/options.h"
#include "field_table.h"

namespace tavrolen::cli {
namespace {

using test::kFieldCases;

// Feeds argument lists to ParseCommandLine and checks the parsed values, the exit status and the
// texts on both streams. Most tests go through Parse, which captures the output in strings;
// ParseValues builds on it for command lines that must succeed. An empty options member means that
// the program should end with exitStatus, as after help, version or a usage error, so tests assert
// that options is present before reading it. The help tests search the complete help text and
// measure its layout in characters, not bytes.
struct Parsed {
    CommandLine commandLine;
    std::string out;
    std::string err;
};

// Runs the parser as main would, with the program name put in front as argv[0], so tests list just
// the arguments after it.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tavrolen-calc");
    // The pointers refer into args, so they are collected after the insert, which moves the
    // strings, and args must not change until parsing is done.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    CommandLine commandLine =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {std::move(commandLine), out.str(), err.str()};
}

// For command lines that must be accepted. ASSERT cannot be used in a function that returns a
// value, so a rejected line is recorded as a failure with its error text, and the start values are
// returned instead of reading an empty optional.
FormValues ParseValues(std::vector<std::string> args) {
    Parsed parsed = Parse(std::move(args));
    EXPECT_TRUE(parsed.commandLine.options) << parsed.err;
    return parsed.commandLine.options ? parsed.commandLine.options->values : FormValues{};
}

// Compares member by member so that a failure shows which part differs. A member added to
// FormValues is compared only once it has a line here.
void ExpectSameValues(const FormValues& actual, const FormValues& expected) {
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.counts, expected.counts);
    EXPECT_EQ(actual.switches, expected.switches);
    EXPECT_EQ(actual.meshIntervalIndex, expected.meshIntervalIndex);
    EXPECT_EQ(actual.meshIntervalText, expected.meshIntervalText);
}

TEST(Options, NoOptionsGiveTheStartValues) {
    Parsed parsed = Parse({});
    ASSERT_TRUE(parsed.commandLine.options);
    ExpectSameValues(parsed.commandLine.options->values, FormValues{});
    EXPECT_FALSE(parsed.commandLine.options->json);
    EXPECT_FALSE(parsed.commandLine.options->batch);
    EXPECT_EQ(parsed.commandLine.options->check, InputCheck::On);
}

// Each option sets its own field, raw, and leaves every other one alone.
TEST(Options, EachOptionReachesItsField) {
    // The type held in row.field decides which value is passed and where it is expected; what is
    // neither text, count nor switch is the mesh position.
    for (const auto& row : kFieldCases) {
        SCOPED_TRACE(row.option);
        // Begins with the start values and changes one field, so comparing the whole object also
        // shows that no other field moved.
        FormValues expected;
        std::vector<std::string> args = {row.option};
        if (auto* f = std::get_if<TextField>(&row.field)) {
            // The leading space, decimal comma and unit show that the text is stored without
            // trimming or conversion.
            args.push_back(" 12,5 м");
            expected.text(*f) = " 12,5 м";
        } else if (auto* f = std::get_if<CountField>(&row.field)) {
            args.push_back("1.5");  // not whole: kept as text, the run reads it as 0
            expected.count(*f) = "1.5";
        } else if (auto* f = std::get_if<SwitchField>(&row.field)) {
            // A switch takes no argument after it, so args keeps just the option name.
            expected.flag(*f) = true;
        } else {
            // 3 differs from the start position 5, so an option that had no effect would be
            // noticed.
            args.push_back("3");
            expected.meshIntervalIndex = 3;
        }
        ExpectSameValues(ParseValues(args), expected);
    }
}

TEST(Options, ValuesMayBeNegativeOrEmpty) {
    // Covers both ways to give a value, as the next argument and after "=". An empty argument
    // counts as a value, not as a missing one.
    FormValues values = ParseValues(
        {"--wall-height", "-3", "--block-price=-1,5", "--gable-count", "-2", "--door-width", ""});
    EXPECT_EQ(values.text(TextField::WallHeight), "-3");
    EXPECT_EQ(values.text(TextField::BlockPrice), "-1,5");
    EXPECT_EQ(values.count(CountField::GableCount), "-2");
    EXPECT_EQ(values.text(TextField::DoorWidth), "");
}

TEST(Options, TheLastOccurrenceWins) {
    FormValues values =
        ParseValues({"--wall-height", "1", "--wall-height=2", "--gable-count", "3", "--gable-count",
                     "4", "--mesh-interval-index", "1", "--mesh-interval-index", "0",
                     "--use-door-total-area", "--use-door-total-area"});
    EXPECT_EQ(values.text(TextField::WallHeight), "2");
    EXPECT_EQ(values.count(CountField::GableCount), "4");
    // 0 is both the last value given and different from the start value 5, so neither the first
    // occurrence nor the default can pass for it.
    EXPECT_EQ(values.meshIntervalIndex, 0);
    // Repeating a switch leaves it on; it does not toggle.
    EXPECT_TRUE(values.flag(SwitchField::UseDoorTotalArea));
}

// The count options carry the text; the run applies the count rule to it.
TEST(Options, CountTextsFollowTheCountRule) {
    // Whitespace around the number and a sign are accepted. Text that is not a whole decimal
    // number gives 0, and so does one outside 32 bits: 2147483648 is neither clamped to 2147483647
    // nor wrapped to a negative number. The lowest value is written as -2147483647 - 1 because
    // 2147483648 alone does not fit a 32-bit int.
    struct Case {
        const char* text;
        std::int32_t count;
    } const cases[] = {
        {"2", 2},
        {" 2 ", 2},
        {"0\t", 0},
        {"\r7", 7},
        {"-0\n", 0},
        {"+7", 7},
        {"-3", -3},
        {"1.5", 0},
        {"1,5", 0},
        {"2 шт", 0},
        {"abc", 0},
        {"", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // The same text goes to all three count options, so each of them is held to the same rule.
        FormValues values = ParseValues(
            {"--window-count", c.text, "--door-count", c.text, "--gable-count", c.text});
        FormValueSource source(values);
        ReportBuffer report;
        // CalcRun returns the inputs it has read, which is where the texts have become numbers. No
        // InputCheck is passed, so -3 comes back as -3 and is not refused. The report lines are
        // not looked at.
        const CalcInputs inputs = CalcRun(source, report);
        EXPECT_EQ(inputs.GableCount, c.count);
        EXPECT_EQ(inputs.WindowCount, c.count);
        EXPECT_EQ(inputs.DoorCount, c.count);
    }
}

// Out of the list is no usage error: the input check refuses it later,
// --unchecked runs with it.
TEST(Options, MeshIntervalIndexTakesAnyInt32) {
    struct Case {
        const char* text;
        std::int32_t index;
    } const cases[] = {
        {"0", 0},
        {"5", 5},
        {"-1", -1},
        {" 4 ", 4},
        {"+2", 2},
        {"010", 10},  // decimal, not octal
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Whitespace and a plus sign are allowed as for counts, and both ends of the 32-bit range
        // arrive unchanged.
        EXPECT_EQ(ParseValues({"--mesh-interval-index", c.text}).meshIntervalIndex, c.index);
    }
}

// Checked, a mesh position that is no whole 32-bit number goes to the input
// check as typed (it refuses it as the field's own, status 1); the run reads
// the start position meanwhile.
TEST(Options, AMeshPositionThatIsNoWholeNumberGoesToTheCheck) {
    for (const char* text : {"3.0", "2.5", "abc", "", "0x10", "1e2", "2147483648", "-2147483649"}) {
        // PrintToString puts quotes around the text, so the empty case stays visible in the trace.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        const FormValues values = ParseValues({"--mesh-interval-index", text});
        // The text is kept exactly as typed, including the empty one: an empty string here is
        // different from no text at all.
        EXPECT_EQ(values.meshIntervalText, text);
        EXPECT_EQ(values.meshIntervalIndex, FormValues{}.meshIntervalIndex);
    }
    // A valid number leaves the text unset, so a text that is present marks a position that could
    // not be read.
    EXPECT_EQ(ParseValues({"--mesh-interval-index", "3"}).meshIntervalText, std::nullopt);
}

TEST(Options, UsageErrorsEndWithStatus2) {
    // The mesh cases hold with --unchecked before or after the option, so the decision cannot be
    // made while the arguments are still being read one by one. 1099511627777 is one above the
    // largest accepted line limit, 1024 to the fourth power. An option name known to the tool, the
    // short -h included, is not taken as the value of the option before it.
    const std::vector<std::vector<std::string>> cases = {
        // Unchecked, the run takes the position as it is: a whole 32-bit number.
        {"--unchecked", "--mesh-interval-index", "3.0"},
        {"--unchecked", "--mesh-interval-index", "2.5"},
        {"--unchecked", "--mesh-interval-index", "abc"},
        {"--unchecked", "--mesh-interval-index", ""},
        {"--unchecked", "--mesh-interval-index", "0x10"},
        {"--unchecked", "--mesh-interval-index", "1e2"},
        {"--unchecked", "--mesh-interval-index", "2147483648"},
        {"--mesh-interval-index", "-2147483649", "--unchecked"},
        {"--no-such-option"},
        {"7"},                             // positional arguments are not taken
        {"--building-length"},             // value missing
        {"--building-length", "--batch"},  // an option is no value
        {"--wall-height", "--json"},
        {"--wall-height", "-h"},
        {"--wall-height", "--help"},
        {"--wall-height", "--gable-count=2"},
        {"--mesh-interval-index", "--version"},
        {"--max-line-bytes", "0"},
        {"--max-line-bytes", "-1"},
        {"--max-line-bytes", "1099511627777"},
        {"--max-line-bytes", "1k"},
        {"--batch=maybe"},
        {"--batch", "--block-length", "1"},  // batch records carry their own values
        {"--use-total-wall-area=maybe"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Parsed parsed = Parse(args);
        EXPECT_FALSE(parsed.commandLine.options);
        EXPECT_EQ(parsed.commandLine.exitStatus, kExitUsage);
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix.
        EXPECT_EQ(parsed.err.rfind("tavrolen-calc: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find("\nСправка: tavrolen-calc --help\n"), std::string::npos);
        // Usage errors leave standard output empty, so a program that reads it does not take the
        // message for a report.
        EXPECT_TRUE(parsed.out.empty());
    }
}

// Every usage error in the user's words; CLI11's own messages are English.
TEST(Options, UsageErrorsSayWhatIsWrongInRussian) {
    // Expected messages stand without the program name and the help hint, which the comparison
    // adds. Unknown arguments are gathered into a single message: --no-such-option and 7 appear
    // together.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } const cases[] = {
        {{"--building-length"}, "у параметра --building-length нет значения"},
        {{"--building-length", "--batch"}, "у параметра --building-length нет значения"},
        {{"--no-such-option", "7"}, "непонятные аргументы: --no-such-option 7"},
        {{"--unchecked", "--mesh-interval-index", "2.5"},
         "--mesh-interval-index: ожидается целое число от -2147483648 до 2147483647"},
        {{"--batch", "--block-length", "1"},
         "--block-length: не сочетается с --batch: записи несут свои значения"},
        {{"--use-total-wall-area=maybe"},
         "флаг принимает только значение true или false: --use-total-wall-area=maybe"},
        {{"--max-line-bytes", "0"},
         "--max-line-bytes: ожидается целое число байт от 1 до 1099511627776"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The whole error text is compared, so an extra English line from CLI11 would fail as
        // well.
        EXPECT_EQ(Parse(c.args).err,
                  "tavrolen-calc: " + c.message + "\nСправка: tavrolen-calc --help\n");
    }
}

// Texts that start with '-' but name no option stay values, and "--name="
// is the empty text as "--name \"\"" is.
TEST(Options, DashTextsAndEmptyValuesAreValues) {
    // "--" is a value here, not the end of the options. --no-such-option is accepted after
    // --gable-height, although standing alone it is a usage error, because only names the tool
    // knows are barred as values.
    FormValues values = ParseValues({"--wall-height", "-INF", "--block-price", "-",
                                     "--door-width=", "--gable-width", "--", "--window-width", "-5",
                                     "--gable-height", "--no-such-option"});
    EXPECT_EQ(values.text(TextField::WallHeight), "-INF");
    EXPECT_EQ(values.text(TextField::BlockPrice), "-");
    EXPECT_EQ(values.text(TextField::DoorWidth), "");
    EXPECT_EQ(values.text(TextField::GableWidth), "--");
    EXPECT_EQ(values.text(TextField::WindowWidth), "-5");
    EXPECT_EQ(values.text(TextField::GableHeight), "--no-such-option");
    EXPECT_EQ(ParseValues({"--gable-count="}).count(CountField::GableCount), "");

    const Parsed parsed = Parse({"--batch", "--max-line-bytes=2048"});
    ASSERT_TRUE(parsed.commandLine.options);
    EXPECT_EQ(parsed.commandLine.options->lineLimits.maxLineBytes, 2048u);
}

// An output stream that takes nothing, as a full device.
class FullBuffer final : public std::streambuf {
  protected:
    // No buffer space is set up, so a single character written to the stream arrives here, and eof
    // reports that it was not taken.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Zero characters accepted out of those offered makes the stream's write fail, so strings fail
    // as single characters do.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Options, HelpAndVersionFailWhenTheyCannotWrite) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        // The arguments are built by hand because Parse writes to string streams, which would
        // accept the text.
        const char* argv[] = {"tavrolen-calc", option};
        const CommandLine commandLine = ParseCommandLine(2, argv, out, err);
        EXPECT_FALSE(commandLine.options);
        // Help that could not be written must not end with kExitOk, or a script would take the
        // missing output for success.
        EXPECT_EQ(commandLine.exitStatus, kExitInternal);
        EXPECT_EQ(err.str(), "tavrolen-calc: не удалось записать вывод\n");
    }
}

TEST(Options, HelpSpeaksRussianWithTheWindowsCaptions) {
    const std::string help = Parse({"--help"}).out;
    // The line feeds around a heading make it match as a line of its own, not as words inside a
    // description.
    for (const char* text :
         {"Использование: tavrolen-calc [ПАРАМЕТРЫ]\n", "\nПараметры:\n", "Длина строения, м",
          "Ширина строения, м", "Высота конструкции по углам, м", "\nОконные проемы:\n",
          "\nДверные проемы:\n", "\nБлок:\n", "--max-line-bytes", "\"id\"", "1048576",
          "5 — в --batch ввод не прочитан"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    // These words must not appear anywhere in the help. The last one is Russian: the caption is
    // "Длина строения", and this other wording of it must not come in.
    for (const char* english : {"Usage", "Options", "OPTIONS", "TEXT", "INT", "Длина здания"}) {
        EXPECT_EQ(help.find(english), std::string::npos) << english;
    }
    // Columns line up by characters: the descriptions of short option
    // names, Cyrillic type names included, start in the same column.
    for (const char* description : {"Длина строения", "Количество окон", "Цена блока, р"}) {
        const std::size_t at = help.find(description);
        ASSERT_NE(at, std::string::npos) << description;
        // On the first line rfind finds nothing and returns npos; adding 1 wraps it to 0, the
        // right start.
        const std::size_t lineStart = help.rfind('\n', at) + 1;
        std::size_t characters = 0;
        // Counts the bytes that do not have the form 10xxxxxx, which is one per UTF-8 character.
        // "ТЕКСТ" is ten bytes but counts as 5, so a layout padded by bytes would miss column 36.
        for (std::size_t i = lineStart; i < at; ++i)
            characters += (static_cast<unsigned char>(help[i]) & 0xC0) != 0x80;
        EXPECT_EQ(characters, 36u) << description;
    }
}

TEST(Options, ModesAreFlags) {
    Parsed parsed = Parse({"--json"});
    ASSERT_TRUE(parsed.commandLine.options);
    EXPECT_TRUE(parsed.commandLine.options->json);
    EXPECT_FALSE(parsed.commandLine.options->batch);

    parsed = Parse({"--batch", "--unchecked"});
    ASSERT_TRUE(parsed.commandLine.options);
    EXPECT_TRUE(parsed.commandLine.options->batch);
    EXPECT_EQ(parsed.commandLine.options->check, InputCheck::Off);

    // --unchecked makes the parser strict about the mesh position alone; "abc" as a wall height is
    // still passed on as typed.
    parsed = Parse({"--unchecked", "--json", "--wall-height", "abc"});
    ASSERT_TRUE(parsed.commandLine.options);
    EXPECT_TRUE(parsed.commandLine.options->json);
    EXPECT_EQ(parsed.commandLine.options->check, InputCheck::Off);
    EXPECT_EQ(parsed.commandLine.options->values.text(TextField::WallHeight), "abc");
}

// Each field's option shows its unit and what the check accepts, from the
// field table; a total area names the switch it needs.
TEST(Options, HelpGivesEachFieldsUnitAndRange) {
    const std::string help = Parse({"--help"}).out;
    // Continuation lines start in column 36, the same column as the descriptions.
    const std::string indent(36, ' ');
    // The wall thickness option shows when a description moves to the next line: two columns of
    // margin, 23 for the name, a space and 9 for "ТЕКСТ=0,5" make 35, which leaves one space
    // before column 36. The last entry is made a std::string explicitly because a braced list in a
    // range-for needs one common type.
    for (const std::string& text : {
             "--building-length ТЕКСТ=7         Длина строения, м:\n" + indent +
                 "число от 0,01 до 1000 м\n",
             "--total-wall-area ТЕКСТ=0         Общая площадь стен, м2:\n" + indent +
                 "число от 0,01 до 1000000 м2\n" + indent + "(действует с --use-total-wall-area)\n",
             "--block-weight ТЕКСТ=9            Вес блока, кг:\n" + indent +
                 "число от 0,001 до 1000 кг\n",
             "--block-price ТЕКСТ=0             Цена блока, р:\n" + indent +
                 "число от 0 до 10000 р, пустое поле — 0\n",
             // Alone on its line: help2man needs two spaces before the description.
             "--wall-thickness-blocks ТЕКСТ=0,5\n" + indent + "Толщина стен, бл.:\n" + indent +
                 "число от 0,5 до 5 бл.\n",
             "--window-count ТЕКСТ=0            Количество окон, шт:\n" + indent +
                 "целое число от 0 до 9999\n",
             "--mesh-interval-index ЧИСЛО=5     Кладочная сетка:\n" + indent +
                 "номер в списке от 0 до 5\n" + indent + "(0 — Каждый ряд, 1 — Через 1 ряд,\n",
             std::string("--use-door-total-area             Ввести общую площадь дверей\n"),
         }) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    // The fields stand in the window's Tab order: walls, block, gables,
    // windows, doors.
    const std::size_t walls = help.find("\nПериметр ограждающих конструкций:\n");
    const std::size_t block = help.find("\nБлок:\n");
    const std::size_t gables = help.find("\nФронтоны:\n");
    // find returns npos, the largest value, for a missing heading, so if the walls, block or
    // gables heading is gone, the comparison with it on the left fails.
    EXPECT_LT(walls, block);
    EXPECT_LT(block, gables);
    EXPECT_LT(gables, help.find("\nОконные проемы:\n"));
}

// help2man and a terminal of 80 columns take the help as it is.
TEST(Options, HelpLinesFitEightyColumns) {
    const std::string help = Parse({"--help"}).out;
    std::size_t lineStart = 0;
    while (lineStart < help.size()) {
        // If the last line has no line feed, end is npos, and substr then stops at the end of the
        // text.
        const std::size_t end = help.find('\n', lineStart);
        const std::string line = help.substr(lineStart, end - lineStart);
        std::size_t characters = 0;
        for (const char c : line)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, 80u) << line;
        // npos has to be handled separately: npos + 1 is 0 and would start the loop again from the
        // first line.
        lineStart = end == std::string::npos ? help.size() : end + 1;
    }
}

TEST(Options, HelpDocumentsEveryOptionAndBatchKey) {
    const Parsed parsed = Parse({"--help"});
    // Help gives no options, as a usage error does; the exit status is what tells the two apart.
    EXPECT_FALSE(parsed.commandLine.options);
    EXPECT_EQ(parsed.commandLine.exitStatus, kExitOk);
    // Taken from the shared field table, so a new row there must have both its option and its
    // batch key in the help.
    for (const auto& row : kFieldCases) {
        EXPECT_NE(parsed.out.find(row.option), std::string::npos) << row.option;
        EXPECT_NE(parsed.out.find(row.key), std::string::npos) << row.key;
    }
    for (const char* text :
         {"--json", "--batch", "--unchecked", "--version", "--help", "Коды выхода", "пустая",
          "ТЕКСТ=0,5", "ЧИСЛО=5", "\"field\"", "1 — ввод отвергнут проверкой"}) {
        EXPECT_NE(parsed.out.find(text), std::string::npos) << text;
    }
}

TEST(Options, VersionIsTheProjectVersion) {
    const Parsed parsed = Parse({"--version"});
    EXPECT_FALSE(parsed.commandLine.options);
    EXPECT_EQ(parsed.commandLine.exitStatus, kExitOk);
    // The version is written out here, so a change of the project version has to be made here as
    // well.
    EXPECT_EQ(parsed.out, "1.0.0.1\n");
}

}  // namespace
}  // namespace tavrolen::cli
