/*
 * Builds report lines from their parts: AppendRoundedLine rounds and passes on to
 * AppendReportLine, which formats the number and calls AppendParts, whose default here joins the
 * three pieces and hands the result to Append.
 */
#include "calc/report.h"

#include "calc/numbers.h"

namespace tavrolen {

void Report::AppendParts(std::string_view label, std::string_view number, std::string_view unit) {
    ReportLine line;
    // One reservation for the whole line.
    line.reserve(label.size() + number.size() + unit.size());
    line.append(label).append(number).append(unit);
    Append(std::move(line));
}

void AppendReportLine(Report& report, std::string_view label, const Extended& value,
                      std::string_view unit) {
    report.AppendParts(label, FormatNumber(value), unit);
}

void AppendRoundedLine(Report& report, std::string_view label, double value, int places,
                       std::string_view unit) {
    AppendReportLine(report, label, RoundToPlaces(value, places), unit);
}

void AppendReportLine(Report& report) {
    report.Append(ReportLine());
}

}  // namespace tavrolen
