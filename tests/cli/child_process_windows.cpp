// ChildProcess on Windows: CreateProcessW with anonymous pipes on the child's
// standard handles.

#include <windows.h>

#include <cwchar>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "child_process.h"

namespace tavrolen::cli::test {
namespace {

// The first conversion only measures and the second fills the string. Empty text returns early
// because MultiByteToWideChar rejects a length of 0.
std::wstring Widen(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// Appends one argument so that the child's C runtime reads it back unchanged:
// quotes around it when needed, and backslashes doubled only before a quote.
void AppendArgument(std::wstring& line, const std::wstring& arg) {
    if (!line.empty())
        line += L' ';
    // An empty argument needs quotes too, or it would vanish from the command line. Backslashes
    // alone need none, as they are literal unless a quote follows.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 1 * 2 + 1 = 3: two that read back as one, and one
        // that escapes the quote. Before any other character the count stays as it was.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

void CloseOnce(void*& handle) {
    if (handle != nullptr)
        CloseHandle(handle);
    handle = nullptr;
}

// Reads what is there, waiting for some; returns false at end of file.
bool ReadSome(void* pipe, std::string& into) {
    char buffer[4096];
    DWORD n = 0;
    // ReadFile fails once all write ends are closed and the pipe is empty, which is how the end of
    // the output shows.
    if (!ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) || n == 0)
        return false;
    into.append(buffer, n);
    return true;
}

// Returns only when no process holds the write end any more, so the constructor must close the
// test's copies of the child's ends.
void ReadToEnd(void* pipe, std::string& into) {
    while (ReadSome(pipe, into)) {
    }
}

// A pipe whose one end the child inherits; the other end stays ours only.
void MakePipe(HANDLE& read, HANDLE& write, bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&read, &write, &inherit, 1 << 16))
        throw std::runtime_error("CreatePipe");
    // Both ends start out inheritable, so ours is taken back here. A child that inherited the
    // write end of its own input would never see end of file.
    SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
}

// A file the child inherits as one of its standard handles.
HANDLE OpenInherited(const std::string& path, bool forWriting) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // For writing, CREATE_ALWAYS creates a missing file and empties an existing one; for reading,
    // the file must exist.
    const HANDLE file =
        CreateFileW(Widen(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                    forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path);
    return file;
}

// The test's own environment with `extra` ("NAME=value") added, as a block
// for CreateProcessW.
std::wstring EnvironmentBlock(const std::vector<std::string>& extra) {
    // Each entry ends in a null character and one more ends the block: A=1 with B=2 added gives
    // A=1\0B=2\0\0.
    std::wstring block;
    if (wchar_t* own = GetEnvironmentStringsW()) {
        for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
            block += entry;
            block += L'\0';
        }
        FreeEnvironmentStringsW(own);
    }
    for (const std::string& entry : extra) {
        block += Widen(entry);
        block += L'\0';
    }
    block += L'\0';
    return block;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildSetup& setup) {
    // A handle that stays null means no pipe for that stream; with closedInput and no inputPath,
    // the child gets a null standard input.
    HANDLE inRead = nullptr, inWrite = nullptr, outRead = nullptr, outWrite, errRead, errWrite;
    if (!setup.inputPath.empty())
        inRead = OpenInherited(setup.inputPath, false);
    else if (!setup.closedInput)
        MakePipe(inRead, inWrite, true);
    if (!setup.outputPath.empty())
        outWrite = OpenInherited(setup.outputPath, true);
    else
        MakePipe(outRead, outWrite, false);
    MakePipe(errRead, errWrite, false);

    std::wstring commandLine;
    for (const std::string& arg : argv)
        AppendArgument(commandLine, Widen(arg));
    // Passed apart from the command line, so that CreateProcessW need not work out from the quoted
    // text where the program's name ends.
    const std::wstring program = Widen(argv.at(0));
    std::wstring environment;
    // Left empty when nothing is added; the call below then passes null, and the child gets the
    // test's own environment.
    if (!setup.environment.empty())
        environment = EnvironmentBlock(setup.environment);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION info{};
    // The command line goes in as a writable buffer because CreateProcessW may modify it. Handle
    // inheritance must be TRUE for the standard handles to reach the child, and the Unicode flag
    // tells it that the environment block is wide.
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT,
                                        environment.empty() ? nullptr : environment.data(), nullptr,
                                        &startup, &info);
    // The child has its own copies by now. Keeping ours would leave the output pipes open after it
    // exits, and Finish would wait forever.
    if (inRead != nullptr)
        CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    in_ = inWrite;
    out_ = outRead;
    err_ = errRead;
    // A constructor that throws gets no destructor call, so the pipe ends are closed here.
    if (!started) {
        CloseOnce(in_);
        CloseOnce(out_);
        CloseOnce(err_);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
}

ChildProcess::~ChildProcess() {
    CloseOnce(in_);
    CloseOnce(out_);
    CloseOnce(err_);
    // Finish leaves process_ null, so only a child that was not finished is ended here.
    // TerminateProcess does not wait for the exit, hence the wait after it.
    if (process_ != nullptr) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, INFINITE);
        CloseOnce(process_);
    }
}

bool ChildProcess::Write(std::string_view text) {
    while (!text.empty()) {
        DWORD n = 0;
        // Without an input pipe this fails at once, but empty text never gets here and counts as
        // written.
        if (in_ == nullptr ||
            !WriteFile(in_, text.data(), static_cast<DWORD>(text.size()), &n, nullptr) || n == 0)
            return false;  // the child closed its input
        text.remove_prefix(n);
    }
    return true;
}

void ChildProcess::CloseOutput() {
    CloseOnce(out_);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    // Anonymous pipes cannot be waited on: look at them until data comes.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::size_t newline;
    while ((newline = pendingOut_.find('\n')) == std::string::npos) {
        DWORD available = 0;
        if (!PeekNamedPipe(out_, nullptr, 0, nullptr, &available, nullptr))
            return std::exchange(pendingOut_, {});  // the child closed its output
        // ReadSome would block on an empty pipe, so it is called only when bytes are waiting.
        if (available > 0) {
            ReadSome(out_, pendingOut_);
        } else if (GetTickCount64() >= deadline) {
            return std::exchange(pendingOut_, {});
        } else {
            Sleep(5);
        }
    }
    // With "ab\ncd" pending, newline is 2: "ab\n" is returned and "cd" stays for the next ReadLine
    // or for Finish.
    std::string line = pendingOut_.substr(0, newline + 1);
    pendingOut_.erase(0, newline + 1);
    return line;
}

ProcessResult ChildProcess::Finish() {
    CloseOnce(in_);
    ProcessResult result;
    result.out = std::exchange(pendingOut_, {});
    // Drain both pipes together so neither can fill up and block the child.
    std::thread errReader([this, &result] { ReadToEnd(err_, result.err); });
    ReadToEnd(out_, result.out);
    errReader.join();
    CloseOnce(out_);
    CloseOnce(err_);
    // The exit code is final only after the process has ended; before that, GetExitCodeProcess
    // would report it as still active.
    WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    result.exitStatus = GetExitCodeProcess(process_, &code) ? static_cast<int>(code) : -1;
    CloseOnce(process_);
    return result;
}

}  // namespace tavrolen::cli::test
