#include "calc/quoted_text.h"

#include <cstddef>
#include <optional>

namespace tavrolen {
namespace {

constexpr int kMaxCharacters = 30;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

struct CodePoint {
    char32_t value;
    std::size_t length;  // in bytes
};

// The code point whose UTF-8 form starts at text[pos]; none when the bytes
// there are no well-formed sequence (a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<CodePoint> DecodeAt(std::string_view text, std::size_t pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byteAt(pos);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below it the form is overlong
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned byte = byteAt(pos + i);
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

// Characters a message shows by their code point: they show nothing of their
// own, look like a plain space, or act on the characters around them.
bool IsWrittenOut(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x0000, 0x001F},     // C0 controls
        {0x007F, 0x00A0},     // DEL, C1 controls, no-break space
        {0x00AD, 0x00AD},     // soft hyphen
        {0x034F, 0x034F},     // combining grapheme joiner
        {0x0600, 0x0605},     // Arabic number signs
        {0x061C, 0x061C},     // Arabic letter mark
        {0x06DD, 0x06DD},     // end of ayah
        {0x070F, 0x070F},     // Syriac abbreviation mark
        {0x0890, 0x0891},     // Arabic pound and piastre marks above
        {0x08E2, 0x08E2},     // disputed end of ayah
        {0x115F, 0x1160},     // Hangul fillers
        {0x1680, 0x1680},     // Ogham space
        {0x17B4, 0x17B5},     // Khmer inherent vowels
        {0x180B, 0x180F},     // Mongolian variation selectors and vowel separator
        {0x2000, 0x200F},     // spaces, zero-width space and joiners, LRM, RLM
        {0x2028, 0x202F},     // line and paragraph separators, embeddings, overrides
        {0x205F, 0x206F},     // math space, word joiner, invisible operators, isolates
        {0x2800, 0x2800},     // braille blank
        {0x3000, 0x3000},     // ideographic space
        {0x3164, 0x3164},     // Hangul filler
        {0xE000, 0xF8FF},     // private use
        {0xFDD0, 0xFDEF},     // noncharacters
        {0xFE00, 0xFE0F},     // variation selectors
        {0xFEFF, 0xFEFF},     // zero-width no-break space (byte order mark)
        {0xFFA0, 0xFFA0},     // halfwidth Hangul filler
        {0xFFF0, 0xFFFB},     // unassigned ignorables, interlinear annotation
        {0x110BD, 0x110BD},   // Kaithi number sign
        {0x110CD, 0x110CD},   // Kaithi number sign above
        {0x13430, 0x1343F},   // Egyptian hieroglyph format controls
        {0x1BCA0, 0x1BCA3},   // shorthand format controls
        {0x1D173, 0x1D17A},   // musical symbol format controls
        {0xE0000, 0xE0FFF},   // tags, variation selectors supplement
        {0xF0000, 0x10FFFF},  // supplementary private use
    };
    if ((c & 0xFFFE) == 0xFFFE) {
        return true;  // the two noncharacters at the end of every plane
    }
    for (const Range& range : kRanges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// "<U+200B>": upper-case hex, at least four digits.
std::string CodePointText(char32_t c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4) {
        digits.insert(digits.begin(), kHex[c & 0xF]);
    }
    return "<U+" + digits + ">";
}

}  // namespace

std::string QuotedText(std::string_view text) {
    std::string out = "«";
    int characters = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (++characters > kMaxCharacters) {
            out += "…";
            break;
        }
        const std::optional<CodePoint> c = DecodeAt(text, pos);
        if (!c) {
            out += kReplacementCharacter;
            ++pos;
            continue;
        }
        if (IsWrittenOut(c->value)) {
            out += CodePointText(c->value);
        } else {
            out += text.substr(pos, c->length);
        }
        pos += c->length;
    }
    return out + "»";
}

}  // namespace tavrolen
