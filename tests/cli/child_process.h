#pragma once

// Runs a program with pipes on its standard input, output and error, for
// tests that drive the real tavrolen-calc.

#ifndef _WIN32
#include <sys/types.h>
#endif
#include <string>
#include <string_view>
#include <vector>

namespace tavrolen::cli::test {

struct ProcessResult {
    int exitStatus = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Where the child's standard streams lead when not to the test's pipes.
struct ChildSetup {
    std::string inputPath;     // standard input from this file (a folder, /dev/zero, ...)
    bool closedInput = false;  // standard input closed
    std::string outputPath;    // standard output to this file (/dev/full, ...)
    std::vector<std::string> environment;  // "NAME=value", added to the test's own
    bool nonBlocking =
        false;  // the pipes of standard input and output in non-blocking mode (Linux)
};

// The child starts with SIGPIPE and SIGXFSZ at their default action, as a
// shell starts it, whatever the test does with them.
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& argv, const ChildSetup& setup = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Writes to the child's standard input (small texts: the pipe must take
    // it). False once the child no longer reads its input.
    bool Write(std::string_view text);
    // Closes the test's end of the child's standard output, as a reader that
    // went away would.
    void CloseOutput();
    // Reads standard output up to and including the next newline; gives up
    // after `timeoutMs` without data and returns what arrived.
    std::string ReadLine(int timeoutMs);
    // Closes standard input, collects the rest of both outputs and waits.
    ProcessResult Finish();

  private:
#ifdef _WIN32
    // Windows HANDLEs (child_process_windows.cpp).
    void* process_ = nullptr;
    void *in_ = nullptr, *out_ = nullptr, *err_ = nullptr;
#else
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
#endif
    std::string pendingOut_;
};

// Runs the program to its end with `input` on standard input.
inline ProcessResult RunProcess(const std::vector<std::string>& argv, std::string_view input = {},
                                const ChildSetup& setup = {}) {
    ChildProcess child(argv, setup);
    child.Write(input);
    return child.Finish();
}

}  // namespace tavrolen::cli::test
