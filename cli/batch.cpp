/*
 * Turns each input line into one JSON result line. LineReader supplies the lines, and the results
 * collect in one buffer that a shared flush writes out: the reader gets it as a callback, the loop
 * calls it when the buffer is large, and a last call follows the loop. The summary filled on the
 * way decides the exit status and the stop message.
 */
#include "cli/batch.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <string>

#include "calc/form_values.h"
#include "cli/exit_codes.h"
#include "cli/json_report.h"
#include "record/batch_record.h"

namespace tavrolen::cli {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

BatchSummary RunBatch(ByteSource& in, ByteSink& out, InputCheck check, const LineLimits& limits) {
    BatchSummary summary;
    std::string buffer;               // whole results, each ending in '\n'
    std::size_t bufferedRecords = 0;  // how many
    // False once the output has failed: nothing more is read then.
    auto flush = [&] {
        // After a failure the buffer still holds bytes that were partly written, so a later call
        // must not send them again.
        if (!summary.outputError.empty())
            return false;
        if (buffer.empty())
            return true;
        WriteResult result = out.Write(buffer);
        if (result.error.empty()) {
            summary.writtenRecords += bufferedRecords;
            bufferedRecords = 0;
            buffer.clear();
            return true;
        }
        summary.outputError = std::move(result.error);
        // Count the results that got out whole; take back a torn one.
        const std::string_view written(buffer.data(), result.bytes);
        // If "{a}\n{b}\n{c" got out, 10 bytes, then whole is 8: two bytes are taken back and two
        // records counted.
        const std::size_t whole = written.rfind('\n') + 1;  // 0 without a '\n'
        if (whole < written.size())
            out.TakeBack(written.size() - whole);
        summary.writtenRecords += static_cast<std::size_t>(std::count(
            written.begin(), written.begin() + static_cast<std::ptrdiff_t>(whole), '\n'));
        return false;
    };
    const std::string tooLong =
        "строка длиннее " + std::to_string(limits.maxLineBytes) + " байт, пропущена";

    // Where the record in progress starts in the buffer. It lives outside the try block so that
    // the handler can cut a half-built result off.
    std::size_t recordStart = 0;
    try {
        // Twice the threshold: a result of up to 64 KiB added to a buffer still below the limit
        // fits without reallocating.
        buffer.reserve(2 * kFlushSize);
        LineReader reader(in, limits, flush);
        // Reused for every record: after the first few lines a record
        // allocates only what the core and the parser need.
        FormValues values;
        std::string error, idJson;
        while (summary.outputError.empty()) {
            const LineReader::Status status = reader.Next();
            if (status == LineReader::Status::kEnd)
                break;
            if (status == LineReader::Status::kError) {
                summary.inputError = reader.Error();
                break;
            }
            // Taken after Next, because the reader may have flushed and emptied the buffer
            // meanwhile.
            recordStart = buffer.size();
            if (status == LineReader::Status::kTooLong) {
                AppendErrorAsJson(tooLong, buffer);
                ++summary.rejectedLines;
            } else if (!record::ReadBatchRecord(reader.Line(), values, error, idJson)) {
                AppendErrorAsJson(error, buffer, idJson);
                ++summary.rejectedLines;
            } else {
                switch (AppendRunAsJson(values, check, buffer, idJson)) {
                    case RunOutcome::kReport:
                        break;
                    case RunOutcome::kFloatError:
                        ++summary.failedRuns;
                        break;
                    case RunOutcome::kRefused:
                        ++summary.refusedRecords;
                        break;
                }
            }
            buffer += '\n';
            ++bufferedRecords;
            ++summary.records;
            recordStart = buffer.size();  // whole from here on
            if (buffer.size() >= kFlushSize)
                flush();
        }
    } catch (const std::bad_alloc&) {
        // Keep the whole records before the one that ran out (the buffer may
        // have been written out since the last whole record).
        if (recordStart < buffer.size())
            buffer.resize(recordStart);
        summary.outOfMemory = true;
    }
    // Also reached after an input error or lack of memory, so finished results still get out;
    // after an output error it does nothing.
    flush();
    return summary;
}

int ExitStatus(const BatchSummary& summary) {
    // The first match wins: one rejected line and five refused records give kExitBadBatchLine.
    if (!summary.outputError.empty() || summary.outOfMemory)
        return kExitInternal;
    if (!summary.inputError.empty())
        return kExitInputError;
    if (summary.rejectedLines > 0)
        return kExitBadBatchLine;
    if (summary.refusedRecords > 0)
        return kExitInputRefused;
    if (summary.failedRuns > 0)
        return kExitFloatError;
    return kExitOk;
}

std::string StopMessage(const BatchSummary& summary) {
    // Counts written results, not lines read: a result lost in the buffer has to be computed again
    // on resuming.
    const std::string after = "; обработано строк: " + std::to_string(summary.writtenRecords);
    // Both errors can be set, when the final flush fails after the input did; the output error is
    // then the one told.
    if (!summary.outputError.empty())
        return summary.outputError + after;
    if (summary.outOfMemory)
        return "недостаточно памяти, обработка прервана" + after;
    if (!summary.inputError.empty())
        return summary.inputError + after;
    return {};
}

int RunStandardBatch(InputCheck check, const LineLimits& limits, std::ostream& err) {
    // Both stream objects are temporaries that live until RunBatch has returned.
    const BatchSummary summary = RunBatch(*StandardInput(), *StandardOutput(), check, limits);
    if (const std::string message = StopMessage(summary); !message.empty())
        err << "tavrolen-calc: " << message << '\n';
    return ExitStatus(summary);
}

}  // namespace tavrolen::cli
