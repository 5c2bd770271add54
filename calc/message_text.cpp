/*
 * Rewrites FormatNumber's text in place, so a text without a point, such as "INF", passes
 * unchanged.
 */
#include "calc/message_text.h"

#include "calc/numbers.h"

namespace tavrolen {

std::string DecimalCommaText(const Extended& value) {
    std::string text = FormatNumber(value);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace tavrolen
