#pragma once

// The report of one calculation run: an ordered list of text lines. A run
// empties it once and then only appends, so a run that fails keeps the lines
// written before the failure. The window shows the lines in its report box;
// the headless tool keeps them in a ReportBuffer.

#include <string>
#include <string_view>
#include <vector>

#include "calc/extended.h"

namespace tavrolen {

// One line of the report, UTF-8: "label: number unit", or "" between blocks.
using ReportLine = std::string;

// Where a run writes its lines.
class Report {
  public:
    virtual ~Report() = default;
    virtual void Clear() = 0;
    virtual void Append(ReportLine line) = 0;
    // Appends the line label + number + unit. A report that copies the line
    // elsewhere anyway (the batch tool's JSON) takes the parts as they are,
    // without a string of its own per line.
    virtual void AppendParts(std::string_view label, std::string_view number,
                             std::string_view unit);
};

// A report kept in memory.
class ReportBuffer final : public Report {
  public:
    void Clear() override { lines_.clear(); }
    void Append(ReportLine line) override { lines_.push_back(std::move(line)); }
    const std::vector<ReportLine>& lines() const { return lines_; }

  private:
    std::vector<ReportLine> lines_;
};

// Appends label + FormatNumber(value) + unit, e.g.
// ("Площадь стен: ", 90, " м2") -> "Площадь стен: 90 м2".
void AppendReportLine(Report& report, std::string_view label, const Extended& value,
                      std::string_view unit);

// Appends label + FormatNumber(RoundToPlaces(value, places)) + unit, e.g.
// ("Общий вес: ", 12616.5284, 3, " кг") -> "Общий вес: 12616.528 кг".
// Throws FloatError where RoundToPlaces does, before anything is appended.
void AppendRoundedLine(Report& report, std::string_view label, double value, int places,
                       std::string_view unit);

// Appends the empty line that separates the blocks of the report.
void AppendReportLine(Report& report);

}  // namespace tavrolen
