#pragma once

// The maker's web page: the caption of the site label and the start of the
// link it opens. Set at build time with the CMake cache variable
// TAVROLEN_SITE_ADDRESS.

#include <string_view>

namespace tavrolen {

inline constexpr std::string_view SiteAddress = TAVROLEN_SITE_ADDRESS;

}  // namespace tavrolen
