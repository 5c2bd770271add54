#pragma once

// The version text of the program, read from the version record that the
// executable carries in its own ELF section (see tavrolen_add_version_record
// in ui/version.cmake). The text is "1.0.0.1" for this release and empty when
// the record, its translation or both of its version strings are missing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrolen {

// The ELF section that holds the version record.
inline constexpr std::string_view kVersionSectionName = ".tavrolen_version";

// The version text of the running executable, read from its file each time.
std::string ReadVersionText();

// The version text of the executable at `path`; empty for any file that is
// missing, unreadable, not ELF or without a readable record.
std::string ReadVersionTextFromFile(const std::string& path);

// The version text of a record: the first translation pair names the string
// table (language, then code page, as 8 upper-case hex digits: "041904E3");
// its "FileVersion", else its "ProductName", else the empty text.
std::string VersionTextFromRecord(std::span<const std::uint8_t> record);

}  // namespace tavrolen
