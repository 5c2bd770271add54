// --batch: JSON Lines in, one result object per line out, in order; bad lines
// get an error object and the batch goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/form_values.h"
#include "cli/batch.h"
#include "cli/byte_streams.h"
#include "cli/exit_codes.h"
#include "cli/line_reader.h"
#include "field_table.h"
#include "record/batch_record.h"
#include "report_output.h"
#include "tests/common/report_lines.h"

namespace tavrolen::cli {
namespace {

using nlohmann::json;
using record::ParseBatchRecord;
using record::ReadBatchRecord;
using tavrolen::test::LineWithLabel;
using test::kFieldCases;
using test::kFirstBlockOnly;
using test::kStartReport;
using test::ResultLines;

// One text covers a wrong type and a number outside int64 alike, so the seven bad ids in
// RejectedLinesSayWhy, from 1.5 to 9223372036854775808, expect the same words.
const char* const kIdError =
    "ключ \"id\": ожидается строка или целое число от -9223372036854775808 до "
    "9223372036854775807";

// What one run gives back: the counts and stop reason from RunBatch, and the output lines as
// parsed JSON in the order they were written. Parsing loses the order of the keys, so a test that
// cares about key order has to look at the raw text, as IdIsCopiedFirst does.
struct BatchOutput {
    BatchSummary summary;
    std::vector<json> objects;
};

// Runs a whole batch in memory. A small pieceSize cuts the input into many reads, so that lines
// and newlines fall across read borders; the default of 65536 is larger than most inputs here.
BatchOutput RunOn(const std::string& input, const LineLimits& limits = {},
                  std::size_t pieceSize = 1 << 16, InputCheck check = InputCheck::On) {
    MemorySource in(input, pieceSize);
    StringSink out;
    BatchOutput result;
    result.summary = RunBatch(in, out, check, limits);
    std::istringstream lines(out.text);
    for (std::string line; std::getline(lines, line);) {
        // A torn or malformed output line makes parse throw, which fails the calling test without
        // a separate check.
        result.objects.push_back(json::parse(line));  // each output line is one object
    }
    // getline also accepts a last line that lacks its newline, so the loop above would not notice
    // one. Empty output is allowed because an empty input has no results.
    EXPECT_TRUE(out.text.empty() || out.text.back() == '\n');
    return result;
}

// For tests that look only at the fields and the error; the id is read and dropped.
bool Read(std::string_view line, FormValues& values, std::string& error) {
    std::string id;
    return ReadBatchRecord(line, values, error, id);
}

// Each key reaches its own field, and only that one.
TEST(BatchRecord, EachKeyReachesItsField) {
    for (const auto& row : kFieldCases) {
        SCOPED_TRACE(row.key);
        // Starts from the start values and changes just the one field under test. Comparing all
        // four members afterwards then catches a key that lands in the wrong field as well as one
        // that lands nowhere.
        FormValues expected;
        json record;
        if (auto* f = std::get_if<TextField>(&row.field)) {
            // The leading space, the decimal comma and the unit must arrive untouched: reading a
            // record copies the text, and making a number of it is left to the calculation.
            record[row.key] = " 12,5 м";
            expected.text(*f) = " 12,5 м";
        } else if (auto* f = std::get_if<CountField>(&row.field)) {
            record[row.key] = "1.5";
            expected.count(*f) = "1.5";
        } else if (auto* f = std::get_if<SwitchField>(&row.field)) {
            record[row.key] = true;
            expected.flag(*f) = true;
        } else {
            // The remaining alternative of the variant is the mesh index, the one field that is a
            // JSON number. 3 differs from its start value of 5, so a key that was ignored would
            // show.
            record[row.key] = 3;
            expected.meshIntervalIndex = 3;
        }
        FormValues values;
        std::string error;
        ASSERT_TRUE(Read(record.dump(), values, error)) << error;
        EXPECT_EQ(values.texts, expected.texts);
        EXPECT_EQ(values.counts, expected.counts);
        EXPECT_EQ(values.switches, expected.switches);
        EXPECT_EQ(values.meshIntervalIndex, expected.meshIntervalIndex);
    }
}

// Only the empty object expects 5, the start value; the other cases use different numbers, so a
// passing case proves that the key was read. The lowest index is written as -2147483647 - 1
// because 2147483648 does not fit a 32-bit int and the minus is applied only after the literal has
// its type.
TEST(BatchRecord, AcceptedEdges) {
    struct Case {
        const char* name;
        std::string line;
        std::int32_t meshIndex;
    } const cases[] = {
        {"empty object", "{}", 5},
        {"lowest mesh index", R"({"MeshIntervalIndex":-2147483648})", -2147483647 - 1},
        {"highest mesh index", R"({"MeshIntervalIndex":2147483647})", 2147483647},
        {"switch false", R"({"UseTotalWallArea":false,"MeshIntervalIndex":0})", 0},
        {"spaces around", " \t{ \"MeshIntervalIndex\" : 1 } ", 1},
        {"carriage return of CRLF files", "{\"MeshIntervalIndex\":2}\r", 2},
        {"byte order mark", "\xEF\xBB\xBF{\"MeshIntervalIndex\":4}", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormValues values;
        std::string error;
        EXPECT_TRUE(Read(c.line, values, error)) << error;
        EXPECT_EQ(values.meshIntervalIndex, c.meshIndex);
    }
}

// Used both when the value of PresetListIndex is no object at all and when a value inside it is
// not an int32. A repeated key inside the object has a message of its own.
constexpr char kListsError[] =
    "ключ \"PresetListIndex\": ожидается объект, значения которого — целые числа от "
    "-2147483648 до 2147483647";

// Positions in the messages count bytes from 1. In {"WallHeight":"1",} the brace is byte 1, the
// key takes 2 to 13, the colon 14, the text 15 to 17 and the comma 18, so the fault is the closing
// brace at 19. Input that merely ends too soon is reported as cut off, without a position.
TEST(BatchRecord, RejectedLinesSayWhy) {
    struct Case {
        const char* name;
        std::string line;
        std::string error;
    } const cases[] = {
        {"blank", "", "пустая строка, ожидается объект JSON"},
        {"only spaces", " \t\r", "пустая строка, ожидается объект JSON"},
        {"cut off", R"({"BuildingLength":)", "не JSON: строка оборвана"},
        {"cut off in a text", R"({"BuildingLength":"7)", "не JSON: строка оборвана"},
        {"trailing comma", R"({"WallHeight":"1",})", "не JSON: синтаксическая ошибка в позиции 19"},
        {"plain text", "hello", "не JSON: синтаксическая ошибка в позиции 1"},
        {"two objects", "{} {}", "не JSON: синтаксическая ошибка в позиции 4"},
        {"bad utf-8 in a text", "{\"WallHeight\":\"\xFF\"}",
         "не JSON: синтаксическая ошибка в позиции 16"},
        {"array", R"([{"WallHeight":"2"}])", "ожидается объект JSON"},
        {"number", "5", "ожидается объект JSON"},
        {"string", R"("WallHeight")", "ожидается объект JSON"},
        {"null", "null", "ожидается объект JSON"},
        {"unknown key", R"({"Foo":"1"})", "неизвестный ключ \"Foo\""},
        {"key in other case", R"({"buildingLength":"1"})", "неизвестный ключ \"buildingLength\""},
        {"option name as key", R"({"building-length":"1"})",
         "неизвестный ключ \"building-length\""},
        {"repeated key", R"({"WallHeight":"1","WallHeight":"2"})",
         "ключ \"WallHeight\" повторяется"},
        {"text as number", R"({"BuildingLength":7})", "ключ \"BuildingLength\": ожидается строка"},
        {"count as number", R"({"GableCount":2})", "ключ \"GableCount\": ожидается строка"},
        {"text as null", R"({"WallHeight":null})", "ключ \"WallHeight\": ожидается строка"},
        {"text as object", R"({"WallHeight":{"a":1}})", "ключ \"WallHeight\": ожидается строка"},
        {"text as array", R"({"WallHeight":["3"]})", "ключ \"WallHeight\": ожидается строка"},
        {"switch as text", R"({"UseTotalWallArea":"true"})",
         "ключ \"UseTotalWallArea\": ожидается true или false"},
        {"switch as number", R"({"UseDoorTotalArea":1})",
         "ключ \"UseDoorTotalArea\": ожидается true или false"},
        {"mesh as text", R"({"MeshIntervalIndex":"5"})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"mesh fraction", R"({"MeshIntervalIndex":5.5})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"mesh written as float", R"({"MeshIntervalIndex":5.0})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"mesh above int32", R"({"MeshIntervalIndex":2147483648})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"mesh below int32", R"({"MeshIntervalIndex":-2147483649})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"mesh as true", R"({"MeshIntervalIndex":true})",
         "ключ \"MeshIntervalIndex\": ожидается целое число от -2147483648 до 2147483647"},
        {"NUL byte after the object", std::string(R"({"BuildingLength":"7"})") + '\0' + "{}",
         "не JSON: нулевой байт в позиции 23"},
        {"NUL byte in a text", std::string(R"({"BuildingLength":"7)") + '\0' + "\"}",
         "не JSON: нулевой байт в позиции 21"},
        {"text after the object", R"({"BuildingLength":"7"} x)",
         "не JSON: синтаксическая ошибка в позиции 24"},
        {"id as float", R"({"id":1.5})", kIdError},
        {"id as bool", R"({"id":true})", kIdError},
        {"id as null", R"({"id":null})", kIdError},
        {"id as array", R"({"id":[1]})", kIdError},
        {"id as object", R"({"id":{}})", kIdError},
        {"id above int64", R"({"id":9223372036854775808})", kIdError},
        {"id below int64", R"({"id":-9223372036854775809})", kIdError},
        {"id in other case", R"({"ID":1})", "неизвестный ключ \"ID\""},
        {"format as number", R"({"format":1})", "ключ \"format\": ожидается строка"},
        {"version as text", R"({"version":"1"})",
         "ключ \"version\": ожидается целое число от -2147483648 до 2147483647"},
        {"repeated version", R"({"version":1,"version":1})", "ключ \"version\" повторяется"},
        {"list positions as array", R"({"PresetListIndex":[1]})", kListsError},
        {"list position as text", R"({"PresetListIndex":{"Block":"1"}})", kListsError},
        {"list position nested", R"({"PresetListIndex":{"Block":{}}})", kListsError},
        {"list position as float", R"({"PresetListIndex":{"Block":1.5}})", kListsError},
        {"repeated list", R"({"PresetListIndex":{"Block":1,"Block":2}})",
         "ключ \"PresetListIndex\": ключ \"Block\" повторяется"},
        {"field after the list positions", R"({"PresetListIndex":{},"Foo":"1"})",
         "неизвестный ключ \"Foo\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormValues values;
        std::string error;
        EXPECT_FALSE(Read(c.line, values, error));
        EXPECT_EQ(error, c.error);

        // The same line goes through the whole batch too, so the message of the reader and the one
        // in the output cannot drift apart. The added newline also turns the empty case into a
        // real blank line, which gets a record of its own.
        const BatchOutput output = RunOn(c.line + "\n");
        ASSERT_EQ(output.objects.size(), 1u);
        // Comparing the whole object, not just the error, also proves that nothing else is in it:
        // no "field", which belongs to refused input, and no "id" when the id itself was the bad
        // value.
        EXPECT_EQ(output.objects[0], (json{{"lines", json::array()}, {"error", c.error}}));
        EXPECT_EQ(output.summary.rejectedLines, 1u);
    }
}

// An estimate file's own keys are read past, before, between and after the
// fields; the fields still reach the run.
TEST(BatchRecord, EstimateKeysAreReadPast) {
    // The values of format and version play no part beyond their type: "x" and -7 pass as well as
    // the real ones. List names are not checked against a fixed set of three either, as "Roof"
    // shows.
    for (const char* line : {R"({"format":"tavrolen-estimate","version":1,"WallHeight":"2",)"
                             R"("PresetListIndex":{"Block":1,"Window":0,"Door":0}})",
                             R"({"PresetListIndex":{},"WallHeight":"2","format":"x","version":-7})",
                             R"({"WallHeight":"2","PresetListIndex":{"Roof":2147483647}})"}) {
        SCOPED_TRACE(line);
        FormValues values;
        std::string error;
        ASSERT_TRUE(Read(line, values, error)) << error;
        FormValues expected;
        expected.text(TextField::WallHeight) = "2";
        // Only WallHeight may differ from the start values, so a list position such as "Block":1
        // must not leak into a field.
        EXPECT_EQ(values.texts, expected.texts);
        const BatchOutput output = RunOn(std::string(line) + "\n");
        ASSERT_EQ(output.objects.size(), 1u);
        // The start house has a perimeter of 30 m, so a height of 2 gives 60 m2. The start height
        // would give another area, which makes this a check that the field got through.
        EXPECT_EQ(LineWithLabel(ResultLines(output.objects[0]), "Площадь стен"),
                  "Площадь стен: 60 м2");
    }
}

// The house with gables, windows and doors, once with its own walls and once
// with a total wall area of 120.
TEST(Batch, RecordsReachTheRun) {
    // Decimal commas and points are mixed on purpose in one record ("2,5" next to "1.90"); both
    // have to be read as decimal signs.
    const std::string example = R"("BuildingLength":"7","BuildingWidth":"8","WallHeight":"3",)"
                                R"("GableCount":"2","GableWidth":"8","GableHeight":"2,5",)"
                                R"("WindowCount":"5","WindowHeight":"1.90","WindowWidth":"1.15",)"
                                R"("DoorCount":"2","DoorHeight":"2","DoorWidth":"0.8")";
    const BatchOutput output = RunOn("{" + example + "}\n{" + example +
                                     R"(,"UseTotalWallArea":true,"TotalWallArea":"120"})" + "\n");
    ASSERT_EQ(output.objects.size(), 2u);
    const std::vector<std::string> own = ResultLines(output.objects[0]);
    const std::vector<std::string> total = ResultLines(output.objects[1]);
    const std::vector<std::string> ownHead(own.begin(), own.begin() + 17);
    EXPECT_EQ(ownHead, tavrolen::test::kGablesWindowsAndDoorsEnvelope);
    ASSERT_GE(total.size(), 17u);
    // With a given total the building's own sides are not used, so perimeter and wall area are
    // reported as 0 although length, width and height are in the record.
    EXPECT_EQ(LineWithLabel(total, "Периметр ограждающих конструкций"),
              "Периметр ограждающих конструкций: 0 м");
    EXPECT_EQ(LineWithLabel(total, "Площадь стен"), "Площадь стен: 0 м2");
    // Openings still come off the given total, but gables are not added to it: 120 - 5 * 1.90 *
    // 1.15 - 2 * 2 * 0.8 = 120 - 10.925 - 3.2 = 105.875, shown as 105.88.
    EXPECT_EQ(LineWithLabel(total, "Общая площадь стен"), "Общая площадь стен: 105.88 м2");
    EXPECT_EQ(output.summary.failedRuns + output.summary.rejectedLines, 0u);
    // Refused records are not part of the sum above; one of them would show here, as it gives
    // kExitInputRefused.
    EXPECT_EQ(ExitStatus(output.summary), kExitOk);
}

// A record's missing keys take the start values, not the previous record's.
TEST(Batch, MissingKeysTakeTheStartValues) {
    // The first record moves texts, counts, a switch and the mesh index away from their start
    // values, so that a leftover of any of these kinds can show up in the second.
    const BatchOutput output =
        RunOn(R"({"BuildingLength":"100","GableCount":"3","GableWidth":"5","GableHeight":"2",)"
              R"("UseTotalWallArea":true,)"
              R"("TotalWallArea":"150","MeshIntervalIndex":0,"BlockWidth":"300"})"
              "\n{}\n");
    ASSERT_EQ(output.objects.size(), 2u);
    // Proves that the first record really took effect; without this the second could match the
    // start report for the wrong reason.
    EXPECT_EQ(LineWithLabel(ResultLines(output.objects[0]), "Общая площадь стен"),
              "Общая площадь стен: 150 м2");
    EXPECT_EQ(ResultLines(output.objects[1]), kStartReport);
    EXPECT_TRUE(output.objects[1].at("error").is_null());
}

TEST(Batch, GoesOnAfterBadLinesAndKeepsTheOrder) {
    const std::string input =
        "{\"WallHeight\":\"2,5\"}\n"
        "{\"WallHeight\":2.5}\n"
        "\n"
        "{\"BlockLength\":\"0\",\"BlockHeight\":\"0\"}\n"
        "not json\n"
        "{}";  // the last line needs no newline
    // The check changes only what happens to the zero block. Lines that cannot be read as a record
    // are rejected before it in both modes, so their expectations are shared.
    for (const InputCheck check : {InputCheck::On, InputCheck::Off}) {
        SCOPED_TRACE(check == InputCheck::On ? "checked" : "unchecked");
        const BatchOutput output = RunOn(input, {}, 1 << 16, check);
        ASSERT_EQ(output.objects.size(), 6u);
        EXPECT_EQ(LineWithLabel(ResultLines(output.objects[0]), "Площадь стен"),
                  "Площадь стен: 75 м2");
        EXPECT_EQ(output.objects[1].at("error"), "ключ \"WallHeight\": ожидается строка");
        EXPECT_EQ(output.objects[2].at("error"), "пустая строка, ожидается объект JSON");
        // The position is 2, not 1, because "n" could still begin null; the "o" is the first byte
        // that fits nothing. Compare "hello", which fails at 1.
        EXPECT_EQ(output.objects[4].at("error"), "не JSON: синтаксическая ошибка в позиции 2");
        EXPECT_EQ(ResultLines(output.objects[5]), kStartReport);
        for (std::size_t i : {1u, 2u, 4u})
            EXPECT_TRUE(ResultLines(output.objects[i]).empty()) << i;
        // Blank and unreadable lines count as records too: six lines in, six counted. This keeps
        // the count usable as a line number for a caller who resumes.
        EXPECT_EQ(output.summary.records, 6u);
        // Only the lines that could not be read: the number in place of a text, the blank line and
        // "not json". The zero block is a well-formed record and is counted as refused or failed
        // instead.
        EXPECT_EQ(output.summary.rejectedLines, 3u);

        // The zero block: refused at its first field in the window's order,
        // or computed up to the division by zero.
        const json& zeroBlock = output.objects[3];
        if (check == InputCheck::On) {
            EXPECT_TRUE(ResultLines(zeroBlock).empty());
            EXPECT_EQ(
                zeroBlock.at("error"),
                "Длина блока: «0»\u00A0— меньше допустимого. Введите число от 10 до 1000\u00A0мм, "
                "например 390.");
            EXPECT_EQ(zeroBlock.at("field"), "BlockLength");
            EXPECT_EQ(output.summary.refusedRecords, 1u);
            EXPECT_EQ(output.summary.failedRuns, 0u);
        } else {
            // A run that fails keeps the lines it had reported before the division, next to the
            // error. A refused record, in contrast, never starts the calculation and has no lines.
            EXPECT_EQ(ResultLines(zeroBlock), kFirstBlockOnly);
            EXPECT_EQ(zeroBlock.at("error"), "Floating point division by zero");
            // "field" names the input to correct, which only the input check can know; an
            // arithmetic error cannot be tied to one field.
            EXPECT_FALSE(zeroBlock.contains("field"));
            EXPECT_EQ(output.summary.refusedRecords, 0u);
            EXPECT_EQ(output.summary.failedRuns, 1u);
        }
    }
}

// One status has to stand for the whole batch, so the worst kind wins: a rejected line outranks a
// refused record and a failed run, wherever in the input it comes. The same zero block width gives
// either of the latter two, depending on the check.
TEST(Batch, ExitStatus) {
    struct Case {
        const char* name;
        std::string input;
        InputCheck check;
        int status;
    } const cases[] = {
        {"no input", "", InputCheck::On, kExitOk},
        {"all runs succeed", "{}\n{}\n", InputCheck::On, kExitOk},
        {"a record is refused", "{}\n{\"BlockWidth\":\"0\"}\n", InputCheck::On, kExitInputRefused},
        {"a run fails", "{}\n{\"BlockWidth\":\"0\"}\n", InputCheck::Off, kExitFloatError},
        {"a line is rejected", "{}\n[]\n", InputCheck::On, kExitBadBatchLine},
        {"rejected wins over refused", "{\"BlockWidth\":\"0\"}\n[]\n", InputCheck::On,
         kExitBadBatchLine},
        {"rejected wins over failed", "{\"BlockWidth\":\"0\"}\n[]\n", InputCheck::Off,
         kExitBadBatchLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExitStatus(RunOn(c.input, {}, 1 << 16, c.check).summary), c.status);
    }
}

// Many records in a row through one reused FormValues and output buffer,
// larger than the flush threshold.
TEST(Batch, LongBatchStaysInStep) {
    // Records with the start values alternate with ones that change the height, so a value or an
    // output byte carried over from the neighbour breaks the comparison of the even results.
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        input += i % 2 == 0 ? "{}\n" : "{\"WallHeight\":\"" + std::to_string(i % 7) + "\"}\n";
    }
    const BatchOutput output = RunOn(input);
    ASSERT_EQ(output.objects.size(), 3000u);
    for (int i = 0; i < 3000; i += 2)
        EXPECT_EQ(ResultLines(output.objects[i]), kStartReport) << i;
    // The last record is odd and has height 2999 % 7 = 3, as 7 * 428 = 2996; times the perimeter
    // of 30 that is 90 m2. Its presence at index 2999 also shows that no result was dropped or
    // doubled on the way.
    EXPECT_EQ(LineWithLabel(ResultLines(output.objects[2999]), "Площадь стен"),
              "Площадь стен: " + std::to_string(2999 % 7 * 30) + " м2");
}

// The id comes back first in the result, error records included, so a caller
// can match answers without counting lines.
TEST(Batch, IdIsCopiedFirst) {
    struct Case {
        const char* name;
        std::string line;
        // Compared with the raw output, because a parsed object no longer knows which key came
        // first.
        std::string start;  // how the result line begins
        InputCheck check = InputCheck::On;
    } const cases[] = {
        {"text", R"({"id":"дом-7","WallHeight":"2"})", R"({"id":"дом-7","lines":["Периметр)"},
        {"integer", R"({"WallHeight":"2","id":42})", R"({"id":42,"lines":["Периметр)"},
        {"lowest int64", R"({"id":-9223372036854775808})",
         R"({"id":-9223372036854775808,"lines":[")"},
        {"highest int64", R"({"id":9223372036854775807})",
         R"({"id":9223372036854775807,"lines":[")"},
        {"escaped text", R"({"id":"a\"b\u0041"})", R"({"id":"a\"bA","lines":[")"},
        {"a failed run", R"({"id":7,"BlockWidth":"0"})", R"({"id":7,"lines":["Периметр)",
         InputCheck::Off},
        {"a refused record", R"({"id":7,"BlockWidth":"0"})",
         R"({"id":7,"lines":[],"error":"Ширина блока: «0»)"
         "\u00A0"
         R"(— меньше допустимого. )"},
        {"a rejected line", R"({"id":"x","Foo":1})",
         R"({"id":"x","lines":[],"error":"неизвестный ключ \"Foo\""})"},
        // Which of two ids is meant is not clear: neither.
        {"a repeated id", R"({"id":1,"id":2})",
         R"({"lines":[],"error":"ключ \"id\" повторяется"})"},
        {"an error before the id", R"({"Foo":1,"id":"x"})",
         R"({"id":"x","lines":[],"error":"неизвестный ключ \"Foo\""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = c.line + "\n";
        MemorySource in(input);
        StringSink out;
        RunBatch(in, out, c.check);
        EXPECT_EQ(out.text.substr(0, c.start.size()), c.start) << out.text;
    }
}

// The quick road for simple records must read every line exactly as the JSON
// parser does, or leave it to the parser.
TEST(BatchRecord, QuickRoadAgreesWithTheParser) {
    // A record with nearly all the fields in the plain form the quick road is meant for. The lines
    // built from it vary what surrounds the fields: an id before or after them, spaces, tabs and a
    // carriage return.
    const std::string full =
        R"("BuildingLength":"9,12","BuildingWidth":"11.30","WallHeight":"4",)"
        R"("TotalWallArea":"166,01","UseTotalWallArea":false,"GableCount":"2",)"
        R"("GableWidth":"11,21","GableHeight":"3.93","GableTotalArea":"38","UseGableTotalArea":true,)"
        R"("WindowCount":" 8 ","WindowHeight":"1,52","WindowWidth":"1.17","WindowTotalArea":"15.88",)"
        R"("UseWindowTotalArea":false,"DoorCount":"0","DoorHeight":"2","DoorWidth":"0.86",)"
        R"("DoorTotalArea":"2.75","UseDoorTotalArea":false,"WallThicknessBlocks":"1",)"
        R"("JointThickness":"2","BlockLength":"0","BlockWidth":"120","BlockHeight":"0",)"
        R"("BlockWeight":"3,6","BlockPrice":"10","MeshIntervalIndex":5)";
    // Most lines sit at a point where a hand-written reader and a JSON parser easily part: leading
    // zeros, -0, exponents, escapes, a raw tab in a text, a lone UTF-8 lead byte, an encoded
    // surrogate (ED A0 80). The ids of 18, 19 and 20 digits straddle the end of int64:
    // 1234567890123456789 still fits, 12345678901234567890 does not.
    const std::vector<std::string> lines = {
        "{" + full + "}",
        "{" + full + R"(,"id":"r-1"})",
        R"({"id":-12,)" + full + "}",
        " {\t" + full + " } \r",
        R"({"WallHeight" : "2,5" , "MeshIntervalIndex" : -0})",
        R"({"MeshIntervalIndex":007})",
        R"({"MeshIntervalIndex":-2147483648})",
        R"({"MeshIntervalIndex":2147483648})",
        R"({"MeshIntervalIndex":1e2})",
        R"({"MeshIntervalIndex":1.0})",
        R"({"id":-0})",
        R"({"id":123456789012345678})",
        R"({"id":1234567890123456789})",
        R"({"id":12345678901234567890})",
        R"({"id":"\u0434"})",
        R"({"WallHeight":"2\u002c5"})",
        R"({"WallHeight":"2,5 м"})",
        "{\"WallHeight\":\"\xD0\"}",
        "{\"WallHeight\":\"\xED\xA0\x80\"}",
        "{\"WallHeight\":\"\x7F\"}",
        "{\"WallHeight\":\"a\tb\"}",
        R"({"UseTotalWallArea":tru})",
        R"({"UseTotalWallArea":true )",
        R"({"UseTotalWallArea":truex})",
        R"({"WallHeight":"1","WallHeight":"2"})",
        R"({"WallHeight":"1",})",
        R"({,"WallHeight":"1"})",
        R"({"WallHeight":"1"}})",
        R"({"WallHeight":"1"} {})",
        R"({"WallHeight""1"})",
        R"({"GableCount":2})",
        R"({})",
        R"({ })",
        R"({"Foo":"1"})",
        R"({"wallHeight":"1"})",
        "\xEF\xBB\xBF{\"MeshIntervalIndex\":4}",
        R"([])",
        "",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // The quick road reuses the previous record's values: start from junk.
        FormValues quick, parsed;
        // Only the first side starts from junk; the parser's side starts from the start values.
        // They can agree only if ReadBatchRecord resets each field the line does not name, which
        // is what lets RunBatch reuse one object.
        quick.texts.fill("junk");
        quick.counts.fill("junk");
        quick.switches.fill(true);
        quick.meshIntervalIndex = 99;
        std::string quickError, parsedError, quickId = "junk", parsedId;
        // ReadBatchRecord may take either road, ParseBatchRecord is the parser alone. The test
        // compares results and does not say which road a line took.
        const bool quickOk = ReadBatchRecord(line, quick, quickError, quickId);
        const bool parsedOk = ParseBatchRecord(line, parsed, parsedError, parsedId);
        ASSERT_EQ(quickOk, parsedOk);
        // Checked for failed lines too, since an error record still carries the id. A stale id
        // here would label the error with the previous record's name.
        EXPECT_EQ(quickId, parsedId);
        // After a failure the field values mean nothing, as such a line is never calculated, so
        // only the message has to agree.
        if (quickOk) {
            EXPECT_EQ(quick.texts, parsed.texts);
            EXPECT_EQ(quick.counts, parsed.counts);
            EXPECT_EQ(quick.switches, parsed.switches);
            EXPECT_EQ(quick.meshIntervalIndex, parsed.meshIntervalIndex);
        } else {
            EXPECT_EQ(quickError, parsedError);
        }
    }
}

// A line over the limit gets an error record and the batch goes on, however
// the input arrives in pieces.
TEST(Batch, OverLongLinesAreSkipped) {
    // With a limit of 12 bytes, the 13 "x" are one byte too many while {"id":1234} fits with 11.
    // The 1000 spaces stay within the skip bound, and the 200 "y" are an over-long line that the
    // end of the input closes instead of a newline.
    const std::string input = "{}\n" + std::string(13, 'x') + "\n" + std::string(1000, ' ') + "\n" +
                              "{\"id\":1234}\n" + std::string(200, 'y');
    // A piece of 1 puts each newline in a read of its own; 4096 delivers the whole input at once,
    // so several lines have to be found in one buffer.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{3}, std::size_t{64}, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        const BatchOutput output = RunOn(input, LineLimits{12, 1000}, piece);
        ASSERT_EQ(output.objects.size(), 5u);
        EXPECT_EQ(ResultLines(output.objects[0]), kStartReport);
        for (std::size_t i : {1u, 2u, 4u}) {
            EXPECT_EQ(output.objects[i].at("error"), "строка длиннее 12 байт, пропущена") << i;
        }
        EXPECT_EQ(output.objects[3].at("id"), 1234);
        EXPECT_EQ(output.summary.rejectedLines, 3u);
        // An over-long line is the record's fault and not the input's: as long as its end is found
        // within the skip bound, the batch does not count as stopped.
        EXPECT_TRUE(output.summary.inputError.empty());
        EXPECT_EQ(ExitStatus(output.summary), kExitBadBatchLine);
    }
}

// A line with no end within the skip bound ends the batch: an endless input
// without newlines cannot keep it busy for ever.
TEST(Batch, SkippingIsBounded) {
    // NUL bytes do not end a line, so the 5000 of them form one line without an end. This is
    // /dev/zero in small.
    const std::string input = "{}\n" + std::string(5000, '\0');
    for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        const BatchOutput output = RunOn(input, LineLimits{10, 100}, piece);
        // The over-long line gets its error record as soon as it passes the limit, before the
        // search for its end is given up; the caller thus sees both the record and the stop
        // reason.
        ASSERT_EQ(output.objects.size(), 2u);
        EXPECT_EQ(ResultLines(output.objects[0]), kStartReport);
        EXPECT_EQ(output.objects[1].at("error"), "строка длиннее 10 байт, пропущена");
        // The 110 in the message is the line limit of 10 plus the skip bound of 100, the most
        // bytes of one line that are read.
        EXPECT_EQ(output.summary.inputError,
                  "строка длиннее 110 байт без конца строки, чтение прервано");
        EXPECT_EQ(ExitStatus(output.summary), kExitInputError);
    }
    // Within the bound the batch goes on.
    const BatchOutput output = RunOn(std::string(100, 'x') + "\n{}\n", LineLimits{10, 100}, 7);
    // 100 bytes are over the limit of 10 but below 110, so the line is skipped and the record
    // after it is still read.
    ASSERT_EQ(output.objects.size(), 2u);
    EXPECT_TRUE(output.summary.inputError.empty());
}

// Gives `text`, then fails as a disk with a bad sector would.
class FailingSource final : public ByteSource {
  public:
    explicit FailingSource(std::string text) : text_(std::move(text)), rest_(text_, 5) {}
    // Passes the text on in pieces of 5 bytes. Zero bytes from the inner source mean its end,
    // which is turned into an error here, so the failure comes only after all the text was
    // delivered.
    ReadResult Read(char* buffer, std::size_t size) override {
        ReadResult result = rest_.Read(buffer, size);
        if (result.bytes == 0)
            result.error = "не удалось прочитать стандартный ввод: ошибка ввода-вывода";
        return result;
    }

  private:
    // Must stay above rest_: members are initialised in the order they are declared, and rest_ is
    // built from this member because the constructor's parameter has been moved from by then.
    std::string text_;
    MemorySource rest_;
};

TEST(Batch, AReadErrorEndsTheBatchAfterTheRecordsBeforeIt) {
    FailingSource in("{}\n{\"BlockWidth\":\"0\"}\n[]\n{\"WallHe");
    StringSink out;
    const BatchSummary summary = RunBatch(in, out, InputCheck::On);
    EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 3);  // the cut line is no record
    // The refused and the rejected line count along with the good one, since each got its result
    // line. The cut line does not: its end was never seen, so it may not be judged as a record.
    EXPECT_EQ(summary.records, 3u);
    EXPECT_EQ(ExitStatus(summary), kExitInputError);  // over the rejected and the failed line
    EXPECT_EQ(StopMessage(summary),
              "не удалось прочитать стандартный ввод: ошибка ввода-вывода; обработано строк: 3");
}

// Endless "{}" lines.
class EndlessSource final : public ByteSource {
  public:
    ReadResult Read(char* buffer, std::size_t size) override {
        ++reads;
        // offset_ keeps the pattern in step across reads. A read of 65536 bytes is 21845 lines and
        // one byte more, so the next one has to begin with "}" and not with a new "{".
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = "{}\n"[(offset_ + i) % 3];
        offset_ += size;
        return {size, {}};
    }
    int reads = 0;

  private:
    std::size_t offset_ = 0;
};

class FullDevice final : public ByteSink {
  public:
    // Reports zero bytes taken, so no result may be counted as written.
    WriteResult Write(std::string_view) override {
        return {0, "не удалось записать вывод: нет места на устройстве"};
    }
};

TEST(Batch, AFailedWriteStopsTheBatch) {
    EndlessSource in;
    FullDevice out;
    const BatchSummary summary = RunBatch(in, out, InputCheck::On);
    // The bound is above 1 because results are gathered in a buffer before the first write, so a
    // few reads may come before the failure is seen. A batch that ignored the failure would never
    // return from this source.
    EXPECT_LE(in.reads, 3);  // stops at the first failed write, not at the input's end
    EXPECT_EQ(ExitStatus(summary), kExitInternal);
    EXPECT_NE(StopMessage(summary).find("нет места на устройстве"), std::string::npos);
}

// Takes `room` bytes, then fails as a file under a size limit does: the
// write that reaches the limit goes in part. A file can take bytes back, a
// pipe cannot.
class SmallOutput final : public ByteSink {
  public:
    SmallOutput(std::size_t room, bool canTakeBack) : room_(room), canTakeBack_(canTakeBack) {}
    WriteResult Write(std::string_view bytes) override {
        // text never grows beyond room_, so the subtraction cannot wrap. With room for 100 bytes,
        // writes of 70 and 60 bytes take 70 and then 30, and the second returns 30 together with
        // the error.
        const std::size_t n = std::min(bytes.size(), room_ - text.size());
        text.append(bytes.substr(0, n));
        if (n < bytes.size())
            return {n, "не удалось записать вывод: Файл слишком велик"};
        return {n, {}};
    }
    // Drops bytes from the end, so the caller may ask for no more than it has written. Returning
    // false leaves the output as it is and tells the caller that the torn part stays.
    bool TakeBack(std::size_t bytes) override {
        if (canTakeBack_)
            text.resize(text.size() - bytes);
        return canTakeBack_;
    }
    std::string text;

  private:
    std::size_t room_;
    bool canTakeBack_;
};

// The stop message counts the results that got out whole, so a caller can
// resume after them; one cut off is taken back where the output allows.
TEST(Batch, AFailedWriteCountsTheWholeResultsBeforeIt) {
    // The 500 equal results must come to more than 200000 bytes, over 400 each, or the largest
    // room would not fail. A room of 100 therefore ends inside the first result, while 70000 and
    // 200000 end after many whole ones.
    std::string input;
    for (int i = 0; i < 500; ++i)
        input += "{}\n";
    for (const bool file : {true, false}) {
        for (const std::size_t room :
             {std::size_t{0}, std::size_t{100}, std::size_t{70000}, std::size_t{200000}}) {
            SCOPED_TRACE(std::string(file ? "a file" : "a pipe") + " of " + std::to_string(room));
            MemorySource in(input);
            SmallOutput out(room, file);
            const BatchSummary summary = RunBatch(in, out, InputCheck::On);
            EXPECT_EQ(ExitStatus(summary), kExitInternal);
            // Each result ends in exactly one newline and has none inside, as JSON escapes them in
            // texts, so counting newlines counts the results that got out whole.
            const auto whole =
                static_cast<std::size_t>(std::count(out.text.begin(), out.text.end(), '\n'));
            // Not summary.records: results may have been calculated and still be in the buffer, or
            // be cut off, when the write fails. Resuming after those would lose them.
            EXPECT_EQ(summary.writtenRecords, whole);
            EXPECT_EQ(StopMessage(summary),
                      "не удалось записать вывод: Файл слишком велик; обработано строк: " +
                          std::to_string(whole));
            if (file) {
                EXPECT_TRUE(out.text.empty() || out.text.back() == '\n') << "a torn result";
            } else {
                EXPECT_EQ(out.text.size(), room);  // the torn rest stays, uncounted
            }
        }
    }
}

// Runs out of memory at its second read.
class MemoryHungrySource final : public ByteSource {
  public:
    // The first read gives two whole lines and the start of a third; the second throws. The bytes
    // are already in the caller's buffer when the temporary source goes away.
    ReadResult Read(char* buffer, std::size_t size) override {
        if (reads_++ > 0)
            throw std::bad_alloc();
        return MemorySource("{}\n{\"WallHeight\":\"2\"}\n{").Read(buffer, size);
    }

  private:
    int reads_ = 0;
};

TEST(Batch, RunningOutOfMemoryKeepsTheResultsBefore) {
    MemoryHungrySource in;
    StringSink out;
    const BatchSummary summary = RunBatch(in, out, InputCheck::On);
    // The two finished results have to be written although the exception came from the next read,
    // and the lone "{" must not become an error record.
    EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 2);
    EXPECT_TRUE(summary.outOfMemory);
    EXPECT_EQ(ExitStatus(summary), kExitInternal);
    // Running out of memory shares the exit status of a failed write, so only this message and the
    // outOfMemory flag tell the two apart.
    EXPECT_EQ(StopMessage(summary), "недостаточно памяти, обработка прервана; обработано строк: 2");
}

}  // namespace
}  // namespace tavrolen::cli
