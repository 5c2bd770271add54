#pragma once

// The site label's link: the maker's page with a query that names the program
// and its version. Each window checks it and hands it to its platform's
// browser.

#include <string>
#include <string_view>

namespace tavrolen::form {

inline constexpr std::string_view kSiteLinkQuery =
    "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=";

// The site address, the query and the version text as it is, unescaped.
//   ("https://tavrolen.example/", "1.0.0.1")
//     ->
//     "https://tavrolen.example/?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1"
//   ("https://tavrolen.example/", "") -> "...&utm_term="
inline std::string SiteLink(std::string_view site, std::string_view version) {
    std::string link(site);
    link += kSiteLinkQuery;
    link += version;
    return link;
}

}  // namespace tavrolen::form
