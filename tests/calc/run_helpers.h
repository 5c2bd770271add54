#pragma once

// Runs a calculation on FormValues and collects the lines and the error.

#include <optional>
#include <string>
#include <vector>

#include "calc/form_values.h"

namespace tavrolen::test {

struct RunResult {
    std::vector<std::string> lines;
    std::optional<std::string> error;
};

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
