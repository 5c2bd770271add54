#include "cli/json_report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "calc/calc_run.h"
#include "calc/float_error.h"
#include "calc/input_check.h"
#include "calc/report.h"

namespace tavrolen::cli {
namespace {

// True when `text` holds '"', '\\' or a byte below 0x20.
bool HasJsonSpecialByte(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
#ifdef __SSE2__
    // Sixteen bytes at a time: the report's lines are this tool's bulk output.
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    const __m128i belowSpace = _mm_set1_epi8(0x1F);
    auto special16 = [&](const char* at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, belowSpace), bytes);
        const __m128i special = _mm_or_si128(
            control, _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        return _mm_movemask_epi8(special) != 0;
    };
    for (; end - p >= 16; p += 16) {
        if (special16(p))
            return true;
    }
    // The last few bytes as the end of a block that overlaps the one before.
    if (p != end && text.size() >= 16)
        return special16(end - 16);
#endif
    for (; p < end; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || byte == '"' || byte == '\\')
            return true;
    }
    return false;
}

// `{"id":<id>,"lines":[`, or `{"lines":[` without an id.
void OpenObject(std::string_view idJson, std::string& out) {
    out += '{';
    if (!idJson.empty()) {
        out += "\"id\":";
        out += idJson;
        out += ',';
    }
    out += "\"lines\":[";
}

// A report that writes each line into the JSON object as it is appended, so
// a batch keeps no list of lines per record.
class JsonLinesReport final : public Report {
  public:
    JsonLinesReport(std::string_view idJson, std::string& out) : out_(out) {
        OpenObject(idJson, out_);
        linesStart_ = out_.size();
    }
    void Clear() override {
        out_.resize(linesStart_);
        empty_ = true;
    }
    void Append(ReportLine line) override {
        if (!empty_)
            out_ += ',';
        empty_ = false;
        // A report line is the program's own text: a label and a unit written
        // in the source as UTF-8 around a formatted number, never a text from
        // the input. Only the characters JSON escapes need looking for.
        if (HasJsonSpecialByte(line)) {
            AppendJsonString(line, out_);
        } else {
            out_ += '"';
            out_ += line;
            out_ += '"';
        }
    }
    void AppendParts(std::string_view label, std::string_view number,
                     std::string_view unit) override {
        if (!empty_)
            out_ += ',';
        empty_ = false;
        // Written in place and checked there, as Append() checks a line.
        // One resize and three copies: this is the bulk of the output.
        const std::size_t start = out_.size();
        const std::size_t size = label.size() + number.size() + unit.size();
        out_.resize(start + size + 2);
        char* p = out_.data() + start;
        *p++ = '"';
        p = std::copy(label.begin(), label.end(), p);
        p = std::copy(number.begin(), number.end(), p);
        p = std::copy(unit.begin(), unit.end(), p);
        *p = '"';
        if (HasJsonSpecialByte(std::string_view(out_).substr(start + 1, size))) {
            out_.resize(start);
            std::string line;
            line.append(label).append(number).append(unit);
            AppendJsonString(line, out_);
        }
    }
    // `field` is the batch key of a refused field, or empty.
    void Close(const char* error, std::string_view field = {}) {
        out_ += "],\"error\":";
        if (error == nullptr) {
            out_ += "null";
        } else {
            AppendJsonString(error, out_);
        }
        if (!field.empty()) {
            out_ += ",\"field\":\"";
            out_ += field;  // a key of the field table: plain ASCII letters
            out_ += '"';
        }
        out_ += '}';
    }

  private:
    std::string& out_;
    std::size_t linesStart_;
    bool empty_ = true;
};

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

RunOutcome AppendRunAsJson(FormValues& values, InputCheck check, std::string& out,
                           std::string_view idJson) {
    JsonLinesReport report(idJson, out);
    FormValueSource source(values);
    try {
        CalcRun(source, report, check);
    } catch (const FloatError& e) {
        report.Close(e.what());
        return RunOutcome::kFloatError;
    } catch (const InputRefused& e) {
        // A refusal after the area block leaves its lines: they go too.
        report.Clear();
        report.Close(e.what(), FieldRow(e.refusal().field).key);
        return RunOutcome::kRefused;
    }
    report.Close(nullptr);
    return RunOutcome::kReport;
}

void AppendErrorAsJson(std::string_view message, std::string& out, std::string_view idJson) {
    OpenObject(idJson, out);
    out += "],\"error\":";
    AppendJsonString(message, out);
    out += '}';
}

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
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tavrolen::cli
