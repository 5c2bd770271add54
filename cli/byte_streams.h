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

struct WriteResult {
    std::size_t bytes = 0;  // the leading bytes that reached the output
    std::string error;      // empty when all of them did, else why not, for the user
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all of `bytes`, waiting for the output as long as it needs;
    // stops at the first failure.
    virtual WriteResult Write(std::string_view bytes) = 0;
    // Takes back the last `bytes` bytes written, where the output allows it
    // (a file is cut back to its earlier end): what a failure cut off in the
    // middle of a record then never shows. False where it does not.
    virtual bool TakeBack(std::size_t bytes) {
        static_cast<void>(bytes);
        return false;
    }
};

// The process's standard input and output, unbuffered: the batch keeps its
// own buffers. A stream in non-blocking mode (as some runtimes hand out
// pipes) is waited for like any other; a file is cut back when a write fails
// part way.
std::unique_ptr<ByteSource> StandardInput();
std::unique_ptr<ByteSink> StandardOutput();

// A system error (an errno value) in the user's words: a few in the tool's
// own, the rest in the system's Russian text where the C library has one,
// else the number and its name.
//   EPIPE -> "получатель закрыл канал"
//   EFBIG -> "Файл слишком велик" (glibc with its Russian messages)
//   EFBIG -> "системная ошибка 27 (EFBIG)" (without them)
std::string SystemErrorText(int error);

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
    WriteResult Write(std::string_view bytes) override {
        text.append(bytes);
        return {bytes.size(), {}};
    }
    std::string text;
};

}  // namespace tavrolen::cli
