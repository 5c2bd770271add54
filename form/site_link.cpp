/*
 * Judges a link by its text alone: a scheme prefix matched in any ASCII case, then the one
 * character after it.
 */
#include "form/site_link.h"

#include <array>

namespace tavrolen::form {

namespace {

// `start` must be in lower case, since only the letters of `text` are folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != start[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBrowserLink(std::string_view link) {
    for (const std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (StartsWithIgnoringCase(link, scheme)) {
            // The host: at least one character before the path, query or
            // fragment.
            const std::string_view rest = link.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' &&
                   rest.front() != '#';
        }
    }
    return false;
}

}  // namespace tavrolen::form
