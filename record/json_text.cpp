#include "record/json_text.h"

#include <array>
#include <nlohmann/json.hpp>

namespace tavrolen::record {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// What a byte starts in UTF-8 that a JSON string may hold as it is.
enum class ByteKind : unsigned char {
    kPlain,      // ASCII from U+0020, not '"' or '\\'
    kLead2,      // C2-DF
    kLead3,      // E1-EC, EE-EF
    kLead3Low,   // E0: the next byte from A0 (no overlong form)
    kLead3High,  // ED: the next byte below A0 (no surrogate)
    kLead4,      // F1-F3
    kLead4Low,   // F0: the next byte from 90 (no overlong form)
    kLead4High,  // F4: the next byte below 90 (nothing above U+10FFFF)
    kStop,       // a control character, '"', '\\', a stray or invalid byte
};

constexpr std::array<ByteKind, 256> MakeByteKinds() {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        ByteKind kind = ByteKind::kStop;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
            kind = ByteKind::kPlain;
        else if (c >= 0xC2 && c <= 0xDF)
            kind = ByteKind::kLead2;
        else if (c == 0xE0)
            kind = ByteKind::kLead3Low;
        else if (c == 0xED)
            kind = ByteKind::kLead3High;
        else if (c >= 0xE1 && c <= 0xEF)
            kind = ByteKind::kLead3;
        else if (c == 0xF0)
            kind = ByteKind::kLead4Low;
        else if (c == 0xF4)
            kind = ByteKind::kLead4High;
        else if (c >= 0xF1 && c <= 0xF3)
            kind = ByteKind::kLead4;
        kinds[static_cast<std::size_t>(c)] = kind;
    }
    return kinds;
}

constexpr std::array<ByteKind, 256> kByteKinds = MakeByteKinds();

}  // namespace

bool IsPlainJsonText(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = p + text.size();
    while (p < end) {
        const ByteKind kind = kByteKinds[*p];
        const auto left = end - p;
        switch (kind) {
            case ByteKind::kPlain:
                ++p;
                continue;
            case ByteKind::kLead2:
                if (left < 2 || !IsContinuation(p[1]))
                    return false;
                p += 2;
                continue;
            case ByteKind::kLead3:
            case ByteKind::kLead3Low:
            case ByteKind::kLead3High:
                if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2]))
                    return false;
                if ((kind == ByteKind::kLead3Low && p[1] < 0xA0) ||
                    (kind == ByteKind::kLead3High && p[1] >= 0xA0))
                    return false;  // overlong, or a surrogate
                p += 3;
                continue;
            case ByteKind::kLead4:
            case ByteKind::kLead4Low:
            case ByteKind::kLead4High:
                if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) ||
                    !IsContinuation(p[3]))
                    return false;
                if ((kind == ByteKind::kLead4Low && p[1] < 0x90) ||
                    (kind == ByteKind::kLead4High && p[1] >= 0x90))
                    return false;  // overlong, or above U+10FFFF
                p += 4;
                continue;
            case ByteKind::kStop:
                return false;
        }
    }
    return true;
}

void AppendJsonString(std::string_view text, std::string& out) {
    if (IsPlainJsonText(text)) {
        // The common case, and the whole report: the serializer would copy
        // the text unchanged between the quotes.
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // ordered_json, as everywhere in record/: one copy of the library's writer.
    out += nlohmann::ordered_json(text).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tavrolen::record
