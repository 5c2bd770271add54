#pragma once

// --batch: JSON Lines in, one result object per input line out, in order.

#include <cstddef>
#include <iosfwd>

namespace tavrolen::cli {

struct BatchSummary {
    std::size_t records = 0;        // input lines read, blank ones included
    std::size_t rejectedLines = 0;  // lines that were no valid record
    std::size_t failedRuns = 0;     // runs that ended with a floating-point error
};

// Reads records until the end of `in` and writes one line per record to
// `out`. Output is buffered and flushed whenever the input has nothing more
// waiting, so a caller that feeds one line at a time gets its answer.
BatchSummary RunBatch(std::istream& in, std::ostream& out);

// kExitBadBatchLine if a line was rejected, else kExitFloatError if a run
// failed, else kExitOk.
int ExitStatus(const BatchSummary& summary);

}  // namespace tavrolen::cli
