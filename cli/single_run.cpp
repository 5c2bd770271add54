/*
 * Runs the calculation once and derives the exit status from how it ended. JSON mode leaves the
 * run to AppendRunAsJson and maps its outcome; text mode calls CalcRun itself, gathers the lines
 * in a ReportBuffer and tells a refusal from a floating-point error by the exception type. Write
 * failures do not change the status returned here.
 */
#include "cli/single_run.h"

#include <optional>
#include <ostream>
#include <string>

#include "calc/float_error.h"
#include "calc/input_check.h"
#include "calc/report.h"
#include "cli/exit_codes.h"
#include "cli/json_report.h"

namespace tavrolen::cli {

int RunOnce(FormValues& values, bool json, InputCheck check, std::ostream& out, std::ostream& err) {
    if (json) {
        std::string text;
        const RunOutcome outcome = AppendRunAsJson(values, check, text);
        text += '\n';
        out << text;
        switch (outcome) {
            case RunOutcome::kReport:
                return kExitOk;
            case RunOutcome::kRefused:
                return kExitInputRefused;
            case RunOutcome::kFloatError:
                break;
        }
        return kExitFloatError;
    }

    ReportBuffer report;
    FormValueSource source(values);
    std::optional<std::string> error;  // a copy: the exception is gone after the catch
    try {
        CalcRun(source, report, check);
    } catch (const FloatError& e) {
        error = e.what();
    } catch (const InputRefused& e) {
        // No report at all, not even the area lines of a net-area refusal.
        err << "tavrolen-calc: " << e.what() << '\n';
        return kExitInputRefused;
    }
    std::string text;
    for (const ReportLine& line : report.lines()) {
        text += line;
        text += '\n';
    }
    // After a floating-point error the buffer still holds the earlier lines. The flush puts them
    // out before the message goes to `err`.
    out << text << std::flush;
    if (!error) {
        return kExitOk;
    }
    err << *error << '\n';
    return kExitFloatError;
}

}  // namespace tavrolen::cli
