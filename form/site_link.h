#pragma once

// The site label: its caption is the maker's page, and its link that page
// with a query that names the program and its version. Every window checks
// the link and hands it to its platform's browser.

#include <string>
#include <string_view>

namespace tavrolen::form {

// The maker's web page, a build setting (the CMake cache variable
// TAVROLEN_SITE_ADDRESS).
inline constexpr std::string_view kSiteAddress = TAVROLEN_SITE_ADDRESS;

// Where the link was followed from (its utm_medium): a window or the page.
inline constexpr std::string_view kWindowMedium = "win";
inline constexpr std::string_view kWebMedium = "web";

// The site address, the query and the version text as it is, unescaped.
//   ("https://tavrolen.example/", "1.0.0.1")
//     ->
//     "https://tavrolen.example/?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1"
//   ("https://tavrolen.example/", "", "web") -> "...&utm_medium=web&...&utm_term="
inline std::string SiteLink(std::string_view site, std::string_view version,
                            std::string_view medium = kWindowMedium) {
    std::string link(site);
    link += "?utm_source=calc&utm_medium=";
    link += medium;
    link += "&utm_campaign=Tavrolen&utm_term=";
    link += version;
    return link;
}

// Whether a link may go to the browser: only an http or https address with a
// host, since the site address is a build setting.
//   "https://tavrolen.example/?a=1", "HTTP://a.example:8080/p" -> true
//   "file:///etc/passwd", "javascript:x", "tavrolen.example", "https:///p",
//   "https://", "" -> false
bool IsBrowserLink(std::string_view link);

}  // namespace tavrolen::form
