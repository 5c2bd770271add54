/*
 * Cuts a byte stream into lines inside one buffer that grows no further than the line limit plus
 * one byte. Next() searches the unread bytes from begin_ to end_ for a newline and calls Fill()
 * while there is none. A line over the limit is dropped at once and sets skipping_, so the
 * following Next() first runs SkipToLineEnd(). Line() is a view into the buffer, so it must be
 * used before Next() is called again.
 */
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tavrolen::cli {
namespace {

constexpr std::size_t kReadSize = 1 << 16;

}  // namespace

LineReader::LineReader(ByteSource& source, LineLimits limits, std::function<bool()> beforeWait)
    : source_(source),
      limits_(limits),
      beforeWait_(std::move(beforeWait)),
      buffer_(
          static_cast<std::size_t>(std::min<std::uint64_t>(kReadSize, limits.maxLineBytes + 1))) {}

LineReader::Status LineReader::Next() {
    // An error is final: every later call reports it again without reading.
    if (!error_.empty())
        return Status::kError;
    if (stopped_)
        return Status::kEnd;
    if (skipping_ && !SkipToLineEnd())
        return error_.empty() ? Status::kEnd : Status::kError;
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        // Starts after the bytes already searched, so a line that arrives in many small reads is
        // not scanned from its start each time.
        if (const void* newline = std::memchr(start + searched_, '\n', available - searched_)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            line_ = {start, length};
            begin_ += length + 1;
            searched_ = 0;
            return length > limits_.maxLineBytes ? Status::kTooLong : Status::kLine;
        }
        searched_ = available;
        // With a limit of 10, eleven bytes without a newline are too long, while ten bytes may
        // still be followed by their newline.
        if (available > limits_.maxLineBytes) {
            // Over the limit with no end in sight: drop what is held and
            // pass over the rest of the line on the next call.
            skipping_ = true;
            skipped_ = available;
            begin_ = end_ = searched_ = 0;
            line_ = {};
            return Status::kTooLong;
        }
        if (ended_) {
            if (available == 0)
                return Status::kEnd;
            line_ = {start, available};  // the last line needs no newline
            begin_ = end_;
            searched_ = 0;
            return Status::kLine;
        }
        // At the end of the input Fill() also returns false, but neither test below holds; the
        // loop goes round and the `ended_` branch hands out the bytes left.
        if (!Fill()) {
            if (!error_.empty())
                return Status::kError;
            if (stopped_)
                return Status::kEnd;
        }
    }
}

bool LineReader::Fill() {
    // Moves the unread bytes to the front to make room behind them; this overwrites what the last
    // Line() pointed at.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // With the default limit the size doubles from 65536 to 1048576, then stops at 1048577.
    if (end_ == buffer_.size()) {
        // Room for one byte over the limit, so an over-long line shows.
        const std::uint64_t wanted =
            std::min<std::uint64_t>(std::uint64_t{buffer_.size()} * 2, limits_.maxLineBytes + 1);
        buffer_.resize(static_cast<std::size_t>(std::max<std::uint64_t>(wanted, buffer_.size())));
    }
    // Runs before the read, which may block. A false drops a partly read line too, since Next()
    // then returns kEnd.
    if (beforeWait_ && !beforeWait_()) {
        stopped_ = true;
        return false;
    }
    ReadResult result = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (!result.error.empty()) {
        error_ = std::move(result.error);
        return false;
    }
    if (result.bytes == 0) {
        ended_ = true;
        return false;
    }
    end_ += result.bytes;
    return true;
}

bool LineReader::SkipToLineEnd() {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        if (const void* newline = std::memchr(start, '\n', end_ - begin_)) {
            begin_ += static_cast<std::size_t>(static_cast<const char*>(newline) - start) + 1;
            skipping_ = false;
            return true;
        }
        skipped_ += end_ - begin_;
        begin_ = end_ = 0;
        // skipped_ starts above maxLineBytes, so the subtraction cannot wrap. With limits of 10
        // and 20, the error comes once more than 30 bytes have passed without a newline.
        if (skipped_ - limits_.maxLineBytes > limits_.maxSkipBytes) {
            error_ = "строка длиннее " +
                     std::to_string(limits_.maxLineBytes + limits_.maxSkipBytes) +
                     " байт без конца строки, чтение прервано";
            return false;
        }
        if (ended_ || !Fill()) {
            skipping_ = false;
            return false;  // ended, stopped or failed: Next() tells which
        }
    }
}

}  // namespace tavrolen::cli
