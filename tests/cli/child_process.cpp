/*
 * Starts a program with posix_spawn and ties its standard streams to pipes or files, so that a
 * test can talk to it and collect its result. The constructor leaves the test's pipe ends in in_,
 * out_ and err_, where -1 means there is no pipe. Output read past the end of a line waits in
 * pendingOut_, which ReadLine and Finish share. Finish reaps the child and sets pid_ to -1; the
 * destructor kills and reaps a child that was not finished.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace tavrolen::cli::test {
namespace {

// Resetting to -1 makes a second call harmless and marks the stream as gone for Write and Finish.
void CloseFd(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Reads what is there; returns false at end of file.
bool ReadSome(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// In a cross build the tool runs through the emulator that runs the tests:
// TAVROLEN_TOOL_EMULATOR holds its words, separated by spaces.
std::vector<std::string> ThroughEmulator(const std::vector<std::string>& argv) {
    std::vector<std::string> words;
#ifdef TAVROLEN_TOOL_EMULATOR
    const std::string emulator = TAVROLEN_TOOL_EMULATOR;
    std::size_t start = 0;
    while (start < emulator.size()) {
        std::size_t end = emulator.find(' ', start);
        if (end == std::string::npos)
            end = emulator.size();
        // Skips the empty words that repeated spaces give: in "a  b" the second search starts at 2
        // and finds the space at 2, so only "a" and "b" are kept.
        if (end > start)
            words.push_back(emulator.substr(start, end - start));
        start = end + 1;
    }
#endif
    words.insert(words.end(), argv.begin(), argv.end());
    return words;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& toolArgv, const ChildSetup& setup) {
    const std::vector<std::string> argv = ThroughEmulator(toolArgv);
    // A child that exits before reading its input must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        throw std::runtime_error("pipe");
    const bool inputPipe = !setup.closedInput && setup.inputPath.empty();
    const bool outputPipe = setup.outputPath.empty();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (setup.closedInput) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else if (!inputPipe) {
        posix_spawn_file_actions_addopen(&actions, 0, setup.inputPath.c_str(), O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    }
    if (outputPipe) {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
        // There is no O_CREAT, so the output file must already exist.
        posix_spawn_file_actions_addopen(&actions, 1, setup.outputPath.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The flag belongs to the open pipe end, which dup2 shares, so the child's descriptors 0 and 1
    // get it too.
    if (setup.nonBlocking) {
        // On the child's ends only: the test's own ends stay blocking.
        for (int fd : {in[0], out[1]})
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // Actions run in the child in the order they were added, so these closes must follow the dup2
    // calls. A child that kept in[1] would hold its own input open and never see end of file.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.push_back(*variable);
    for (const std::string& variable : setup.environment)
        environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, so without this the child would inherit the
    // SIG_IGN set above for SIGPIPE.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int rc =
        posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    if (!inputPipe)
        CloseFd(in_);
    if (!outputPipe)
        CloseFd(out_);
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

ChildProcess::~ChildProcess() {
    CloseFd(in_);
    CloseFd(out_);
    CloseFd(err_);
    // The check also protects the test: kill with -1 would signal every process it is allowed to
    // signal.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::Write(std::string_view text) {
    while (!text.empty() && in_ >= 0) {
        const ssize_t n = write(in_, text.data(), text.size());
        if (n <= 0)
            return false;  // the child closed its input
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return in_ >= 0;
}

void ChildProcess::CloseOutput() {
    CloseFd(out_);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    std::size_t newline;
    while ((newline = pendingOut_.find('\n')) == std::string::npos) {
        // The timeout starts anew with each poll, so a child that sends a line in pieces can hold
        // the call longer than timeoutMs.
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0 || !ReadSome(out_, pendingOut_)) {
            return std::exchange(pendingOut_, {});
        }
    }
    std::string line = pendingOut_.substr(0, newline + 1);
    pendingOut_.erase(0, newline + 1);
    return line;
}

ProcessResult ChildProcess::Finish() {
    CloseFd(in_);
    ProcessResult result;
    result.out = std::exchange(pendingOut_, {});
    // Drain both pipes together so neither can fill up and block the child.
    while (out_ >= 0 || err_ >= 0) {
        // poll skips a negative descriptor and leaves its revents at 0, so a closed stream needs
        // no case of its own. A hang-up sets revents as well, and the read then finds the end of
        // file.
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            break;
        if (fds[0].revents != 0 && !ReadSome(out_, result.out))
            CloseFd(out_);
        if (fds[1].revents != 0 && !ReadSome(err_, result.err))
            CloseFd(err_);
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tavrolen::cli::test
