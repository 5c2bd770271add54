/*
 * Reads standard input and writes standard output through descriptors 0 and 1, with the Windows C
 * runtime and POSIX behind the same small helpers. The two stream classes loop over these helpers,
 * retry interrupted calls, wait when a descriptor is not ready and turn other errors into Russian
 * text. A failed write still reports how many bytes went out, from which the caller works out what
 * to take back. MemorySource serves bytes already in memory through the same interface.
 */
#include "cli/byte_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrolen::cli {
namespace {

#ifdef _WIN32
long long ReadFd(int fd, char* buffer, std::size_t size) {
    // _read takes an unsigned count but returns an int, so a request is capped at 1 GiB; the
    // caller gets a short read.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    return _read(fd, buffer, chunk);
}
long long WriteFd(int fd, const char* bytes, std::size_t size) {
    // The same cap as for reading; the loop in StandardOutputSink::Write sends what is left.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    return _write(fd, bytes, chunk);
}
bool WaitUntilReady(int, bool) {
    return false;  // the C runtime's descriptors never say EAGAIN
}
bool CutBack(int fd, std::size_t bytes) {
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFREG) == 0)
        return false;
    const long long end = _lseeki64(fd, 0, SEEK_CUR);
    if (end < 0 || static_cast<unsigned long long>(end) < bytes)
        return false;
    const long long kept = end - static_cast<long long>(bytes);
    return _chsize_s(fd, kept) == 0 && _lseeki64(fd, kept, SEEK_SET) == kept;
}
#else
long long ReadFd(int fd, char* buffer, std::size_t size) {
    return read(fd, buffer, size);
}
long long WriteFd(int fd, const char* bytes, std::size_t size) {
    return write(fd, bytes, size);
}
// A stream in non-blocking mode says "not yet" with EAGAIN: wait until it
// can be read or written. False (errno set) when even waiting fails.
bool WaitUntilReady(int fd, bool forWriting) {
    pollfd ready{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    for (;;) {
        // A hang-up or an error on the descriptor also ends the wait; the read or write that
        // follows then reports it.
        if (poll(&ready, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}
// Drops the last `bytes` bytes before the current position. Only a regular file can be shortened;
// what went into a pipe or a terminal has already been passed on.
bool CutBack(int fd, std::size_t bytes) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0 || static_cast<unsigned long long>(end) < bytes)
        return false;
    const off_t kept = end - static_cast<off_t>(bytes);
    // Truncating does not move the offset. With the position at 10 and 2 bytes to drop, the file
    // is cut to 8 and the offset set to 8; left at 10, the next write could leave a gap of zero
    // bytes.
    return ftruncate(fd, kept) == 0 && lseek(fd, kept, SEEK_SET) == kept;
}
#endif

bool IsNotYet(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

#if defined(__GLIBC__)
// Whether `text` holds Cyrillic letters (UTF-8 lead bytes 0xD0-0xD3): the C
// library answers in English where it has no Russian, and in the language of
// LANGUAGE when that is set.
bool HasCyrillic(std::string_view text) {
    // Continuation bytes are 0x80 to 0xBF, so in UTF-8 a byte in this range can only be a lead
    // byte.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}
#endif

// The C library's own Russian text for `error`, or empty.
std::string RussianSystemText(int error) {
#if defined(__GLIBC__)
    // Made at the first error, not at start: a run without errors never
    // loads the locale. Never freed: it serves until the process ends.
    static const locale_t russian =
        newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ru_RU.UTF-8", locale_t{});
    // newlocale gives a null locale where the Russian one is not installed; the caller then falls
    // back to the error's number.
    if (russian != locale_t{}) {
        std::string text = strerror_l(error, russian);
        if (HasCyrillic(text))
            return text;
    }
#else
    static_cast<void>(error);
#endif
    return {};
}

// The error's name ("EFBIG"), or elsewhere the C runtime's English text.
std::string SystemErrorName(int error) {
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 32)
    if (const char* name = strerrorname_np(error))
        return name;
#else
    static_cast<void>(error);
#endif
    return {};
#else
    return std::strerror(error);
#endif
}

class StandardInputSource final : public ByteSource {
  public:
    ReadResult Read(char* buffer, std::size_t size) override {
        for (;;) {
            const long long n = ReadFd(0, buffer, size);
            // Zero bytes with an empty error mean the end of the input.
            if (n >= 0)
                return {static_cast<std::size_t>(n), {}};
            // If the waiting itself fails, errno is the one poll left, and the message below names
            // that error.
            if (errno == EINTR || (IsNotYet(errno) && WaitUntilReady(0, false)))
                continue;
            return {0, "не удалось прочитать стандартный ввод: " + SystemErrorText(errno)};
        }
    }
};

class StandardOutputSink final : public ByteSink {
  public:
    WriteResult Write(std::string_view bytes) override {
        WriteResult result;
        while (result.bytes < bytes.size()) {
            const long long n =
                WriteFd(1, bytes.data() + result.bytes, bytes.size() - result.bytes);
            if (n > 0) {
                // A write may accept only part: if 60 of 100 bytes go out, the next round offers
                // the other 40, and if that fails the result holds 60 together with the error.
                result.bytes += static_cast<std::size_t>(n);
            } else if (n < 0 && (errno == EINTR || (IsNotYet(errno) && WaitUntilReady(1, true)))) {
                continue;
            } else {
                // A write that returns 0 sets no errno, so it is reported as a full device;
                // retrying it could loop forever.
                result.error =
                    "не удалось записать вывод: " + SystemErrorText(n < 0 ? errno : ENOSPC);
                break;
            }
        }
        return result;
    }
    bool TakeBack(std::size_t bytes) override { return CutBack(1, bytes); }
};

}  // namespace

// Fixed texts come first, then the C library's Russian one, then the number with a name: on Linux
// with glibc 2.32 or later but no Russian locale, EFBIG gives "системная ошибка 27 (EFBIG)".
std::string SystemErrorText(int error) {
    switch (error) {
        case EIO:
            return "ошибка ввода-вывода";
        case EISDIR:
            return "это папка, а не файл";
        case EBADF:
            return "поток закрыт";
        case ENOSPC:
            return "нет места на устройстве";
        case EPIPE:
            return "получатель закрыл канал";
        case ENOMEM:
            return "недостаточно памяти";
        default:
            break;
    }
    if (std::string text = RussianSystemText(error); !text.empty())
        return text;
    std::string text = "системная ошибка " + std::to_string(error);
    if (const std::string name = SystemErrorName(error); !name.empty())
        text += " (" + name + ")";
    return text;
}

std::unique_ptr<ByteSource> StandardInput() {
    return std::make_unique<StandardInputSource>();
}

std::unique_ptr<ByteSink> StandardOutput() {
    return std::make_unique<StandardOutputSink>();
}

ReadResult MemorySource::Read(char* buffer, std::size_t size) {
    // With 10 bytes left, pieces of 4 and a larger buffer, the calls return 4, 4, 2 and then 0,
    // the end.
    const std::size_t n = std::min({size, pieceSize_, rest_.size()});
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (n > 0)
        std::memcpy(buffer, rest_.data(), n);
    rest_.remove_prefix(n);
    return {n, {}};
}

}  // namespace tavrolen::cli
