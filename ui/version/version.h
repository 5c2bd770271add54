#pragma once

// The version text of the program, read from the version record that is
// linked into it (release_record.h). The text is "1.0.0.1" for this release
// and empty when the record, its translation or both of its version strings
// are missing.

#include <cstdint>
#include <span>
#include <string>

namespace tavrolen {

// The version text of the running program, read from its record each time.
std::string ReadVersionText();

// The version text of a record: the first translation pair names the string
// table (language, then code page, as 8 upper-case hex digits: "041904E3");
// its "FileVersion", else its "ProductName", else the empty text.
std::string VersionTextFromRecord(std::span<const std::uint8_t> record);

}  // namespace tavrolen
