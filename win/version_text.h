#pragma once

// The version text of the running program, read from the version resource of
// its own file through the system's version library: the first translation
// pair names the string table ("041904E3"); its "FileVersion", else its
// "ProductName", else the empty text. Read again on every call.

#include <string>

namespace tavrolen::win {

// "1.0.0.1" for this release; "" when the file has no readable record.
std::wstring ReadVersionText();

// The same for any file; "" when it has no readable record.
std::wstring ReadVersionTextOf(const std::wstring& path);

}  // namespace tavrolen::win
