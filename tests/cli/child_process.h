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

class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Writes to the child's standard input (small texts: the pipe must take it).
    void Write(std::string_view text);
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
ProcessResult RunProcess(const std::vector<std::string>& argv, std::string_view input = {});

}  // namespace tavrolen::cli::test
