#include "cli/byte_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tavrolen::cli {
namespace {

#ifdef _WIN32
long long ReadFd(int fd, char* buffer, std::size_t size) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    return _read(fd, buffer, chunk);
}
long long WriteFd(int fd, const char* bytes, std::size_t size) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    return _write(fd, bytes, chunk);
}
#else
long long ReadFd(int fd, char* buffer, std::size_t size) {
    return read(fd, buffer, size);
}
long long WriteFd(int fd, const char* bytes, std::size_t size) {
    return write(fd, bytes, size);
}
#endif

// The reason in the user's words; the system's own texts are not Russian.
std::string Reason(int error) {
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
            return "системная ошибка " + std::to_string(error);
    }
}

class StandardInputSource final : public ByteSource {
  public:
    ReadResult Read(char* buffer, std::size_t size) override {
        for (;;) {
            const long long n = ReadFd(0, buffer, size);
            if (n >= 0)
                return {static_cast<std::size_t>(n), {}};
            if (errno != EINTR)
                return {0, "не удалось прочитать стандартный ввод: " + Reason(errno)};
        }
    }
};

class StandardOutputSink final : public ByteSink {
  public:
    bool Write(std::string_view bytes, std::string& error) override {
        while (!bytes.empty()) {
            const long long n = WriteFd(1, bytes.data(), bytes.size());
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                error = "не удалось записать вывод: " + Reason(n < 0 ? errno : ENOSPC);
                return false;
            }
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<ByteSource> StandardInput() {
    return std::make_unique<StandardInputSource>();
}

std::unique_ptr<ByteSink> StandardOutput() {
    return std::make_unique<StandardOutputSink>();
}

ReadResult MemorySource::Read(char* buffer, std::size_t size) {
    const std::size_t n = std::min({size, pieceSize_, rest_.size()});
    if (n > 0)
        std::memcpy(buffer, rest_.data(), n);
    rest_.remove_prefix(n);
    return {n, {}};
}

}  // namespace tavrolen::cli
