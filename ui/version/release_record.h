#pragma once

// The version record of this release, linked into every program that shows
// its version: file and product version from the project version, Russian in
// code page 1251, "ProductVersion" and "CompanyName" from the project's
// settings, every other string empty.

#include <cstdint>
#include <span>

namespace tavrolen {

std::span<const std::uint8_t> ReleaseVersionRecord();

}  // namespace tavrolen
