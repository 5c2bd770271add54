#include "cli/json_report.h"

#include <nlohmann/json.hpp>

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
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tavrolen::cli
