#pragma once

// --batch: JSON Lines in, one result object per input line out, in order.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "calc/calc_run.h"
#include "cli/byte_streams.h"
#include "cli/line_reader.h"

namespace tavrolen::cli {

struct BatchSummary {
    std::size_t records = 0;         // input lines read, blank and over-long ones included
    std::size_t writtenRecords = 0;  // lines whose results were written whole, in order
    std::size_t rejectedLines = 0;   // lines that were no valid record
    std::size_t refusedRecords = 0;  // records whose input the check refused
    std::size_t failedRuns = 0;      // runs that ended with a floating-point error
    std::string inputError;          // why the input stopped before its end
    std::string outputError;         // why the output failed; the batch stopped there
    bool outOfMemory = false;        // the batch stopped at a record it had no memory for
};

// Reads records until the end of `in`, runs each with the input check on or
// off and writes one line per record to `out`. Output is buffered and written out whenever the
// input has to be waited for, so a caller that feeds one line at a time gets its answer. A line
// over `limits.maxLineBytes` gets an error record and is skipped. The batch stops early when the
// input fails, the output fails or memory runs out; every result computed before that point is
// written first. A result that a failed write cut off is taken back where the output allows it,
// and never counted as written.
BatchSummary RunBatch(ByteSource& in, ByteSink& out, InputCheck check,
                      const LineLimits& limits = {});

// kExitInternal if the output failed or memory ran out, else kExitInputError
// if the input failed, else kExitBadBatchLine if a line was rejected, else
// kExitInputRefused (= kExitFloatError) if a record was refused or a run
// failed, else kExitOk.
int ExitStatus(const BatchSummary& summary);

// What went wrong for standard error, without the program's name, and the
// number of lines whose results were written whole ("...; обработано строк:
// 3"): a caller resumes from the line after them. Empty when the batch ran to
// the end of its input.
std::string StopMessage(const BatchSummary& summary);

// The batch on standard input and output, its stop message to `err`;
// returns the exit status.
int RunStandardBatch(InputCheck check, const LineLimits& limits, std::ostream& err);

}  // namespace tavrolen::cli
