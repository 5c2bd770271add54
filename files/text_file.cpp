/*
 * Reads and writes whole files by UTF-8 path, turning errno codes into Russian reasons thrown as
 * std::runtime_error. ReadSmallFile and WriteFileAtomically do the work and leave the path out of
 * their messages; ReadKeptFile and WriteKeptFile run them inside NamingTheFile, which puts the
 * path in front. A write goes to a temporary file, then to the disk, and only then over the
 * target, so a failure before that last step leaves the old file untouched.
 */
#include "files/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tavrolen::files {
namespace {

namespace fs = std::filesystem;

// The char8_t string makes fs::path take the bytes as UTF-8; a plain char string would be read in
// the ANSI code page on Windows.
fs::path PathOf(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The reason for a failed file operation, in the user's words.
std::string Reason(int error) {
    switch (error) {
        case ENOENT:
            return "файл или папка не найдены";
        case EACCES:
        case EPERM:
            return "нет доступа";
        case EROFS:
            return "диск только для чтения";
        case ENOSPC:
            return "на диске нет места";
        case EFBIG:
            return "файл больше, чем разрешено записать";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "часть пути — не папка";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        default:
            return "ошибка ввода-вывода (код " + std::to_string(error) + ")";
    }
}

[[noreturn]] void Fail(int error) {
    throw std::runtime_error(Reason(error));
}

std::FILE* Open(const fs::path& path, bool write) {
#ifdef _WIN32
    return _wfopen(path.c_str(), write ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), write ? "wb" : "rb");
#endif
}

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Puts `from` in the place of `to`, replacing it in one step.
int Replace(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    // Reason knows errno codes only, so the Windows error is mapped: access denied to EACCES, the
    // rest to EIO.
    return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
#else
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

}  // namespace

std::string ReadSmallFile(std::string_view path, std::size_t maxBytes) {
    const fs::path where = PathOf(path);
    std::error_code error;
    // On Linux fopen opens a folder for reading and only the read itself fails, so a folder is
    // refused up front.
    if (fs::is_directory(where, error)) {
        Fail(EISDIR);
    }
    std::FILE* raw = Open(where, false);
    if (raw == nullptr) {
        Fail(errno);
    }
    const std::unique_ptr<std::FILE, Closer> file(raw);
    std::string text;
    char buffer[16384];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got == 0) {
            break;
        }
        // Tested before the append, so the text never outgrows the limit: with maxBytes 20000,
        // chunks of 16384 and 3616 pass, while 16384 and 3617 throw.
        if (text.size() + got > maxBytes) {
            throw std::runtime_error("файл больше " + std::to_string(maxBytes / 1024) + " КиБ");
        }
        text.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        Fail(errno != 0 ? errno : EIO);
    }
    return text;
}

void WriteFileAtomically(std::string_view path, std::string_view text) {
    const fs::path where = PathOf(path);
    fs::path temporary = where;
    // Beside the target, since a rename cannot cross file systems. "last.json" written by process
    // 4321 goes through "last.json.tmp-4321"; the process id keeps two running programs off the
    // same temporary file.
    temporary += ".tmp-" + std::to_string(ProcessId());
    std::FILE* file = Open(temporary, true);
    if (file == nullptr) {
        Fail(errno);
    }
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    // On the disk before the rename, or a crash could leave an empty file.
#ifdef _WIN32
    if (error == 0 && _commit(_fileno(file)) != 0) {
        error = errno;
    }
#else
    if (error == 0 && fsync(fileno(file)) != 0) {
        error = errno;
    }
#endif
    // Closed even after an error, and before Replace, as Windows does not rename a file the C
    // runtime still holds open. An earlier error is kept as the reason.
    if (std::fclose(file) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (error == 0) {
        error = Replace(temporary, where);
    }
    if (error != 0) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing in place of the real
        // reason.
        fs::remove(temporary, ignored);
        Fail(error);
    }
}

namespace {

// Runs `step`, its failure's reason prefixed with the file's name.
template <typename Step>
auto NamingTheFile(std::string_view path, Step&& step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(path) + ": " + error.what());
    }
}

}  // namespace

std::optional<std::string> ReadKeptFile(std::string_view path, std::size_t maxBytes) {
    std::error_code error;
    if (!fs::exists(PathOf(path), error)) {
        return std::nullopt;  // nothing kept yet
    }
    return NamingTheFile(path, [&] { return ReadSmallFile(path, maxBytes); });
}

void WriteKeptFile(std::string_view path, std::string_view text) {
    NamingTheFile(path, [&] {
        std::error_code error;
        // Folders that exist already make the call return false without an error, so the error is
        // tested and not the result.
        fs::create_directories(PathOf(path).parent_path(), error);
        if (error) {
            Fail(error.value());
        }
        WriteFileAtomically(path, text);
    });
}

}  // namespace tavrolen::files
