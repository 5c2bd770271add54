/*
 * Builds the block tree of a version record and turns such a tree into bytes. MakeVersionInfo puts
 * the fixed part into the root's value and hangs the string and translation blocks below it;
 * SerializeVersionBlock then walks a tree depth first through AppendBlock. The whole walk appends
 * to one byte vector, whose size serves as the current offset, so alignment is counted from the
 * start of that vector.
 */
#include "ui/version_record.h"

#include <stdexcept>

#include "ui/utf16.h"

namespace tavrolen {
namespace {

// Overwrites two bytes that must already exist. A value above 0xFFFF throws, because the casts
// would otherwise drop its high bits: 0x10000 would be stored as 0.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
    if (value > 0xFFFF) {
        throw std::length_error("version record block too long");
    }
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

void AppendUtf16z(std::vector<std::uint8_t>& out, const std::string& text) {
    for (char16_t unit : Utf8ToUtf16(text)) {
        AppendU16(out, unit);
    }
    AppendU16(out, 0);
}

void PadTo4(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) {
        out.push_back(0);
    }
}

void AppendBlock(std::vector<std::uint8_t>& out, const VersionBlock& block) {
    // Padding comes before `start` is taken, so it counts towards the parent's length but not
    // towards this block's or the previous sibling's.
    PadTo4(out);
    const std::size_t start = out.size();
    // The three header fields are reserved here and filled in at the end, once the children's size
    // is known. `start` is an index because the vector may reallocate meanwhile.
    out.resize(start + 6);
    AppendUtf16z(out, block.key);
    PadTo4(out);

    std::size_t value_length = 0;
    // A text leaf with an empty value still stores its terminating zero (length 1), while a text
    // block with children and no text stores nothing.
    if (block.text && (block.children.empty() || !block.text_value.empty())) {
        const std::size_t before = out.size();
        AppendUtf16z(out, block.text_value);
        // Counts UTF-16 units with the terminating zero: "1.0" takes 8 bytes and gives 4.
        value_length = (out.size() - before) / 2;
    } else {
        out.insert(out.end(), block.binary_value.begin(), block.binary_value.end());
        value_length = block.binary_value.size();
    }
    for (const VersionBlock& child : block.children) {
        AppendBlock(out, child);
    }
    // For "Translation" with one pair: 6 header bytes and 24 of key make 30, padded to 32, plus 4
    // of value gives 36.
    PutU16(out, start, out.size() - start);
    PutU16(out, start + 2, value_length);
    PutU16(out, start + 4, block.text ? 1 : 0);
}

// "StringFileInfo", a string table or "VarFileInfo": marked as text, as
// resource compilers do, but without a value of their own.
VersionBlock Container(std::string key) {
    VersionBlock block;
    block.key = std::move(key);
    block.text = true;
    return block;
}

// {1, 2, 3, 4} gives 0x00010002 here and 0x00030004 from LowPair.
std::uint32_t HighPair(const std::array<std::uint16_t, 4>& v) {
    return (std::uint32_t{v[0]} << 16) | v[1];
}

std::uint32_t LowPair(const std::array<std::uint16_t, 4>& v) {
    return (std::uint32_t{v[2]} << 16) | v[3];
}

}  // namespace

// The pointer refers into `children`, so adding or removing children can invalidate it.
VersionBlock* VersionBlock::Child(const std::string& child_key) {
    for (VersionBlock& child : children) {
        if (child.key == child_key) {
            return &child;
        }
    }
    return nullptr;
}

std::string StringTableKey(TranslationPair pair) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::uint32_t value = (std::uint32_t{pair.language} << 16) | pair.code_page;
    std::string key(8, '0');
    // Fills the key from its right end: for 0x041904E3, i = 0 writes '3' to key[7].
    for (int i = 0; i < 8; ++i) {
        key[7 - i] = kDigits[(value >> (4 * i)) & 0xF];
    }
    return key;
}

std::vector<std::uint8_t> FixedFileInfoBytes(const FixedFileInfo& fixed) {
    std::vector<std::uint8_t> out;
    // The order of these calls is the layout: 13 values of 4 bytes make the 52 bytes.
    AppendU32(out, FixedFileInfo::kSignature);
    AppendU32(out, fixed.struct_version);
    AppendU32(out, HighPair(fixed.file_version));
    AppendU32(out, LowPair(fixed.file_version));
    AppendU32(out, HighPair(fixed.product_version));
    AppendU32(out, LowPair(fixed.product_version));
    AppendU32(out, fixed.flags_mask);
    AppendU32(out, fixed.flags);
    AppendU32(out, fixed.os);
    AppendU32(out, fixed.type);
    AppendU32(out, fixed.subtype);
    AppendU32(out, static_cast<std::uint32_t>(fixed.date >> 32));
    AppendU32(out, static_cast<std::uint32_t>(fixed.date & 0xFFFFFFFF));
    return out;
}

VersionBlock MakeVersionInfo(const FixedFileInfo& fixed,
                             const std::vector<TranslationPair>& translations,
                             const std::vector<StringTable>& tables) {
    // `text` stays false, so the value's length is counted in bytes.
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
        // Language goes first: {0x0419, 1251} becomes the bytes 19 04 E3 04.
        AppendU16(translation.binary_value, pair.language);
        AppendU16(translation.binary_value, pair.code_page);
    }
    VersionBlock var_info = Container("VarFileInfo");
    var_info.children.push_back(std::move(translation));
    root.children.push_back(std::move(var_info));
    return root;
}

std::vector<std::uint8_t> SerializeVersionBlock(const VersionBlock& block) {
    std::vector<std::uint8_t> out;
    AppendBlock(out, block);
    return out;
}

}  // namespace tavrolen
