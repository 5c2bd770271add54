#pragma once

// Runs the calculation core on form values and collects its report lines and
// the error it ended with: the one way the core's and the window's tests ask
// the core what a run gives.

#include <optional>
#include <string>
#include <vector>

#include "calc/form_values.h"

namespace tavrolen::test {

struct RunResult {
    std::vector<std::string> lines;
    std::optional<std::string> error;
};

// `report` holds what the report showed before the run.
inline RunResult RunForm(FormValues values, ReportBuffer report = {}) {
    FormValueSource source(values);
    RunResult result;
    try {
        CalcRun(source, report);
    } catch (const FloatError& e) {
        result.error = e.what();
    }
    result.lines = report.lines();
    return result;
}

// The window's start values with a few fields changed.
struct Field {
    TextField field;
    const char* text;
};
inline FormValues With(std::initializer_list<Field> fields) {
    FormValues values;
    for (const Field& f : fields) {
        values.text(f.field) = f.text;
    }
    return values;
}

}  // namespace tavrolen::test
