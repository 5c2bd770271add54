// --batch: JSON Lines in, one result object per line out, in order; bad lines
// get an error object and the batch goes on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/form_values.h"
#include "cli/batch.h"
#include "cli/batch_record.h"
#include "cli/exit_codes.h"
#include "field_table.h"

namespace tavrolen::cli {
namespace {

using nlohmann::json;
using test::kFieldCases;
using test::kFirstBlockOnly;
using test::kStartReport;

struct BatchOutput {
    BatchSummary summary;
    std::vector<json> objects;
};

BatchOutput RunOn(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    BatchOutput result;
    result.summary = RunBatch(in, out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        result.objects.push_back(json::parse(line));  // each output line is one object
    }
    EXPECT_TRUE(out.str().empty() || out.str().back() == '\n');
    return result;
}

std::vector<std::string> Lines(const json& object) {
    return object.at("lines").get<std::vector<std::string>>();
}

// Each key reaches its own field, and only that one.
TEST(BatchRecord, EachKeyReachesItsField) {
    for (const auto& row : kFieldCases) {
        SCOPED_TRACE(row.key);
        FormValues expected;
        json record;
        if (auto* f = std::get_if<TextField>(&row.field)) {
            record[row.key] = " 12,5 м";
            expected.text(*f) = " 12,5 м";
        } else if (auto* f = std::get_if<CountField>(&row.field)) {
            record[row.key] = "1.5";
            expected.count(*f) = "1.5";
        } else if (auto* f = std::get_if<SwitchField>(&row.field)) {
            record[row.key] = true;
            expected.flag(*f) = true;
        } else {
            record[row.key] = 3;
            expected.meshIntervalIndex = 3;
        }
        FormValues values;
        std::string error;
        ASSERT_TRUE(ReadBatchRecord(record.dump(), values, error)) << error;
        EXPECT_EQ(values.texts, expected.texts);
        EXPECT_EQ(values.counts, expected.counts);
        EXPECT_EQ(values.switches, expected.switches);
        EXPECT_EQ(values.meshIntervalIndex, expected.meshIntervalIndex);
    }
}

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
        EXPECT_TRUE(ReadBatchRecord(c.line, values, error)) << error;
        EXPECT_EQ(values.meshIntervalIndex, c.meshIndex);
    }
}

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormValues values;
        std::string error;
        EXPECT_FALSE(ReadBatchRecord(c.line, values, error));
        EXPECT_EQ(error, c.error);

        const BatchOutput output = RunOn(c.line + "\n");
        ASSERT_EQ(output.objects.size(), 1u);
        EXPECT_EQ(output.objects[0], (json{{"lines", json::array()}, {"error", c.error}}));
        EXPECT_EQ(output.summary.rejectedLines, 1u);
    }
}

// The worked example of the envelope areas, once with its own walls and once
// with a total wall area of 120.
TEST(Batch, RecordsReachTheRun) {
    const std::string example = R"("BuildingLength":"7","BuildingWidth":"8","WallHeight":"3",)"
                                R"("GableCount":"2","GableWidth":"8","GableHeight":"2,5",)"
                                R"("WindowCount":"5","WindowHeight":"1.90","WindowWidth":"1.15",)"
                                R"("DoorCount":"2","DoorHeight":"2","DoorWidth":"0.8")";
    const BatchOutput output = RunOn("{" + example + "}\n{" + example +
                                     R"(,"UseTotalWallArea":true,"TotalWallArea":"120"})" + "\n");
    ASSERT_EQ(output.objects.size(), 2u);
    const std::vector<std::string> own = Lines(output.objects[0]);
    const std::vector<std::string> total = Lines(output.objects[1]);
    const std::vector<std::string> ownHead(own.begin(), own.begin() + 17);
    EXPECT_EQ(ownHead, tavrolen::test::kWorkedExampleEnvelope);
    ASSERT_GE(total.size(), 17u);
    EXPECT_EQ(total[0], "Периметр ограждающих конструкций: 0 м");
    EXPECT_EQ(total[1], "Площадь стен: 0 м2");
    EXPECT_EQ(total[15], "Общая площадь стен: 105.88 м2");
    EXPECT_EQ(output.summary.failedRuns + output.summary.rejectedLines, 0u);
    EXPECT_EQ(ExitStatus(output.summary), kExitOk);
}

// A record's missing keys take the start values, not the previous record's.
TEST(Batch, MissingKeysTakeTheStartValues) {
    const BatchOutput output = RunOn(
        R"({"BuildingLength":"100","GableCount":"3","GableWidth":"5","UseTotalWallArea":true,)"
        R"("MeshIntervalIndex":0,"BlockWidth":"300"})"
        "\n{}\n");
    ASSERT_EQ(output.objects.size(), 2u);
    EXPECT_NE(Lines(output.objects[0]), kStartReport);
    EXPECT_EQ(Lines(output.objects[1]), kStartReport);
    EXPECT_TRUE(output.objects[1].at("error").is_null());
}

TEST(Batch, GoesOnAfterBadLinesAndKeepsTheOrder) {
    const BatchOutput output = RunOn(
        "{\"WallHeight\":\"2,5\"}\n"
        "{\"WallHeight\":2.5}\n"
        "\n"
        "{\"BlockLength\":\"0\",\"BlockHeight\":\"0\"}\n"
        "not json\n"
        "{}");  // the last line needs no newline
    ASSERT_EQ(output.objects.size(), 6u);
    EXPECT_EQ(Lines(output.objects[0])[1], "Площадь стен: 75 м2");
    EXPECT_EQ(output.objects[1].at("error"), "ключ \"WallHeight\": ожидается строка");
    EXPECT_EQ(output.objects[2].at("error"), "пустая строка, ожидается объект JSON");
    EXPECT_EQ(Lines(output.objects[3]), kFirstBlockOnly);
    EXPECT_EQ(output.objects[3].at("error"), "Floating point division by zero");
    EXPECT_EQ(output.objects[4].at("error"), "не JSON: синтаксическая ошибка в позиции 2");
    EXPECT_EQ(Lines(output.objects[5]), kStartReport);
    for (std::size_t i : {1u, 2u, 4u})
        EXPECT_TRUE(Lines(output.objects[i]).empty()) << i;

    EXPECT_EQ(output.summary.records, 6u);
    EXPECT_EQ(output.summary.rejectedLines, 3u);
    EXPECT_EQ(output.summary.failedRuns, 1u);
}

TEST(Batch, ExitStatus) {
    struct Case {
        const char* name;
        std::string input;
        int status;
    } const cases[] = {
        {"no input", "", kExitOk},
        {"all runs succeed", "{}\n{}\n", kExitOk},
        {"a run fails", "{}\n{\"BlockWidth\":\"0\"}\n", kExitFloatError},
        {"a line is rejected", "{}\n[]\n", kExitBadBatchLine},
        {"rejected wins over failed", "{\"BlockWidth\":\"0\"}\n[]\n", kExitBadBatchLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExitStatus(RunOn(c.input).summary), c.status);
    }
}

// Many records in a row through one reused FormValues and output buffer,
// larger than the flush threshold.
TEST(Batch, LongBatchStaysInStep) {
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        input += i % 2 == 0 ? "{}\n" : "{\"WallHeight\":\"" + std::to_string(i % 7) + "\"}\n";
    }
    const BatchOutput output = RunOn(input);
    ASSERT_EQ(output.objects.size(), 3000u);
    for (int i = 0; i < 3000; i += 2)
        EXPECT_EQ(Lines(output.objects[i]), kStartReport) << i;
    EXPECT_EQ(Lines(output.objects[2999])[1],
              "Площадь стен: " + std::to_string(2999 % 7 * 30) + " м2");
}

}  // namespace
}  // namespace tavrolen::cli
