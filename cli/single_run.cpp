#include "cli/single_run.h"

#include <optional>
#include <ostream>
#include <string>

#include "calc/calc_run.h"
#include "calc/float_error.h"
#include "calc/report.h"
#include "cli/exit_codes.h"
#include "cli/json_report.h"

namespace tavrolen::cli {

int RunOnce(FormValues& values, bool json, std::ostream& out, std::ostream& err) {
    if (json) {
        std::string text;
        const bool ok = AppendRunAsJson(values, text);
        text += '\n';
        out << text;
        return ok ? kExitOk : kExitFloatError;
    }

    ReportBuffer report;
    FormValueSource source(values);
    std::optional<std::string> error;  // a copy: the exception is gone after the catch
    try {
        CalcRun(source, report);
    } catch (const FloatError& e) {
        error = e.what();
    }
    std::string text;
    for (const ReportLine& line : report.lines()) {
        text += line;
        text += '\n';
    }
    out << text << std::flush;
    if (!error) {
        return kExitOk;
    }
    err << *error << '\n';
    return kExitFloatError;
}

}  // namespace tavrolen::cli
