#pragma once

// What the calculation core gives for form values, in Qt's strings, to hold
// the window's report box and error box against.

#include <optional>
#include <string>
#include <utility>

#include <QString>
#include <QStringList>

#include "calc/input_check.h"
#include "tests/common/core_run.h"

namespace tavrolen::test {

struct CoreReport {
    QStringList lines;
    std::optional<QString> error;     // the core's message, before the error box adds its full stop
    std::optional<FieldRef> refused;  // the field a checked run refused
};

// A run of the core on `values`, starting from the report `before`.
inline CoreReport RunCore(FormValues values, const QStringList& before = {}) {
    ReportBuffer report;
    for (const QString& line : before) {
        report.Append(line.toStdString());
    }
    const RunResult run = RunForm(std::move(values), std::move(report));
    CoreReport core;
    for (const std::string& line : run.lines) {
        core.lines << QString::fromStdString(line);
    }
    if (run.error) {
        core.error = QString::fromStdString(*run.error);
    }
    return core;
}

// A checked run of the core on `values`, as the window runs it, starting
// from the report `before`. A refused run leaves no lines: the window
// empties its report box then.
inline CoreReport RunCheckedCore(FormValues values, const QStringList& before = {}) {
    FormValueSource source(values);
    ReportBuffer report;
    for (const QString& line : before) {
        report.Append(line.toStdString());
    }
    CoreReport core;
    try {
        CalcRun(source, report, InputCheck::On);
    } catch (const InputRefused& refused) {
        core.error = QString::fromUtf8(refused.what());
        core.refused = refused.refusal().field;
        return core;
    } catch (const FloatError& error) {
        core.error = QString::fromUtf8(error.what());
    }
    for (const std::string& line : report.lines()) {
        core.lines << QString::fromStdString(line);
    }
    return core;
}

}  // namespace tavrolen::test
