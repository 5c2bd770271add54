#pragma once

// What the checked calculation core gives for the window's controls as they
// are: the oracle the random test holds every run of the window to.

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
    QStringList lines;             // none after a refusal: the window empties its box
    std::optional<QString> error;  // as the error box shows it
    QString refusedControl;        // the object name of the refused field's control
};

// A checked run of the core on `values`, starting from the report `before`.
ExpectedRun RunCore(FormValues values, const QStringList& before);

}  // namespace tavrolen::random_test
