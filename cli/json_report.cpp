#include "cli/json_report.h"

#include "calc/calc_run.h"
#include "calc/float_error.h"
#include "calc/report.h"

namespace tavrolen::cli {
namespace {

constexpr std::string_view kLinesOpen = "{\"lines\":[";

// A report that writes each line into the JSON object as it is appended, so
// a batch keeps no list of lines per record.
class JsonLinesReport final : public Report {
  public:
    explicit JsonLinesReport(std::string& out) : out_(out), start_(out.size()) {
        out_ += kLinesOpen;
    }
    void Clear() override {
        out_.resize(start_ + kLinesOpen.size());
        empty_ = true;
    }
    void Append(ReportLine line) override {
        if (!empty_)
            out_ += ',';
        empty_ = false;
        AppendJsonString(line, out_);
    }
    void Close(const char* error) {
        out_ += "],\"error\":";
        if (error == nullptr) {
            out_ += "null";
        } else {
            AppendJsonString(error, out_);
        }
        out_ += '}';
    }

  private:
    std::string& out_;
    std::size_t start_;
    bool empty_ = true;
};

// Length of the valid UTF-8 sequence at the start of `s`, or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0;  // no overlong forms
        if (b0 == 0xED)
            high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

bool AppendRunAsJson(FormValues& values, std::string& out) {
    JsonLinesReport report(out);
    FormValueSource source(values);
    try {
        CalcRun(source, report);
    } catch (const FloatError& e) {
        report.Close(e.what());
        return false;
    }
    report.Close(nullptr);
    return true;
}

void AppendErrorAsJson(std::string_view message, std::string& out) {
    out += kLinesOpen;
    out += "],\"error\":";
    AppendJsonString(message, out);
    out += '}';
}

void AppendJsonString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        // Copy the longest run that needs no escaping in one go.
        std::size_t run = 0;
        while (run < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++run;
            } else if (const std::size_t n = c >= 0x80 ? Utf8SequenceLength(text.substr(run)) : 0;
                       n > 0) {
                run += n;
            } else {
                break;
            }
        }
        out.append(text.substr(0, run));
        text.remove_prefix(run);
        if (text.empty())
            break;

        const unsigned char c = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD: a byte that is not valid UTF-8
        }
    }
    out += '"';
}

}  // namespace tavrolen::cli
