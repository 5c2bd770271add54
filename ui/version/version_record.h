#pragma once

// Builds version records in the binary layout of a Windows version resource.
// Everything here also runs at compile time, which is how the program's own
// record becomes a constant (release_record.cpp).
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
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/version/utf16.h"

namespace tavrolen {

struct VersionBlock {
    std::string key{};                         // UTF-8, stored as UTF-16
    bool text = false;                         // text blocks that only hold children store no value
    std::string text_value{};                  // UTF-8; stored zero-terminated
    std::vector<std::uint8_t> binary_value{};  // when not text
    std::vector<VersionBlock> children{};

    // The first child with this key, or nullptr.
    constexpr VersionBlock* Child(const std::string& child_key) {
        for (VersionBlock& child : children) {
            if (child.key == child_key) {
                return &child;
            }
        }
        return nullptr;
    }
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

struct StringTable {
    std::string key;  // language and code page in hex, e.g. "041904E3"
    std::vector<std::pair<std::string, std::string>> strings;  // name, value
};

namespace record_detail {

constexpr void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
    if (value > 0xFFFF) {
        throw std::length_error("version record block too long");
    }
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

constexpr void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

constexpr void AppendUtf16z(std::vector<std::uint8_t>& out, const std::string& text) {
    for (char16_t unit : Utf8ToUtf16(text)) {
        AppendU16(out, unit);
    }
    AppendU16(out, 0);
}

constexpr void PadTo4(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) {
        out.push_back(0);
    }
}

constexpr void AppendBlock(std::vector<std::uint8_t>& out, const VersionBlock& block) {
    PadTo4(out);
    const std::size_t start = out.size();
    out.resize(start + 6);
    AppendUtf16z(out, block.key);
    PadTo4(out);

    std::size_t value_length = 0;
    if (block.text && (block.children.empty() || !block.text_value.empty())) {
        const std::size_t before = out.size();
        AppendUtf16z(out, block.text_value);
        value_length = (out.size() - before) / 2;
    } else {
        out.insert(out.end(), block.binary_value.begin(), block.binary_value.end());
        value_length = block.binary_value.size();
    }
    for (const VersionBlock& child : block.children) {
        AppendBlock(out, child);
    }
    PutU16(out, start, out.size() - start);
    PutU16(out, start + 2, value_length);
    PutU16(out, start + 4, block.text ? 1 : 0);
}

// "StringFileInfo", a string table or "VarFileInfo": marked as text, as
// resource compilers do, but without a value of their own.
constexpr VersionBlock Container(const std::string& key) {
    return {.key = key, .text = true};
}

constexpr std::uint32_t HighPair(const std::array<std::uint16_t, 4>& v) {
    return (std::uint32_t{v[0]} << 16) | v[1];
}

constexpr std::uint32_t LowPair(const std::array<std::uint16_t, 4>& v) {
    return (std::uint32_t{v[2]} << 16) | v[3];
}

}  // namespace record_detail

// The key of the string table for a translation pair: language, then code
// page, as 8 upper-case hex digits. {0x0419, 1251} -> "041904E3".
constexpr std::string StringTableKey(TranslationPair pair) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const std::uint32_t value = (std::uint32_t{pair.language} << 16) | pair.code_page;
    std::string key(8, '0');
    for (int i = 0; i < 8; ++i) {
        key[7 - i] = kDigits[(value >> (4 * i)) & 0xF];
    }
    return key;
}

// The 52 bytes of the fixed part.
constexpr std::vector<std::uint8_t> FixedFileInfoBytes(const FixedFileInfo& fixed) {
    using namespace record_detail;
    std::vector<std::uint8_t> out;
    for (std::uint32_t field :
         {FixedFileInfo::kSignature, fixed.struct_version, HighPair(fixed.file_version),
          LowPair(fixed.file_version), HighPair(fixed.product_version),
          LowPair(fixed.product_version), fixed.flags_mask, fixed.flags, fixed.os, fixed.type,
          fixed.subtype, static_cast<std::uint32_t>(fixed.date >> 32),
          static_cast<std::uint32_t>(fixed.date & 0xFFFFFFFF)}) {
        AppendU32(out, field);
    }
    return out;
}

// The block tree of a whole record. Without string tables the record has no
// "StringFileInfo"; without translation pairs "Translation" has an empty value.
constexpr VersionBlock MakeVersionInfo(const FixedFileInfo& fixed,
                                       const std::vector<TranslationPair>& translations,
                                       const std::vector<StringTable>& tables) {
    using namespace record_detail;
    VersionBlock root{.key = "VS_VERSION_INFO", .binary_value = FixedFileInfoBytes(fixed)};

    if (!tables.empty()) {
        VersionBlock string_info = Container("StringFileInfo");
        for (const StringTable& table : tables) {
            VersionBlock table_block = Container(table.key);
            for (const auto& [name, value] : table.strings) {
                table_block.children.push_back({.key = name, .text = true, .text_value = value});
            }
            string_info.children.push_back(std::move(table_block));
        }
        root.children.push_back(std::move(string_info));
    }

    VersionBlock translation{.key = "Translation"};
    for (const TranslationPair& pair : translations) {
        AppendU16(translation.binary_value, pair.language);
        AppendU16(translation.binary_value, pair.code_page);
    }
    VersionBlock var_info = Container("VarFileInfo");
    var_info.children.push_back(std::move(translation));
    root.children.push_back(std::move(var_info));
    return root;
}

// The bytes of a block and its children. Throws std::length_error when a
// block does not fit the 16-bit length fields (at compile time: does not
// compile).
constexpr std::vector<std::uint8_t> SerializeVersionBlock(const VersionBlock& block) {
    std::vector<std::uint8_t> out;
    record_detail::AppendBlock(out, block);
    return out;
}

}  // namespace tavrolen
