#include "calc/report.h"

#include "calc/numbers.h"

namespace tavrolen {

void AppendReportLine(Report& report, std::string_view label, const Extended& value,
                      std::string_view unit) {
    ReportLine line;
    const std::string number = FormatNumber(value);
    line.reserve(label.size() + number.size() + unit.size());
    line.append(label).append(number).append(unit);
    report.Append(std::move(line));
}

void AppendReportLine(Report& report) {
    report.Append(ReportLine());
}

}  // namespace tavrolen
