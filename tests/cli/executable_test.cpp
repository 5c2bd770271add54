// The real tavrolen-calc, run as a user or a script would run it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "child_process.h"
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
    const ProcessResult result = Tool({"--block-length", "0", "--block-height", "0"});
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

TEST(Executable, HelpVersionAndUsageErrors) {
    const ProcessResult help = Tool({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--mesh-interval-index"), std::string::npos);
    EXPECT_NE(help.out.find("Коды выхода"), std::string::npos);

    const ProcessResult version = Tool({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "1.0.0.1\n");

    const ProcessResult usage = Tool({"--mesh-interval-index", "2.5"});
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("--mesh-interval-index"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace tavrolen::cli::test
