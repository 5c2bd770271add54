// tavrolen-calc --batch with failing and hostile streams, through the real
// executable: every failure ends the batch with its own status and a message,
// and every record before the failure is in the output. These tests use
// Linux devices (/dev/zero, /dev/full), an LD_PRELOAD shim, ulimit, signals
// and non-blocking pipes, so they run on Linux only and skip elsewhere.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <locale.h>
#endif

#include "child_process.h"
#include "report_output.h"
#include "tests/common/report_lines.h"

namespace tavrolen::cli::test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(TAVROLEN_SANITIZE)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

const std::string kTool = TAVROLEN_CALC_EXE;

#define SKIP_UNLESS_LINUX()                                               \
    do {                                                                  \
        if (!kLinux)                                                      \
            GTEST_SKIP() << "needs Linux devices, LD_PRELOAD and ulimit"; \
    } while (false)

#ifdef __linux__
constexpr bool kLinux = true;
#else
constexpr bool kLinux = false;
#endif

// Sanitized programs reserve terabytes of address space and cannot start
// under an address-space limit.
#define SKIP_IF_SANITIZED()                                                      \
    do {                                                                         \
        if (kSanitized)                                                          \
            GTEST_SKIP() << "a memory limit does not work under the sanitizers"; \
    } while (false)

#ifdef TAVROLEN_TOOL_EMULATOR
constexpr bool kEmulated = true;
#else
constexpr bool kEmulated = false;
#endif

// A limit is set by a shell of the host, which an emulator cannot start as
// the tool.
#define SKIP_IF_EMULATED()                                             \
    do {                                                               \
        if (kEmulated)                                                 \
            GTEST_SKIP() << "a ulimit needs the tool to run natively"; \
    } while (false)

// A folder of its own for each test, removed at the end.
class BatchFailures : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("tavrolen-batch-") + info->name() + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Folder() const { return folder_.string(); }

  private:
    std::filesystem::path folder_;
};

ProcessResult Tool(std::vector<std::string> args, const ChildSetup& setup,
                   std::string_view input = {}) {
    args.insert(args.begin(), kTool);
    return RunProcess(args, input, setup);
}

// The tool under the shell's `ulimit` option and value ("-v 1024").
ProcessResult ShellLimitedTool(const std::string& limit, std::vector<std::string> args,
                               const ChildSetup& setup) {
    args.insert(args.begin(),
                {"/bin/sh", "-c", "ulimit " + limit + " && exec \"$0\" \"$@\"", kTool});
    return RunProcess(args, {}, setup);
}

// The tool under an address-space limit of `kilobytes`.
ProcessResult LimitedTool(std::size_t kilobytes, std::vector<std::string> args,
                          const ChildSetup& setup) {
    return ShellLimitedTool("-v " + std::to_string(kilobytes), std::move(args), setup);
}

std::vector<nlohmann::json> Objects(const std::string& out) {
    std::vector<nlohmann::json> objects;
    std::size_t start = 0, end;
    while ((end = out.find('\n', start)) != std::string::npos) {
        objects.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    EXPECT_EQ(start, out.size()) << "the output ends inside a line";
    return objects;
}

std::string NumberedRecords(int count) {
    std::string records;
    for (int i = 0; i < count; ++i)
        records += "{\"id\":" + std::to_string(i) + ",\"WallHeight\":\"2\"}\n";
    return records;
}

// The ids 0, 1, 2, ... in order: no record before the failure is lost.
void ExpectIdsInOrder(const std::vector<nlohmann::json>& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_EQ(objects[i].value("id", -1), static_cast<int>(i));
        ASSERT_TRUE(objects[i].at("error").is_null()) << i;
    }
}

TEST_F(BatchFailures, AReadErrorEndsTheBatchWithStatus5) {
    SKIP_UNLESS_LINUX();
    const std::string input = WriteFile("records.jsonl", NumberedRecords(100000));
    ChildSetup setup;
    setup.inputPath = input;
    setup.environment = {"LD_PRELOAD=" TAVROLEN_READ_FAILURE_SHIM,
                         "TAVROLEN_TEST_READ_FAILS_AFTER=3",
                         "ASAN_OPTIONS=verify_asan_link_order=0"};
    const ProcessResult result = Tool({"--batch"}, setup);
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_NE(result.err.find("не удалось прочитать стандартный ввод: ошибка ввода-вывода"),
              std::string::npos)
        << result.err;
    const std::vector<nlohmann::json> objects = Objects(result.out);
    EXPECT_GT(objects.size(), 1000u);  // three reads of 64 KiB each
    EXPECT_LT(objects.size(), 100000u);
    ExpectIdsInOrder(objects);
    EXPECT_NE(result.err.find("обработано строк: " + std::to_string(objects.size())),
              std::string::npos)
        << result.err;
}

TEST_F(BatchFailures, UnreadableStandardInputIsAnError) {
    SKIP_UNLESS_LINUX();
    struct Case {
        const char* name;
        ChildSetup setup;
        const char* reason;
    };
    Case folder{"a folder", {}, "это папка, а не файл"};
    folder.setup.inputPath = Folder();
    Case closed{"closed", {}, "поток закрыт"};
    closed.setup.closedInput = true;
    for (const Case& c : {folder, closed}) {
        SCOPED_TRACE(c.name);
        const ProcessResult result = Tool({"--batch"}, c.setup);
        EXPECT_EQ(result.exitStatus, 5);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  std::string("tavrolen-calc: не удалось прочитать стандартный ввод: ") + c.reason +
                      "; обработано строк: 0\n");
    }
}

// An endless line without a newline: one error record for it, then the skip
// bound ends the batch, all within a memory limit that a held line would
// break at once (without the limit under the sanitizers or an emulator).
TEST_F(BatchFailures, DevZeroEndsByItselfWithFlatMemory) {
    SKIP_UNLESS_LINUX();
    ChildSetup setup;
    setup.inputPath = "/dev/zero";
    const ProcessResult result = kSanitized || kEmulated
                                     ? Tool({"--batch"}, setup)
                                     : LimitedTool(100 * 1024, {"--batch"}, setup);
    EXPECT_EQ(result.exitStatus, 5) << result.err;
    const std::vector<nlohmann::json> objects = Objects(result.out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].at("error"), "строка длиннее 1048576 байт, пропущена");
    EXPECT_EQ(result.err,
              "tavrolen-calc: строка длиннее 1074790400 байт без конца строки, чтение прервано; "
              "обработано строк: 1\n");
}

std::string FiftyGoodLinesAndAHugeOne() {
    return NumberedRecords(50) + std::string(100 * 1000 * 1000, 'x') + "\n{\"id\":51}\n";
}

// A 100 MB line is skipped without being held: under a 300 MB limit the
// batch goes on after it.
TEST_F(BatchFailures, AHugeLineIsSkippedUnderAMemoryLimit) {
    SKIP_UNLESS_LINUX();
    SKIP_IF_SANITIZED();
    SKIP_IF_EMULATED();
    ChildSetup setup;
    setup.inputPath = WriteFile("huge.jsonl", FiftyGoodLinesAndAHugeOne());
    const ProcessResult result = LimitedTool(300 * 1024, {"--batch"}, setup);
    EXPECT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_EQ(result.err, "");
    std::vector<nlohmann::json> objects = Objects(result.out);
    ASSERT_EQ(objects.size(), 52u);
    EXPECT_EQ(objects[50].at("error"), "строка длиннее 1048576 байт, пропущена");
    EXPECT_EQ(objects[51].at("id"), 51);
    objects.resize(50);
    ExpectIdsInOrder(objects);
}

// With the line limit raised beyond the memory there is, the batch runs out
// of memory: the results before are written and the status says so.
TEST_F(BatchFailures, RunningOutOfMemoryKeepsTheResultsBefore) {
    SKIP_UNLESS_LINUX();
    SKIP_IF_SANITIZED();
    SKIP_IF_EMULATED();
    ChildSetup setup;
    setup.inputPath = WriteFile("huge.jsonl", FiftyGoodLinesAndAHugeOne());
    const ProcessResult result =
        LimitedTool(80 * 1024, {"--batch", "--max-line-bytes", "1000000000"}, setup);
    EXPECT_EQ(result.exitStatus, 4) << result.err;
    EXPECT_EQ(result.err,
              "tavrolen-calc: недостаточно памяти, обработка прервана; обработано строк: 50\n");
    const std::vector<nlohmann::json> objects = Objects(result.out);
    ASSERT_EQ(objects.size(), 50u);
    ExpectIdsInOrder(objects);
}

TEST_F(BatchFailures, ANulByteMakesAnErrorRecord) {
    const std::string input =
        std::string("{\"BuildingLength\":\"7\"}") + '\0' + "{\"BuildingLength\":\"99\"}\n{}\n";
    const ProcessResult result = Tool({"--batch"}, {}, input);
    EXPECT_EQ(result.exitStatus, 3);
    const std::vector<nlohmann::json> objects = Objects(result.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].at("error"), "не JSON: нулевой байт в позиции 23");
    EXPECT_TRUE(objects[1].at("error").is_null());
}

// Feeds "{}" lines until the tool stops reading; fails the test when it is
// still reading after far more than its output buffer holds.
void FeedUntilItStops(ChildProcess& tool) {
    const std::string chunk = [] {
        std::string text;
        for (int i = 0; i < 4096; ++i)
            text += "{}\n";
        return text;
    }();
    for (int i = 0; i < 20000; ++i) {  // 240 MB
        if (!tool.Write(chunk))
            return;
    }
    ADD_FAILURE() << "the tool goes on reading although it cannot write";
}

TEST_F(BatchFailures, AFullDeviceEndsTheBatchWithEndlessInput) {
    SKIP_UNLESS_LINUX();
    ChildSetup setup;
    setup.outputPath = "/dev/full";
    ChildProcess tool({kTool, "--batch"}, setup);
    FeedUntilItStops(tool);
    const ProcessResult result = tool.Finish();
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(
        result.err.rfind("tavrolen-calc: не удалось записать вывод: нет места на устройстве", 0),
        0u)
        << result.err;
}

// As `yes '{}' | tavrolen-calc --batch | head -1`: the reader takes one
// answer and goes away. SIGPIPE is at its default action, as a shell leaves
// it, and still does not kill the tool: the write fails and the tool says so.
TEST_F(BatchFailures, AClosedPipeEndsTheBatchWithStatus4) {
    SKIP_UNLESS_LINUX();
    ChildProcess tool({kTool, "--batch"});
    tool.Write("{}\n");
    ASSERT_NE(tool.ReadLine(20000), "");  // a guard against hanging, not a speed test
    tool.CloseOutput();
    FeedUntilItStops(tool);
    const ProcessResult result = tool.Finish();
    EXPECT_EQ(result.exitStatus, 4);
    const std::string start =
        "tavrolen-calc: не удалось записать вывод: получатель закрыл канал; обработано строк: ";
    ASSERT_EQ(result.err.rfind(start, 0), 0u) << result.err;
    EXPECT_GE(std::stoul(result.err.substr(start.size())), 1u) << result.err;
}

// The count on standard error is of results written whole: a caller resumes
// from the line after them. Nothing reached /dev/full.
TEST_F(BatchFailures, TheCountIsOfResultsWritten) {
    SKIP_UNLESS_LINUX();
    ChildSetup setup;
    setup.inputPath = WriteFile("one.jsonl", "{}\n");
    setup.outputPath = "/dev/full";
    const ProcessResult result = Tool({"--batch"}, setup);
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.err,
              "tavrolen-calc: не удалось записать вывод: нет места на устройстве; обработано "
              "строк: 0\n");
}

// The system's Russian text of an error the tool has no words of its own
// for, where the C library has it.
std::string FileTooLargeText() {
#ifdef __GLIBC__
    const locale_t russian = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ru_RU.UTF-8", locale_t{});
    if (russian != locale_t{}) {
        const std::string text = strerror_l(EFBIG, russian);
        freelocale(russian);
        // Russian unless the messages are missing or LANGUAGE asks for others.
        const auto first = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
        if (first >= 0xD0 && first <= 0xD3)
            return text;  // "Файл слишком велик"
    }
#endif
    return "системная ошибка 27 (EFBIG)";
}

// A file-size limit (SIGXFSZ at its default action) ends the batch with
// status 4, no torn last record, and the count of the records in the file.
TEST_F(BatchFailures, AFileSizeLimitLeavesWholeRecords) {
    SKIP_UNLESS_LINUX();
    SKIP_IF_EMULATED();
    ChildSetup setup;
    setup.inputPath = WriteFile("records.jsonl", NumberedRecords(2000));
    setup.outputPath = WriteFile("out.jsonl", "");
    // In blocks of 512 bytes (dash) or 1024 (bash): either way far below the
    // 2000 results and above one write of the tool.
    const ProcessResult result = ShellLimitedTool("-f 400", {"--batch"}, setup);
    EXPECT_EQ(result.exitStatus, 4);
    std::ifstream file(setup.outputPath, std::ios::binary);
    const std::string out((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<nlohmann::json> objects = Objects(out);
    EXPECT_GT(objects.size(), 10u);
    EXPECT_LT(objects.size(), 2000u);
    ExpectIdsInOrder(objects);
    EXPECT_EQ(result.err, "tavrolen-calc: не удалось записать вывод: " + FileTooLargeText() +
                              "; обработано строк: " + std::to_string(objects.size()) + "\n");
}

// Standard input and output in non-blocking mode, as some runtimes hand out
// pipes: the tool waits for them instead of failing with EAGAIN. The input
// is waited for after the first line; the output of 1000 records is far more
// than the pipe holds before the test reads it.
TEST_F(BatchFailures, NonBlockingStreamsAreWaitedFor) {
    SKIP_UNLESS_LINUX();
    ChildSetup setup;
    setup.nonBlocking = true;
    ChildProcess tool({kTool, "--batch"}, setup);
    tool.Write("{\"id\":0,\"WallHeight\":\"2\"}\n");
    ASSERT_NE(tool.ReadLine(20000), "");
    std::string rest;
    for (int i = 1; i < 1000; ++i)
        rest += "{\"id\":" + std::to_string(i) + ",\"WallHeight\":\"2\"}\n";
    ASSERT_TRUE(tool.Write(rest));
    const ProcessResult result = tool.Finish();
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<nlohmann::json> objects = Objects(result.out);
    ASSERT_EQ(objects.size(), 999u);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_EQ(objects[i].value("id", -1), static_cast<int>(i + 1));
        ASSERT_TRUE(objects[i].at("error").is_null()) << i;
    }
}

// With too little memory to start, the tool ends with its own message and
// status 4 however early it runs out, never with the C++ runtime's English
// "terminate called". Limits step through the whole range from too little
// to load the program (the loader's error, status 127) to enough to run.
TEST_F(BatchFailures, TooLittleMemoryToStartIsStatus4) {
    SKIP_UNLESS_LINUX();
    SKIP_IF_SANITIZED();
    SKIP_IF_EMULATED();
    int outOfMemory = 0, ran = 0;
    for (std::size_t kilobytes = 2048; kilobytes <= 16384; kilobytes += 64) {
        for (const char* mode : {"--json", "--batch"}) {
            SCOPED_TRACE(std::to_string(kilobytes) + " KB, " + mode);
            ChildSetup setup;
            setup.inputPath = "/dev/null";
            const ProcessResult result = LimitedTool(kilobytes, {mode}, setup);
            if (result.exitStatus == 127)
                continue;  // the loader could not map the program
            ASSERT_NE(result.exitStatus, -1) << result.err;
            if (result.exitStatus == 4) {
                // The batch adds "обработка прервана; обработано строк: 0".
                EXPECT_EQ(result.err.rfind("tavrolen-calc: недостаточно памяти", 0), 0u)
                    << result.err;
                EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line";
                EXPECT_EQ(result.out, "");
                ++outOfMemory;
            } else {
                EXPECT_EQ(result.exitStatus, 0) << result.err;
                ++ran;
            }
        }
    }
    EXPECT_GT(outOfMemory, 0);
    EXPECT_GT(ran, 0);
}

TEST_F(BatchFailures, HelpAndVersionFailOnAFullDevice) {
    SKIP_UNLESS_LINUX();
    ChildSetup setup;
    setup.outputPath = "/dev/full";
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const ProcessResult result = Tool({option}, setup);
        EXPECT_EQ(result.exitStatus, 4);
        EXPECT_EQ(result.err, "tavrolen-calc: не удалось записать вывод\n");
    }
}

// An option followed by another option has no value: the batch must not
// turn into a single run with "--batch" as the building length.
TEST_F(BatchFailures, AnOptionIsNoValue) {
    const ProcessResult missing = Tool({"--building-length", "--batch"}, {}, "{}\n");
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "tavrolen-calc: у параметра --building-length нет значения\n"
              "Справка: tavrolen-calc --help\n");

    // "--name=" is the empty text: refused by the check, read as 0 without it.
    const ProcessResult empty = Tool({"--building-length=", "--json"}, {});
    EXPECT_EQ(empty.exitStatus, 1);
    EXPECT_EQ(nlohmann::json::parse(empty.out).at("error").get<std::string>().rfind(
                  "Длина строения: поле пустое. ", 0),
              0u)
        << empty.out;
    const ProcessResult unchecked = Tool({"--building-length=", "--json", "--unchecked"}, {});
    EXPECT_EQ(unchecked.exitStatus, 0) << unchecked.err;
    EXPECT_EQ(tavrolen::test::LineWithLabel(ResultLines(nlohmann::json::parse(unchecked.out)),
                                            "Периметр ограждающих конструкций"),
              "Периметр ограждающих конструкций: 16 м");
}

}  // namespace
}  // namespace tavrolen::cli::test
