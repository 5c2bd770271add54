// The real tavrolen-calc, run as a user or a script would run it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_run.h"
#include "calc/float_error.h"
#include "calc/form_values.h"
#include "calc/report.h"
#include "child_process.h"
#include "cli/options.h"
#include "field_table.h"
#include "report_output.h"
#include "tests/common/report_lines.h"

namespace tavrolen::cli::test {
namespace {

using tavrolen::test::LineWithLabel;

const std::string kTool = TAVROLEN_CALC_EXE;

ProcessResult Tool(std::vector<std::string> args, std::string_view input = {}) {
    args.insert(args.begin(), kTool);
    return RunProcess(args, input);
}

TEST(Executable, NoOptionsPrintTheStartReport) {
    const ProcessResult result = Tool({});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.rfind("Периметр ограждающих конструкций: 30 м\n", 0), 0u);
    EXPECT_EQ(result.out, JoinLines(kStartReport));
    EXPECT_EQ(result.err, "");
}

TEST(Executable, FloatErrorPrintsTheLinesBeforeItAndExits1) {
    const ProcessResult result =
        Tool({"--unchecked", "--block-length", "0", "--block-height", "0"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, JoinLines(kFirstBlockOnly));
    EXPECT_EQ(result.err, "Floating point division by zero\n");
}

TEST(Executable, OptionsChangeTheReport) {
    const ProcessResult result =
        Tool({"--building-length=10", "--building-width", "5,5", "--gable-count", " 2 ",
              "--gable-width", "8", "--gable-height", "2,5", "--mesh-interval-index", "0"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("Периметр ограждающих конструкций: 31 м\n"), std::string::npos);
    EXPECT_NE(result.out.find("\nФронтоны: 2 шт\nПлощадь фронтона: 10 м2\n"), std::string::npos);
}

TEST(Executable, JsonPrintsOneObject) {
    const ProcessResult result = Tool({"--json"});
    EXPECT_EQ(result.exitStatus, 0);
    const auto object = nlohmann::json::parse(result.out);
    EXPECT_EQ(ResultLines(object), kStartReport);
    EXPECT_TRUE(object.at("error").is_null());
}

TEST(Executable, BatchAnswersEachLineInOrder) {
    const ProcessResult result = Tool({"--batch"}, "{}\n{\"Foo\":\"1\"}\n{\"WallHeight\":\"2\"}\n");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_EQ(result.err, "");
    std::vector<nlohmann::json> objects;
    std::size_t start = 0, end;
    while ((end = result.out.find('\n', start)) != std::string::npos) {
        objects.push_back(nlohmann::json::parse(result.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(ResultLines(objects[0]), kStartReport);
    EXPECT_EQ(objects[1].at("error"), "неизвестный ключ \"Foo\"");
    EXPECT_EQ(LineWithLabel(ResultLines(objects[2]), "Площадь стен"), "Площадь стен: 60 м2");
}

// A caller may feed one line and wait for its answer before sending the next.
TEST(Executable, BatchAnswersBeforeTheInputEnds) {
    ChildProcess tool({kTool, "--batch"});
    tool.Write("{\"WallHeight\":\"2\"}\n");
    const std::string first = tool.ReadLine(20000);  // a guard against hanging, not a speed test
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(LineWithLabel(ResultLines(nlohmann::json::parse(first)), "Площадь стен"),
              "Площадь стен: 60 м2");
    tool.Write("{}\n");
    const std::string second = tool.ReadLine(20000);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(LineWithLabel(ResultLines(nlohmann::json::parse(second)), "Площадь стен"),
              "Площадь стен: 90 м2");
    EXPECT_EQ(tool.Finish().exitStatus, 0);
}

// Standard input is read as bytes: a reader in text mode (the default on
// Windows) would end the input at the byte 0x1A and lose the records after it.
TEST(Executable, BatchReadsPastAByte1A) {
    const ProcessResult result = Tool({"--batch"}, "{}\n\x1A\n{\"WallHeight\":\"2\"}\r\n");
    ASSERT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 3) << result.out;
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    const std::string last = result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1);
    EXPECT_EQ(LineWithLabel(ResultLines(nlohmann::json::parse(last)), "Площадь стен"),
              "Площадь стен: 60 м2");
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Inputs the check refuses, each with the start of its message (the field
// it names) and the key of that field.
struct RefusalCase {
    std::vector<std::string> args;
    std::string message;
    std::string key;
};

const RefusalCase kRefusals[] = {
    {{"--building-length", "abc"}, "Длина строения: «abc»\u00A0— не число. ", "BuildingLength"},
    {{"--block-price", "1 200"}, "Цена блока: «1 200»\u00A0— не число. ", "BlockPrice"},
    {{"--block-height", "0"}, "Высота блока: «0»\u00A0— меньше допустимого. ", "BlockHeight"},
    {{"--window-count", "2", "--window-width", "10", "--window-height", "10"},
     "Окна (200\u00A0м2) занимают всю площадь стен (90\u00A0м2): ",
     "WindowCount"},
    // Areas with a decimal comma, and with as many places as tell them apart.
    {{"--window-count", "1", "--window-height", "9,5", "--window-width", "9,5"},
     "Окна (90,25\u00A0м2) занимают всю площадь стен (90\u00A0м2): ",
     "WindowCount"},
    {{"--building-length", "0,01", "--building-width", "0,01", "--wall-height", "0,01",
      "--window-count", "1", "--window-height", "0,01", "--window-width", "0,04"},
     "Окна (0,0004\u00A0м2) занимают всю площадь стен (0,0004\u00A0м2): ",
     "WindowCount"},
    // A whole count written with a decimal part: the message says how to
    // write it.
    {{"--gable-count", "2,0"},
     "Количество фронтонов: «2,0»\u00A0— целое число пишется одними цифрами: 2. Введите целое "
     "число от 0 до 9999, например 2.",
     "GableCount"},
    // A misspelled option after one that takes a value is that value.
    {{"--wall-height", "--bilding-length=12"},
     "Высота конструкции по углам: «--bilding-length=12»\u00A0— не число. ",
     "WallHeight"},
    {{"--mesh-interval-index", "7"},
     "Кладочная сетка: «7»\u00A0— больше допустимого. ",
     "MeshIntervalIndex"},
    {{"--mesh-interval-index", "-1"},
     "Кладочная сетка: «-1»\u00A0— меньше допустимого. ",
     "MeshIntervalIndex"},
    // A number beyond a double is out of range.
    {{"--block-price", "1e400"}, "Цена блока: «1e400»\u00A0— больше допустимого. ", "BlockPrice"},
    {{"--block-price", "-1e400"}, "Цена блока: «-1e400»\u00A0— меньше допустимого. ", "BlockPrice"},
    // Bytes that are no UTF-8 are shown as U+FFFD and cut as any text: the
    // message stays short, also as a JSON string. (20000 bytes: a Windows
    // command line holds at most 32767 characters.)
    {{"--building-length", "5" + std::string(20000, '\x80')},
     "Длина строения: «5" + Repeat("\uFFFD", 29) + "…»\u00A0— не число. ",
     "BuildingLength"},
    // Invisible and bidirectional characters are written out.
    {{"--building-length", "5\u200B"},
     "Длина строения: «5<U+200B>»\u00A0— не число. ",
     "BuildingLength"},
    {{"--building-length", "\u202E5"},
     "Длина строения: «<U+202E>5»\u00A0— не число. ",
     "BuildingLength"},
};

TEST(Executable, RefusedInputPrintsNoReportAndExits1) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProcessResult text = Tool(c.args);
        EXPECT_EQ(text.exitStatus, 1);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err.rfind("tavrolen-calc: " + c.message, 0), 0u) << text.err;
        ASSERT_FALSE(text.err.empty());
        EXPECT_EQ(text.err.find('\n'), text.err.size() - 1) << "one line";

        std::vector<std::string> jsonArgs = c.args;
        jsonArgs.insert(jsonArgs.begin(), "--json");
        const ProcessResult json = Tool(jsonArgs);
        EXPECT_EQ(json.exitStatus, 1);
        EXPECT_EQ(json.err, "");
        const std::string message = text.err.substr(15, text.err.size() - 16);
        EXPECT_EQ(json.out,
                  nlohmann::ordered_json(
                      {{"lines", nlohmann::json::array()}, {"error", message}, {"field", c.key}})
                          .dump() +
                      "\n");
    }
}

// A count reads white space around it as the number fields do.
TEST(Executable, CountsReadWhiteSpaceAroundThem) {
    struct Case {
        std::vector<std::string> args;
        std::string line;  // "" for the start report
    } const cases[] = {
        {{"--door-count", "0\t"}, ""},
        {{"--door-count", "-0\n"}, ""},
        {{"--door-count", "\r7", "--door-height", "2", "--door-width", "0,8"}, "Двери: 7 шт"},
        {{"--gable-count", "\t2\r\n", "--gable-width", "8", "--gable-height", "2,5"},
         "Фронтоны: 2 шт"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProcessResult result = Tool(c.args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        if (c.line.empty()) {
            EXPECT_EQ(result.out, JoinLines(kStartReport));
        } else {
            EXPECT_NE(result.out.find("\n" + c.line + "\n"), std::string::npos) << result.out;
        }
    }
}

// A mesh position that is no whole number is the field's own refusal,
// status 1, as text and as JSON. Unchecked it is a usage error: the run
// would have no position to take.
TEST(Executable, AMeshPositionThatIsNoWholeNumberIsRefused) {
    const std::string message =
        "Кладочная сетка: «3.0»\u00A0— целое число пишется одними цифрами: 3. Введите номер в "
        "списке от 0 до 5, например 5.";
    const ProcessResult text = Tool({"--mesh-interval-index", "3.0"});
    EXPECT_EQ(text.exitStatus, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "tavrolen-calc: " + message + "\n");

    const ProcessResult json = Tool({"--json", "--mesh-interval-index", "3.0"});
    EXPECT_EQ(json.exitStatus, 1);
    EXPECT_EQ(json.out, nlohmann::ordered_json({{"lines", nlohmann::json::array()},
                                                {"error", message},
                                                {"field", "MeshIntervalIndex"}})
                                .dump() +
                            "\n");

    // An earlier field in Tab order is named first.
    const ProcessResult earlier = Tool({"--mesh-interval-index", "3.0", "--block-height", "0"});
    EXPECT_EQ(earlier.err.rfind("tavrolen-calc: Высота блока: ", 0), 0u) << earlier.err;

    const ProcessResult unchecked = Tool({"--unchecked", "--mesh-interval-index", "3.0"});
    EXPECT_EQ(unchecked.exitStatus, 2);
    EXPECT_EQ(unchecked.out, "");
    EXPECT_EQ(unchecked.err,
              "tavrolen-calc: --mesh-interval-index: ожидается целое число от -2147483648 до "
              "2147483647\nСправка: tavrolen-calc --help\n");
}

// What the core gives for the tool's values read as typed: the report, and
// the message of a floating-point error.
ProcessResult UncheckedCoreRun(const std::vector<std::string>& args) {
    std::vector<const char*> argv = {"tavrolen-calc"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    CommandLine commandLine =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    EXPECT_TRUE(commandLine.options) << err.str();
    FormValues values = commandLine.options ? commandLine.options->values : FormValues{};
    FormValueSource source(values);
    ReportBuffer report;
    ProcessResult result{0, "", ""};
    try {
        CalcRun(source, report, InputCheck::Off);
    } catch (const FloatError& e) {
        result = {1, "", std::string(e.what()) + "\n"};
    }
    std::vector<std::string> lines(report.lines().begin(), report.lines().end());
    result.out = JoinLines(lines);
    return result;
}

// --unchecked reads the same options as typed, as the core does without its
// check, and prints whatever report that gives.
TEST(Executable, UncheckedRunsWhatTheCheckRefuses) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--unchecked");
        const ProcessResult result = Tool(args);
        const ProcessResult expected = UncheckedCoreRun(c.args);
        EXPECT_FALSE(expected.out.empty());
        EXPECT_EQ(result.exitStatus, expected.exitStatus);
        EXPECT_EQ(result.out, expected.out);
        EXPECT_EQ(result.err, expected.err);
    }
}

// Accepted input gives the --unchecked report, except where a text the
// checked run reads as 0 ends the unchecked run: window sides of 1e200 with
// no windows overflow only there.
TEST(Executable, AnUnusedTextThatOverflowsEndsOnlyTheUncheckedRun) {
    const std::vector<std::string> args = {"--window-height", "1e200", "--window-width", "1e200"};
    const ProcessResult checked = Tool(args);
    EXPECT_EQ(checked.exitStatus, 0) << checked.err;
    EXPECT_EQ(checked.out, JoinLines(kStartReport));

    std::vector<std::string> uncheckedArgs = args;
    uncheckedArgs.insert(uncheckedArgs.begin(), "--unchecked");
    const ProcessResult unchecked = Tool(uncheckedArgs);
    EXPECT_EQ(unchecked.exitStatus, 1);
    EXPECT_EQ(unchecked.err, "Floating point overflow\n");
}

// A refused record keeps its id, gets the key of the field, and the batch
// goes on; a line that is no record still gives status 3 over the 1 of a
// refusal. Unchecked, the same record runs into its floating-point error.
TEST(Executable, BatchRecordsNameTheRefusedField) {
    const std::string records =
        "{\"id\":1,\"BlockHeight\":\"0\"}\n"
        "{\"id\":\"b\",\"WindowCount\":\"2\",\"WindowWidth\":\"10\",\"WindowHeight\":\"10\"}\n"
        "{\"id\":3}\n";
    const ProcessResult checked = Tool({"--batch"}, records);
    EXPECT_EQ(checked.exitStatus, 1);
    EXPECT_EQ(checked.err, "");
    std::istringstream lines(checked.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind(R"({"id":1,"lines":[],"error":"Высота блока: «0»)"
                         "\u00A0"
                         R"(— меньше допустимого. )",
                         0),
              0u)
        << line;
    EXPECT_TRUE(line.ends_with(R"(","field":"BlockHeight"})")) << line;
    ASSERT_TRUE(std::getline(lines, line));
    const auto second = nlohmann::json::parse(line);
    EXPECT_EQ(second.at("id"), "b");
    EXPECT_TRUE(ResultLines(second).empty());
    EXPECT_EQ(second.at("field"), "WindowCount");
    ASSERT_TRUE(std::getline(lines, line));
    const auto third = nlohmann::json::parse(line);
    EXPECT_EQ(ResultLines(third), kStartReport);
    EXPECT_FALSE(third.contains("field"));
    EXPECT_FALSE(std::getline(lines, line));

    EXPECT_EQ(Tool({"--batch"}, records + "[]\n").exitStatus, 3);

    const ProcessResult unchecked = Tool({"--batch", "--unchecked"}, records);
    EXPECT_EQ(unchecked.exitStatus, 1);
    const auto first = nlohmann::json::parse(unchecked.out.substr(0, unchecked.out.find('\n')));
    EXPECT_EQ(first.at("id"), 1);
    EXPECT_FALSE(ResultLines(first).empty());
    EXPECT_EQ(first.at("error").get<std::string>().rfind("Floating point", 0), 0u) << first;
    EXPECT_FALSE(first.contains("field"));
}

// An error record carries the line's id wherever the id stands, as long as
// the line is an object whose id can be read; never an id that is not in
// the line.
TEST(Executable, BatchErrorRecordsCarryTheIdWhereverItStands) {
    struct Case {
        const char* name;
        std::string line;
        std::string idJson;  // empty: no id
    } const cases[] = {
        {"after an unknown key", R"({"Foo":1,"id":7})", "7"},
        {"after a wrong type", R"({"BuildingLength":5,"id":"a"})", "\"a\""},
        {"past a nested id", R"({"Foo":{"id":3},"id":4})", "4"},
        {"a text before a cut end", R"({"id":"x","Bui)", "\"x\""},
        {"a number before a cut key", R"({"id":7,"Bui)", ""},
        {"before text after the object", R"({"id":7}x)", "7"},
        {"before a NUL", std::string(R"({"id":7,"BuildingLength":"5"})") + '\0', "7"},
        {"a number that a NUL cuts", std::string(R"({"BuildingLength":"5","id":7)") + '\0' + "1}",
         ""},
        {"a text that a NUL cuts", std::string(R"({"id":"ab)") + '\0' + R"(c"})", ""},
        {"leading zeros", R"({"id":007})", ""},
        {"hexadecimal", R"({"id":0x10})", ""},
        {"minus and a leading zero", R"({"id":-01})", ""},
        {"a fraction", R"({"id":1.5,"Foo":1})", ""},
        {"two ids", R"({"id":1,"id":2})", ""},
        {"an array around the object", R"([{"id":7}])", ""},
    };
    std::string input;
    for (const Case& c : cases)
        input += c.line + "\n";
    const ProcessResult result = Tool({"--batch"}, input);
    EXPECT_EQ(result.exitStatus, 3);
    std::istringstream lines(result.out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        const std::string start = R"({"lines":[],"error":")";
        if (c.idJson.empty()) {
            EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        } else {
            EXPECT_EQ(line.rfind(R"({"id":)" + c.idJson + "," + start.substr(1), 0), 0u) << line;
        }
    }
}

// A reader that went away before the first answer: the count on standard
// error says that no result got out, so a caller resumes from the first line.
TEST(Executable, BatchCountsOnlyResultsWritten) {
    ChildProcess tool({kTool, "--batch"});
    tool.CloseOutput();
    tool.Write("{}\n");
    const ProcessResult result = tool.Finish();
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.err.rfind("tavrolen-calc: не удалось записать вывод: ", 0), 0u) << result.err;
    EXPECT_TRUE(result.err.ends_with("; обработано строк: 0\n")) << result.err;
}

// A flag takes no value or exactly true or false; --help and --version take
// none. An argument the tool does not take shows quoted when it is empty or
// holds a space.
TEST(Executable, FlagValuesAndUnknownArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } const cases[] = {
        {{"--use-total-wall-area=0x1"},
         "флаг принимает только значение true или false: --use-total-wall-area=0x1"},
        {{"--use-total-wall-area=2"},
         "флаг принимает только значение true или false: --use-total-wall-area=2"},
        {{"--use-total-wall-area=yes"},
         "флаг принимает только значение true или false: --use-total-wall-area=yes"},
        {{"--json=yes"}, "флаг принимает только значение true или false: --json=yes"},
        {{"--json="}, "флаг принимает только значение true или false: --json="},
        {{"--unchecked=TRUE"}, "флаг принимает только значение true или false: --unchecked=TRUE"},
        {{"--help=false"}, "параметр --help задается без значения: --help=false"},
        {{"--version=true"}, "параметр --version задается без значения: --version=true"},
        {{""}, R"(непонятные аргументы: "")"},
        {{"a b", "c"}, R"(непонятные аргументы: "a b" c)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProcessResult result = Tool(c.args);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tavrolen-calc: " + c.message + "\nСправка: tavrolen-calc --help\n");
    }

    // true and false still say what they say; the last one wins.
    EXPECT_EQ(Tool({"--json", "--json=false"}).out, JoinLines(kStartReport));
    const ProcessResult total =
        Tool({"--use-total-wall-area=true", "--total-wall-area", "50", "--json=true"});
    EXPECT_EQ(total.exitStatus, 0) << total.err;
    EXPECT_EQ(LineWithLabel(ResultLines(nlohmann::json::parse(total.out)), "Общая площадь стен"),
              "Общая площадь стен: 50 м2");
}

TEST(Executable, HelpVersionAndUsageErrors) {
    const ProcessResult help = Tool({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--mesh-interval-index"), std::string::npos);
    EXPECT_NE(help.out.find("Коды выхода"), std::string::npos);

    const ProcessResult version = Tool({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "1.0.0.1\n");

    const ProcessResult usage = Tool({"--unchecked", "--mesh-interval-index", "2.5"});
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("--mesh-interval-index"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace tavrolen::cli::test
