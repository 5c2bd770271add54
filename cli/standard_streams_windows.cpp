#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include "cli/standard_streams.h"

namespace tavrolen::cli {
namespace {

// The length of `bytes` without an incomplete UTF-8 character at its end.
std::size_t CompleteUtf8Length(const char* bytes, std::size_t size) {
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for its lead
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// Writes UTF-8 text to a console as UTF-16 with WriteConsoleW: the console
// shows it whatever its code page is. A character split between two writes
// waits in the buffer for its remaining bytes.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_, buffer_ + kSize); }

  protected:
    int_type overflow(int_type c) override {
        if (!WriteOut())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return WriteOut() ? 0 : -1; }

  private:
    bool WriteOut() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t complete = CompleteUtf8Length(pbase(), size);
        bool ok = true;
        if (complete > 0) {
            const int length = static_cast<int>(complete);
            const int wideLength = MultiByteToWideChar(CP_UTF8, 0, pbase(), length, nullptr, 0);
            std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, pbase(), length, wide.data(), wideLength);
            for (std::size_t done = 0; ok && done < wide.size();) {
                DWORD written = 0;
                ok = WriteConsoleW(console_, wide.data() + done,
                                   static_cast<DWORD>(wide.size() - done), &written, nullptr) &&
                     written > 0;
                done += written;
            }
        }
        // Keep the bytes of an unfinished character for the next write.
        std::char_traits<char>::move(buffer_, pbase() + complete, size - complete);
        setp(buffer_, buffer_ + kSize);
        pbump(static_cast<int>(size - complete));
        return ok;
    }

    static constexpr std::size_t kSize = 4096;
    HANDLE console_;
    char buffer_[kSize];
};

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

void ToConsoleIfOne(std::ostream& stream, DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    if (IsConsole(handle)) {
        // Never freed: the C++ runtime may still flush the stream at exit,
        // after the objects of this file are gone.
        stream.rdbuf(new ConsoleBuffer(handle));
    }
}

}  // namespace

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ToConsoleIfOne(std::cout, STD_OUTPUT_HANDLE);
    ToConsoleIfOne(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace tavrolen::cli
