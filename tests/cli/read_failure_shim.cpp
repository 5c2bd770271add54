// Preloaded into tavrolen-calc by the tests (Linux): read() on standard
// input fails with EIO once it has been called TAVROLEN_TEST_READ_FAILS_AFTER
// times, as a disk with a bad sector would. A pipe or a file only ever ends,
// so this is the way to make a real read error.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

std::atomic<long long> standardInputReads{0};

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static const auto real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    static const char* const after = std::getenv("TAVROLEN_TEST_READ_FAILS_AFTER");
    if (fd == 0 && after != nullptr && standardInputReads++ >= std::atoll(after)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size);
}
