#pragma once

// Exit statuses of tavrolen-calc; --help lists them for the user.

namespace tavrolen::cli {

constexpr int kExitOk = 0;
constexpr int kExitFloatError = 1;    // a run ended with a floating-point error
constexpr int kExitInputRefused = 1;  // the input check refused a field: the same status
constexpr int kExitUsage = 2;         // the command line was not understood
constexpr int kExitBadBatchLine = 3;  // --batch: some input line was no record
constexpr int kExitInternal = 4;      // the output could not be written, or out of memory
constexpr int kExitInputError = 5;    // --batch: the input could not be read to its end
constexpr int kExitBadInputFile = 6;  // --input: the file could not be read or is no estimate

}  // namespace tavrolen::cli
