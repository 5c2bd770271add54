/*
 * Walks a version record as a tree of nested blocks to find the value at a path. QueryVersionValue
 * parses the root, then has FindChild pick one child for each path component, and FindChild runs
 * ParseBlock over the siblings in turn. ParseBlock does the bounds checks and clamping that the
 * others rely on. Values are views into the caller's record, so its bytes must outlive them.
 */
#include "ui/version/version_query.h"

#include <algorithm>
#include <cstddef>

#include "ui/version/utf16.h"

namespace tavrolen {
namespace {

constexpr std::size_t kHeaderSize = 6;

// Rounds up: 5 gives 8, and 8 stays 8.
std::size_t AlignTo4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The caller must make sure that at + 1 lies inside `bytes`.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// One parsed block; offsets are within the record.
struct Block {
    std::u16string key;
    VersionValue value;
    std::size_t children_begin = 0;
    std::size_t end = 0;
};

// Parses the block at `begin`, which must end by `limit`.
std::optional<Block> ParseBlock(std::span<const std::uint8_t> record, std::size_t begin,
                                std::size_t limit) {
    // Needs begin <= limit, or the unsigned subtraction wraps; FindChild's loop test ensures it
    // for children.
    if (limit - begin < kHeaderSize) {
        return std::nullopt;
    }
    const std::size_t length = ReadU16(record, begin);
    if (length < kHeaderSize || length > limit - begin) {
        return std::nullopt;
    }
    Block block;
    block.end = begin + length;
    const std::size_t value_units = ReadU16(record, begin + 2);
    block.value.text = ReadU16(record, begin + 4) == 1;

    std::size_t at = begin + kHeaderSize;
    for (;;) {
        if (block.end - at < 2) {
            return std::nullopt;  // the key has no terminating zero
        }
        const std::uint16_t unit = ReadU16(record, at);
        at += 2;
        if (unit == 0) {
            break;
        }
        block.key += static_cast<char16_t>(unit);
    }

    // Padding can reach past a block that ends off a 4-byte boundary; clamping keeps the start
    // within the block, so the subtraction below cannot wrap.
    const std::size_t value_begin = std::min(AlignTo4(at), block.end);
    const std::size_t value_size = block.value.text ? value_units * 2 : value_units;
    const std::size_t value_end = value_begin + std::min(value_size, block.end - value_begin);
    block.value.bytes = record.subspan(value_begin, value_end - value_begin);
    block.children_begin = std::min(AlignTo4(value_end), block.end);
    return block;
}

bool KeyEquals(std::u16string_view key, std::u16string_view name) {
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; };
    return std::equal(key.begin(), key.end(), name.begin(), name.end(),
                      [&](char16_t a, char16_t b) { return fold(a) == fold(b); });
}

std::optional<Block> FindChild(std::span<const std::uint8_t> record, const Block& parent,
                               std::u16string_view name) {
    std::size_t at = parent.children_begin;
    while (at < parent.end) {
        std::optional<Block> child = ParseBlock(record, at, parent.end);
        if (!child) {
            return std::nullopt;
        }
        if (KeyEquals(child->key, name)) {
            return child;
        }
        // The aligned offset may pass parent.end when the last child ends unaligned; the loop test
        // then ends the search.
        at = AlignTo4(child->end);  // always moves on: a block is at least a header long
    }
    return std::nullopt;
}

}  // namespace

std::optional<VersionValue> QueryVersionValue(std::span<const std::uint8_t> record,
                                              std::string_view path) {
    std::optional<Block> block = ParseBlock(record, 0, record.size());
    if (!block || !KeyEquals(block->key, u"VS_VERSION_INFO")) {
        return std::nullopt;
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // A leading backslash yields an empty first name, so "\VarFileInfo\Translation" descends
        // two levels and "\" alone stays at the root.
        if (name.empty()) {
            continue;
        }
        block = FindChild(record, *block, Utf8ToUtf16(name));
        if (!block) {
            return std::nullopt;
        }
    }
    return block->value;
}

std::string VersionValueText(const VersionValue& value) {
    std::u16string units;
    // Testing at + 1 skips an odd last byte and, unlike size() - 1, cannot wrap for an empty
    // value.
    for (std::size_t at = 0; at + 1 < value.bytes.size(); at += 2) {
        const auto unit = static_cast<char16_t>(value.bytes[at] | (value.bytes[at + 1] << 8));
        if (unit == 0) {
            break;
        }
        units += unit;
    }
    return Utf16ToUtf8(units);
}

}  // namespace tavrolen
