#pragma once

// Conversion between our narrow text (UTF-8) and the UTF-16 of version records.

#include <string>
#include <string_view>

namespace tavrolen {

// Malformed UTF-8 becomes U+FFFD.
//   "Tavrolen" -> u"Tavrolen"    "Тавролен" -> u"Тавролен"    "\xFF" -> u"\uFFFD"
std::u16string Utf8ToUtf16(std::string_view text);

// An unpaired surrogate becomes U+FFFD.
//   u"1.0.0.1" -> "1.0.0.1"    u"\xD800" -> "\uFFFD" in UTF-8
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace tavrolen
