// tavrolen-calc: the calculation without the window. Reads the inputs from
// options, an estimate file (--input) or JSON Lines (--batch) and prints the
// report; see --help.

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/exit_codes.h"
#include "cli/input_file.h"
#include "cli/options.h"
#include "cli/single_run.h"
#include "cli/standard_streams.h"
#include "cli/utf8_arguments.h"

#if defined(__GNUC__) && !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

#if defined(__GNUC__) && !defined(_WIN32)
// Runs before every other initialiser of the tool. CLI11's header defines
// validators at namespace scope that allocate; with too little memory for
// them the C++ runtime would end the tool with its own English words before
// main could catch anything. So a first allocation, larger than all of them
// together, is tried here, and its failure ends the tool as main would.
__attribute__((constructor(101))) void CheckMemoryBeforeInitialisers() {
    constexpr std::size_t kInitialisersNeed = 128 * 1024;
    if (void* probe = std::malloc(kInitialisersNeed)) {
        std::free(probe);
        return;
    }
    constexpr char kMessage[] = "tavrolen-calc: недостаточно памяти\n";
    [[maybe_unused]] const auto written = write(2, kMessage, sizeof kMessage - 1);
    _exit(tavrolen::cli::kExitInternal);
}
#endif

// A reader that goes away or a file-size limit must not kill the tool in
// the middle of a record: the write fails instead (EPIPE, EFBIG), and the
// tool ends with its message and status 4.
void IgnoreOutputSignals() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace

// Everything that may allocate runs inside the try, the stream setup too:
// with too little memory the tool still ends with its own message.
int main(int argc, char** argv) {
    using namespace tavrolen::cli;
    IgnoreOutputSignals();
    try {
        std::ios::sync_with_stdio(false);
        PrepareStandardStreams();
        const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
        std::vector<const char*> argumentPointers;
        for (const std::string& argument : arguments) {
            argumentPointers.push_back(argument.c_str());
        }
        CommandLine commandLine = ParseCommandLine(static_cast<int>(argumentPointers.size()),
                                                   argumentPointers.data(), std::cout, std::cerr);
        if (!commandLine.options)
            return commandLine.exitStatus;
        CliOptions& options = *commandLine.options;
        if (options.batch)
            return RunStandardBatch(options.check, options.lineLimits, std::cerr);
        if (options.inputFile) {
            if (const int status = ReadInputFile(*options.inputFile, options.values, std::cerr);
                status != kExitOk)
                return status;
        }

        const int status =
            RunOnce(options.values, options.json, options.check, std::cout, std::cerr);
        if (!std::cout.flush()) {
            std::cerr << "tavrolen-calc: не удалось записать вывод\n";
            return kExitInternal;
        }
        return status;
    } catch (const std::bad_alloc&) {
        std::cerr << "tavrolen-calc: недостаточно памяти\n";
        return kExitInternal;
    } catch (const std::exception& e) {
        std::cerr << "tavrolen-calc: внутренняя ошибка: " << e.what() << '\n';
        return kExitInternal;
    }
}
