#include "win/version_text.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace tavrolen::win {

namespace {

// The string at `key` of `record`, or nothing.
bool QueryString(std::vector<std::uint8_t>& record, const std::wstring& key, std::wstring& text) {
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(record.data(), key.c_str(), &value, &size) || value == nullptr) {
        return false;
    }
    // The size counts characters and may include the terminating zero; the
    // text ends at the first zero either way.
    const auto* chars = static_cast<const wchar_t*>(value);
    std::size_t length = 0;
    while (length < size && chars[length] != L'\0') {
        ++length;
    }
    text.assign(chars, length);
    return true;
}

}  // namespace

std::wstring ReadVersionTextOf(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<std::uint8_t> record(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, record.data())) {
        return {};
    }
    void* pairs = nullptr;
    UINT pairsSize = 0;
    if (!VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &pairs, &pairsSize) ||
        pairs == nullptr || pairsSize < 4) {
        return {};
    }
    const auto* first = static_cast<const std::uint16_t*>(pairs);
    wchar_t key[9];
    std::swprintf(key, 9, L"%04X%04X", unsigned{first[0]}, unsigned{first[1]});
    const std::wstring table = std::wstring(L"\\StringFileInfo\\") + key + L"\\";

    std::wstring text;
    QueryString(record, table + L"ProductName", text);
    QueryString(record, table + L"FileVersion", text);
    return text;
}

std::wstring ReadVersionText() {
    // A path of any length: the buffer grows until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= 32768) {
            return {};
        }
        path.resize(path.size() * 2);
    }
    return ReadVersionTextOf(path);
}

}  // namespace tavrolen::win
