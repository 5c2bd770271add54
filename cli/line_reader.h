#pragma once

// Splits the batch input into lines with bounded memory: a line is held only
// up to a limit; a longer one is reported and skipped up to its end without
// being kept, and a skip that finds no line end within a further bound ends
// the input with an error (so an endless stream of bytes without a newline,
// like /dev/zero, ends by itself).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_streams.h"

namespace tavrolen::cli {

struct LineLimits {
    std::uint64_t maxLineBytes = 1 << 20;                 // a longer line is skipped
    std::uint64_t maxSkipBytes = std::uint64_t{1} << 30;  // then an input error
};

class LineReader {
  public:
    enum class Status {
        kLine,     // `Line()` holds the next line, without its '\n'
        kTooLong,  // a line over the limit; it is skipped on the next call
        kEnd,      // the input has ended
        kError,    // the input failed; `Error()` says why
    };

    // `beforeWait` runs before every read that may wait for the input, so
    // the caller can pass on its answers to a caller that feeds one line at
    // a time; when it returns false the reader stops as if the input ended.
    LineReader(ByteSource& source, LineLimits limits, std::function<bool()> beforeWait);

    Status Next();
    std::string_view Line() const { return line_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fill();           // reads more after the kept bytes; false at end or error
    bool SkipToLineEnd();  // false when the input ended or failed first

    ByteSource& source_;
    LineLimits limits_;
    std::function<bool()> beforeWait_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;  // unread bytes
    std::size_t searched_ = 0;         // bytes after begin_ known to hold no '\n'
    bool ended_ = false;
    bool stopped_ = false;  // by `beforeWait`
    bool skipping_ = false;
    std::uint64_t skipped_ = 0;  // bytes of the over-long line passed over
    std::string_view line_;
    std::string error_;
};

}  // namespace tavrolen::cli
