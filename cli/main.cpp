// tavrolen-calc: the calculation without the window. Reads the inputs from
// options (or JSON Lines with --batch) and prints the report; see --help.

#include <exception>
#include <iostream>
#include <new>

#include "cli/batch.h"
#include "cli/exit_codes.h"
#include "cli/options.h"
#include "cli/single_run.h"
#include "cli/standard_streams.h"

int main(int argc, char** argv) {
    using namespace tavrolen::cli;
    std::ios::sync_with_stdio(false);
    PrepareStandardStreams();
    try {
        CommandLine commandLine = ParseCommandLine(argc, argv, std::cout, std::cerr);
        if (!commandLine.options)
            return commandLine.exitStatus;
        CliOptions& options = *commandLine.options;
        if (options.batch)
            return RunStandardBatch(options.check, options.lineLimits, std::cerr);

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
