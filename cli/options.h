#pragma once

// The command line of tavrolen-calc: one option per input of the form (its
// raw text, a count's text, a flag or the mesh list position), the output
// modes, --unchecked and --help / --version.

#include <iosfwd>
#include <optional>
#include <string>

#include "calc/form_values.h"
#include "cli/line_reader.h"

namespace tavrolen::cli {

struct CliOptions {
    FormValues values;  // start values of the window, overridden by options
    bool json = false;
    bool batch = false;
    InputCheck check = InputCheck::On;     // --unchecked: Off
    LineLimits lineLimits;                 // --batch: --max-line-bytes
    std::optional<std::string> inputFile;  // --input: the estimate file
};

// Either options to run with, or the exit status to end with when the command
// line asked for help or the version (status 0, text written to `out`;
// kExitInternal when it could not be written) or was not understood (status
// kExitUsage, message written to `err`).
struct CommandLine {
    std::optional<CliOptions> options;
    int exitStatus = 0;
};

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace tavrolen::cli
