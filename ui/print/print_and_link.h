#pragma once

// What "Печать" and the site label do: the report goes to the default
// printer as one job titled "Расчет", and the label opens the maker's page
// with a query that names the program and its version.

#include <optional>
#include <string>
#include <string_view>

#include <QUrl>

namespace tavrolen {

inline constexpr char kPrintJobTitle[] = "Расчет";

inline constexpr std::string_view kSiteLinkQuery =
    "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=";

// The site label's link: the site address, the query and the version text as
// it is, unescaped.
//   ("https://tavrolen.example/", "1.0.0.1")
//     ->
//     "https://tavrolen.example/?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1"
//   ("https://tavrolen.example/", "") -> "...&utm_term="
std::string SiteLink(std::string_view site, std::string_view version);

// The link as an address for the browser; none unless it is an http or https
// address with a host, since the site address is a build setting.
//   "https://tavrolen.example/?a=1" -> that address
//   "file:///etc/passwd", "javascript:x", "tavrolen.example", "" -> none
std::optional<QUrl> BrowserLink(std::string_view link);

}  // namespace tavrolen
