#pragma once

// Raw bytes in and out for --batch. The batch reads standard input and writes
// standard output through these two seams, so it sees every read error and
// every failed write, and tests and benchmarks can feed it from memory.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tavrolen::cli {

struct ReadResult {
    std::size_t bytes = 0;  // 0 with an empty `error`: the input has ended
    std::string error;      // why the input could not be read, for the user
};

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Waits for at least one byte unless the input has ended or failed.
    virtual ReadResult Read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all of `bytes`; false when the output failed (the reason is
    // then in `error`).
    virtual bool Write(std::string_view bytes, std::string& error) = 0;
};

// The process's standard input and output, unbuffered: the batch keeps its
// own buffers.
std::unique_ptr<ByteSource> StandardInput();
std::unique_ptr<ByteSink> StandardOutput();

// Reads from a text in memory, in pieces of at most `pieceSize` bytes.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view text, std::size_t pieceSize = 1 << 16)
        : rest_(text), pieceSize_(pieceSize) {}
    ReadResult Read(char* buffer, std::size_t size) override;

  private:
    std::string_view rest_;
    std::size_t pieceSize_;
};

// Appends everything written to a string.
class StringSink final : public ByteSink {
  public:
    bool Write(std::string_view bytes, std::string&) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

}  // namespace tavrolen::cli
