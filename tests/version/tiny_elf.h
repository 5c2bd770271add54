#pragma once

// Small ELF files made in memory, so that tests can corrupt any field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavrolen::testing {

struct TinyElfSection {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// An ELF file with a header, the sections' contents and a section table of
// a null section, ".shstrtab" (index 1) and `sections` (from index 2).
// `wide` selects 64-bit, `big_endian` the byte order.
std::vector<std::uint8_t> MakeTinyElf(const std::vector<TinyElfSection>& sections, bool wide = true,
                                      bool big_endian = false);

// Field positions of a 64-bit tiny ELF.
inline constexpr std::size_t kShoffAt = 40;
inline constexpr std::size_t kShentsizeAt = 58;
inline constexpr std::size_t kShnumAt = 60;
inline constexpr std::size_t kShstrndxAt = 62;
inline constexpr std::size_t kSectionHeaderSize = 64;
inline constexpr std::size_t kShNameAt = 0;
inline constexpr std::size_t kShTypeAt = 4;
inline constexpr std::size_t kShOffsetAt = 24;
inline constexpr std::size_t kShSizeAt = 32;
inline constexpr std::size_t kShLinkAt = 40;

// Reads and writes little-endian fields of `width` bytes.
std::uint64_t GetLe(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width);
void PutLe(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width,
           std::uint64_t value);

}  // namespace tavrolen::testing
