#pragma once

// Between the core's UTF-8 texts and the UTF-16 texts of the Win32 API.
// Invalid UTF-8 becomes U+FFFD; an unpaired surrogate becomes U+FFFD too.
//   "Длина" <-> L"Длина"

#include <string>
#include <string_view>

namespace tavrolen::win {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tavrolen::win
