#pragma once

// What "Печать" and the site label do: the report goes to the default
// printer as one job (its title: form/form_texts.h), and the label opens the maker's page
// (its link: form/site_link.h) in the browser.

#include <optional>
#include <string>
#include <string_view>

#include <QUrl>

namespace tavrolen {

// The link as an address for the browser; none unless it is an http or https
// address with a host, since the site address is a build setting.
//   "https://tavrolen.example/?a=1" -> that address
//   "file:///etc/passwd", "javascript:x", "tavrolen.example", "" -> none
std::optional<QUrl> BrowserLink(std::string_view link);

}  // namespace tavrolen
