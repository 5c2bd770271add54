// tavrolen-calc --input FILE: one run from an estimate file, as the real
// tool runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "record/estimate.h"

namespace tavrolen::cli::test {
namespace {

namespace fs = std::filesystem;

const std::string kTool = TAVROLEN_CALC_EXE;

// Takes the arguments by value, so putting the program path in front leaves the caller's vector as
// it was. `input` is what the tool reads on standard input; only the batch test gives any.
ProcessResult Tool(std::vector<std::string> args, std::string_view input = {}) {
    args.insert(args.begin(), kTool);
    return RunProcess(args, input);
}

// A folder of its own for each test, removed after it.
class InputFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is part of the folder name, so tests of this fixture that run at the
        // same time in separate processes don't delete each other's files.
        folder_ = fs::temp_directory_path() /
                  (std::string("tavrolen-input-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown. What it left is cleared here; a folder
        // that isn't there is no error.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes `text` to the file `name` in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) {
        // The bytes of `name` are UTF-8. Built from a plain std::string, the path would be read in
        // the active code page on Windows, and a Cyrillic name would come out wrong.
        const fs::path path = folder_ / fs::path(std::u8string(name.begin(), name.end()));
        // Binary mode keeps each "\n" a single byte on Windows too. The temporary stream closes at
        // the end of this statement, so the file is complete before the tool opens it.
        std::ofstream(path, std::ios::binary) << text;
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    fs::path folder_;
};

// Mixes decimal comma and point, spaces around a count and a switch that is on, so a file has to
// carry the texts as typed. The option list in the first test repeats these values: change both
// together.
record::Estimate House() {
    record::Estimate house;
    FormValues& v = house.values;
    v.text(TextField::BuildingLength) = "12,5";
    v.text(TextField::WallHeight) = "3.1";
    v.count(CountField::GableCount) = " 2 ";
    v.text(TextField::GableWidth) = "8";
    v.text(TextField::GableHeight) = "2,5";
    v.count(CountField::WindowCount) = "4";
    v.flag(SwitchField::UseWindowTotalArea) = true;
    v.text(TextField::WindowTotalArea) = "6,5";
    v.meshIntervalIndex = 2;
    // No option in that list stands for these positions, so equal output there also means that
    // they don't change the report.
    house.lists = {{"Block", 3}, {"Window", 0}, {"Door", 0}};
    return house;
}

TEST_F(InputFile, GivesWhatTheSameValuesAsOptionsGive) {
    const std::string path = Write("дом М75.tavrolen.json", record::EstimateText(House()));
    const std::vector<std::string> options = {"--building-length",
                                              "12,5",
                                              "--wall-height",
                                              "3.1",
                                              "--gable-count",
                                              " 2 ",
                                              "--gable-width",
                                              "8",
                                              "--gable-height",
                                              "2,5",
                                              "--window-count",
                                              "4",
                                              "--use-window-total-area",
                                              "--window-total-area",
                                              "6,5",
                                              "--mesh-interval-index",
                                              "2"};
    // Text and JSON output are compared separately, each with the same form from the options.
    for (const bool json : {false, true}) {
        std::vector<std::string> fromFile = {"--input", path};
        std::vector<std::string> fromOptions = options;
        if (json) {
            fromFile.push_back("--json");
            fromOptions.push_back("--json");
        }
        const ProcessResult file = Tool(fromFile);
        const ProcessResult given = Tool(fromOptions);
        EXPECT_EQ(file.exitStatus, 0) << file.err;
        EXPECT_EQ(file.err, "");
        EXPECT_EQ(file.out, given.out);
        // Equal outputs alone would also pass if both runs lost the values; the gable line shows
        // that they arrived.
        EXPECT_NE(file.out.find("Фронтоны: 2"), std::string::npos) << file.out;
    }
}

TEST_F(InputFile, BatchReadsTheSameObjectOnOneLine) {
    // A batch record ends at its line feed. Removing the line feeds keeps the JSON the same, since
    // they can only be white space between tokens: inside a JSON string a line feed is escaped.
    std::string line = record::EstimateText(House());
    std::erase(line, '\n');
    const ProcessResult batch = Tool({"--batch"}, line + "\n");
    const ProcessResult file =
        Tool({"--input", Write("a.tavrolen.json", record::EstimateText(House())), "--json"});
    EXPECT_EQ(batch.exitStatus, 0) << batch.out;
    EXPECT_EQ(batch.out, file.out);
}

TEST_F(InputFile, WhatIsNoEstimateEndsWithItsReasonAndStatus6) {
    std::string estimate = record::EstimateText(House());
    // Reasons are compared whole. The zero byte goes in after 40 bytes and positions count from 1,
    // hence 41. Ten megabytes of spaces are 10240 KiB against the limit of 1024, and the size is
    // what gets reported, not the blank content.
    const struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "файл пуст"},
        {"only line feeds", "\n\n", "файл пуст"},
        {"nul", estimate.substr(0, 40) + '\0' + estimate.substr(40),
         "не JSON: нулевой байт в позиции 41"},
        {"other program", R"({"name": "notes", "items": [1, 2]})", "неизвестный ключ \"name\""},
        {"other program's object with a known key", R"({"WallHeight": "3"})",
         "это не файл расчета: нет ключа \"format\""},
        {"newer", R"({"format": "tavrolen-estimate", "version": 2})",
         "файл расчета версии 2 записан более новой программой; эта читает версию 1"},
        {"ten megabytes", std::string(10 * 1024 * 1024, ' '), "файл больше 1024 КиБ"},
        {"cut off", estimate.substr(0, estimate.size() / 2), "не JSON: строка оборвана"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses one name; opening the stream truncates the text of the case before.
        const std::string path = Write("x.json", c.text);
        const ProcessResult result = Tool({"--input", path});
        EXPECT_EQ(result.exitStatus, 6);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tavrolen-calc: " + path + ": " + c.reason + "\n");
    }
    // The file is created only to get a path in an existing folder; with the suffix added, the
    // path names nothing.
    const std::string missing = Write("y.json", "") + ".нет";
    const ProcessResult result = Tool({"--input", missing});
    EXPECT_EQ(result.exitStatus, 6);
    EXPECT_EQ(result.err, "tavrolen-calc: " + missing + ": файл или папка не найдены\n");
    const std::u8string folder = folder_.u8string();
    const ProcessResult onFolder = Tool({"--input", std::string(folder.begin(), folder.end())});
    EXPECT_EQ(onFolder.exitStatus, 6);
    EXPECT_NE(onFolder.err.find(": это папка, а не файл\n"), std::string::npos) << onFolder.err;
}

TEST_F(InputFile, TakesNoFieldOptionsAndNoBatch) {
    // The estimate itself is good, so status 2 comes from the combination of options and not from
    // reading the file, which would give 6.
    const std::string path = Write("a.json", record::EstimateText(House()));
    const ProcessResult withField = Tool({"--input", path, "--wall-height", "2"});
    EXPECT_EQ(withField.exitStatus, 2);
    EXPECT_EQ(withField.err.rfind("tavrolen-calc: --wall-height: не сочетается с --input", 0), 0u)
        << withField.err;
    const ProcessResult withBatch = Tool({"--batch", "--input", path});
    EXPECT_EQ(withBatch.exitStatus, 2);
    EXPECT_EQ(withBatch.err.rfind("tavrolen-calc: --input: не сочетается с --batch", 0), 0u)
        << withBatch.err;
}

}  // namespace
}  // namespace tavrolen::cli::test
