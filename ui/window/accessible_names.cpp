#include "ui/window/accessible_names.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>

namespace tavrolen {

namespace {

struct Control {
    QWidget* widget;
    QString caption;
    QString section;
    QString unit;
};

bool IsInput(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        // The line edit of a count field is named through the field.
        return qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()) == nullptr;
    }
    return qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QCheckBox*>(&widget) != nullptr;
}

QString Caption(const QWidget& widget, const QList<QLabel*>& labels) {
    for (const QLabel* label : labels) {
        if (label->buddy() == &widget) {
            return label->text();
        }
    }
    if (!widget.accessibleName().isEmpty()) {
        return widget.accessibleName();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        return box->text();
    }
    return {};
}

// The label that stands right of the control in its row and belongs to no
// control: the unit.
QString Unit(const QWidget& widget, const QList<QLabel*>& labels) {
    const QRect row = widget.geometry();
    for (const QLabel* label : labels) {
        const QRect place = label->geometry();
        if (label->parentWidget() == widget.parentWidget() && label->buddy() == nullptr &&
            place.left() > row.right() && place.top() <= row.bottom() &&
            place.bottom() >= row.top()) {
            return label->text();
        }
    }
    return {};
}

QString Section(const QWidget& widget) {
    for (const QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            return group->title();
        }
    }
    return {};
}

}  // namespace

void NameInputControls(QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    QList<Control> controls;
    QHash<QString, int> timesPerCaption;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!IsInput(*widget)) {
            continue;
        }
        // A check box shares its row with the total-area field and its unit.
        const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
        Control control{widget, Caption(*widget, labels), Section(*widget),
                        checkBox ? QString() : Unit(*widget, labels)};
        ++timesPerCaption[control.caption];
        controls << control;
    }
    for (const Control& control : controls) {
        QString name = control.caption;
        if (timesPerCaption.value(control.caption) > 1 && !control.section.isEmpty()) {
            name += QStringLiteral(" — ") + control.section;
        }
        if (!control.unit.isEmpty()) {
            name += QStringLiteral(", ") + control.unit;
        }
        control.widget->setAccessibleName(name);
    }
}

}  // namespace tavrolen
