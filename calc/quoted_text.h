#pragma once

// A text the user typed, as a message quotes it. The message goes to a
// message box, a terminal or a JSON string, so the quoted text must not
// change how the rest of it reads (a right-to-left override, a line break),
// hide what was refused (a zero-width space after "5" looks like "5"), carry
// bytes that are no UTF-8 or fill the box with a pasted page.

#include <string>
#include <string_view>

namespace tavrolen {

// `text` between « and », cut after 30 characters with "…". A character that
// shows nothing of its own or acts on the text around it is written out as
// its code point in angle brackets, "<U+200B>": control characters (C0, DEL,
// C1), format and bidirectional controls, invisible characters (zero-width
// spaces and joiners, the soft hyphen, variation selectors, fillers), line
// and paragraph separators, every space but U+0020, noncharacters and
// private-use characters. A byte that is not part of well-formed UTF-8
// (overlong forms and surrogates included) becomes U+FFFD, one per byte.
// Each of these counts as one character.
//   "abc" -> "«abc»"                 "1 200" -> "«1 200»"
//   "5\u200B" -> "«5<U+200B>»"       "1\x1B" "2" -> "«1<U+001B>2»"
//   "\u202Eabc" -> "«<U+202E>abc»"   "\u00A08" -> "«<U+00A0>8»"
//   "5\x80\x80" -> "«5\uFFFD\uFFFD»" "\xC0\xB5" -> "«\uFFFD\uFFFD»" (overlong "5")
//   40 × "а" -> "«" + 30 × "а" + "…»"
std::string QuotedText(std::string_view text);

}  // namespace tavrolen
