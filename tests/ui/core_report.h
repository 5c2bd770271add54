#pragma once

// What the calculation core gives for form values, in Qt's strings, to hold
// the window's report box and error box against.

#include <optional>
#include <string>
#include <utility>

#include <QString>
#include <QStringList>

#include "tests/common/core_run.h"

namespace tavrolen::test {

struct CoreReport {
    QStringList lines;
    std::optional<QString> error;  // the core's message, before the error box adds its full stop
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

}  // namespace tavrolen::test
