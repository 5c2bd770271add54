#pragma once

// What the calculation core gives for the window's controls as they are: the
// oracle the random test holds every run of the window to.

#include <optional>

#include <QString>
#include <QStringList>

#include "calc/form_values.h"

class QWidget;

namespace tavrolen::random_test {

struct WindowControls;

// The texts, count texts, check boxes and mesh position a run would read.
FormValues ReadFormValues(QWidget& form, const WindowControls& controls);

struct ExpectedRun {
    QStringList lines;
    std::optional<QString> error;  // as the error box shows it
};

// A run of the core on `values`, starting from the report `before`.
ExpectedRun RunCore(FormValues values, const QStringList& before);

}  // namespace tavrolen::random_test
