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
#include "record/json_text.h"

namespace tavrolen::cli {

using record::AppendJsonString;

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

}  // namespace tavrolen::cli
