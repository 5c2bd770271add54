#pragma once

// Builds version records in the binary layout of a Windows version resource.
//
// A record is a tree of blocks. Each block is, in little-endian order:
//   u16 wLength       bytes of the block with its children, without trailing padding
//   u16 wValueLength  UTF-16 units of a text value, bytes of a binary value
//   u16 wType         1 text, 0 binary
//   UTF-16 key with its terminating zero, padded to a multiple of 4 bytes
//   the value, padded to a multiple of 4 bytes when children follow
//   the children, each starting on a multiple of 4 bytes
// The root block "VS_VERSION_INFO" holds the fixed part (VS_FIXEDFILEINFO) as
// its value, then "StringFileInfo" with one string table per language and code
// page, and "VarFileInfo" with the "Translation" list.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavrolen {

struct VersionBlock {
    std::string key{};                         // UTF-8, stored as UTF-16
    bool text = false;                         // text blocks that only hold children store no value
    std::string text_value{};                  // UTF-8; stored zero-terminated
    std::vector<std::uint8_t> binary_value{};  // when not text
    std::vector<VersionBlock> children{};

    // The first child with this key, or nullptr.
    VersionBlock* Child(const std::string& child_key);
};

// The fixed part. Versions are four numbers, most significant first:
// {1, 0, 0, 1} is stored as the pair 0x00010000, 0x00000001.
struct FixedFileInfo {
    static constexpr std::uint32_t kSignature = 0xFEEF04BD;
    std::uint32_t struct_version = 0x00010000;
    std::array<std::uint16_t, 4> file_version{};
    std::array<std::uint16_t, 4> product_version{};
    std::uint32_t flags_mask = 0x3F;  // every defined flag is meaningful
    std::uint32_t flags = 0;          // not a debug, pre-release or patched build
    std::uint32_t os = 0x00040004;    // 32-bit Windows on NT
    std::uint32_t type = 1;           // an application
    std::uint32_t subtype = 0;
    std::uint64_t date = 0;
};
inline constexpr std::size_t kFixedFileInfoSize = 52;

struct TranslationPair {
    std::uint16_t language;   // e.g. 0x0419 Russian
    std::uint16_t code_page;  // e.g. 1251
};

// The key of the string table for a translation pair: language, then code
// page, as 8 upper-case hex digits. {0x0419, 1251} -> "041904E3".
std::string StringTableKey(TranslationPair pair);

struct StringTable {
    std::string key;  // language and code page in hex, e.g. "041904E3"
    std::vector<std::pair<std::string, std::string>> strings;  // name, value
};

// The 52 bytes of the fixed part.
std::vector<std::uint8_t> FixedFileInfoBytes(const FixedFileInfo& fixed);

// The block tree of a whole record. Without string tables the record has no
// "StringFileInfo"; without translation pairs "Translation" has an empty value.
VersionBlock MakeVersionInfo(const FixedFileInfo& fixed,
                             const std::vector<TranslationPair>& translations,
                             const std::vector<StringTable>& tables);

// The bytes of a block and its children. Throws std::length_error when a
// block does not fit the 16-bit length fields.
std::vector<std::uint8_t> SerializeVersionBlock(const VersionBlock& block);

}  // namespace tavrolen
