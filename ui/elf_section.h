#pragma once

// Reads one named section of an ELF file (32- or 64-bit, either byte order).
// The input may be truncated, corrupt or hostile: every offset and size is
// checked against the file's length before it is used, so a bad file gives
// nothing and never a read outside it or an allocation beyond `max_size`.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolen {

// The first `max_size` bytes (or fewer) of the first section called `name`
// that has contents in the file; nothing when there is none or the input is
// not a well-formed ELF file.
std::optional<std::vector<std::uint8_t>> ReadElfSection(std::istream& file, std::string_view name,
                                                        std::size_t max_size);

std::optional<std::vector<std::uint8_t>> ReadElfSectionFromFile(const std::string& path,
                                                                std::string_view name,
                                                                std::size_t max_size);

}  // namespace tavrolen
