#include "cli/batch.h"

#include <istream>
#include <ostream>
#include <string>

#include "calc/form_values.h"
#include "cli/batch_record.h"
#include "cli/exit_codes.h"
#include "cli/json_report.h"

namespace tavrolen::cli {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

void Flush(std::string& buffer, std::ostream& out) {
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.flush();
    buffer.clear();
}

}  // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out) {
    BatchSummary summary;
    // Reused for every record: after the first few lines a record allocates
    // only what the core and the parser need.
    FormValues values;
    std::string line, error, buffer;
    buffer.reserve(2 * kFlushSize);

    while (std::getline(in, line)) {
        ++summary.records;
        if (!ReadBatchRecord(line, values, error)) {
            AppendErrorAsJson(error, buffer);
            ++summary.rejectedLines;
        } else if (!AppendRunAsJson(values, buffer)) {
            ++summary.failedRuns;
        }
        buffer += '\n';
        if (buffer.size() >= kFlushSize || in.rdbuf()->in_avail() <= 0)
            Flush(buffer, out);
    }
    Flush(buffer, out);
    return summary;
}

int ExitStatus(const BatchSummary& summary) {
    if (summary.rejectedLines > 0)
        return kExitBadBatchLine;
    if (summary.failedRuns > 0)
        return kExitFloatError;
    return kExitOk;
}

}  // namespace tavrolen::cli
