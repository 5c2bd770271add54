#pragma once

// Texts as JSON string literals, for the tool's results and the records.

#include <string>
#include <string_view>

namespace tavrolen::record {

// Appends `text` as a JSON string literal (nlohmann-json's serializer): UTF-8
// passes through unchanged, quotes, backslashes and control characters are
// escaped, and bytes that are not valid UTF-8 become U+FFFD.
void AppendJsonString(std::string_view text, std::string& out);

// True when `text` is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF) without quotes, backslashes or control characters below
// U+0020: text that a JSON string holds as it is, between its quotes.
bool IsPlainJsonText(std::string_view text);

}  // namespace tavrolen::record
