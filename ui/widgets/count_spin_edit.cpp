#include "ui/widgets/count_spin_edit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "calc/numbers.h"
#include "form/count_rule.h"

namespace tavrolen {

CountSpinEdit::CountSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // Qt's spin boxes take the focus from a wheel turned over them.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent event(this, ShownValue());
        QAccessible::updateAccessibility(&event);
        emit changed();
    });
}

std::int32_t CountSpinEdit::ShownValue() const {
    return ParseCountText(text().toStdString()).value_or(form::kCountMin);
}

std::int32_t CountSpinEdit::Minimum() {
    return form::kCountMin;
}

std::int32_t CountSpinEdit::Maximum() {
    return form::kCountMax;
}

void CountSpinEdit::SetValue(std::int32_t value) {
    setText(QString::number(form::LimitedCount(value)));
}

void CountSpinEdit::setText(const QString& text) {
    lineEdit()->setText(text);
}

void CountSpinEdit::stepBy(int steps) {
    setText(QString::fromStdString(form::SteppedCountText(text().toStdString(), steps)));
    selectAll();
}

QAbstractSpinBox::StepEnabled CountSpinEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    // Reading the value here must not reset the text, so not through Value().
    const auto value = ShownValue();
    StepEnabled enabled = StepNone;
    if (value < form::kCountMax) {
        enabled |= StepUpEnabled;
    }
    if (value > form::kCountMin) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void CountSpinEdit::focusOutEvent(QFocusEvent* event) {
    // A number typed outside the range is held while editing and limited
    // when the user moves on to another control. The focus that leaves with
    // the window (an error box, a list, another program) comes back here:
    // the user then finds the text as typed, the one a message quoted.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        ApplyRange();
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void CountSpinEdit::ApplyRange() {
    if (const auto limited = form::RangeLimitedCountText(text().toStdString())) {
        setText(QString::fromStdString(*limited));
    }
}

void CountSpinEdit::keyPressEvent(QKeyEvent* event) {
    // Only the arrow keys step; the page keys are not a larger step here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void CountSpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // Left to the parents: the panel scrolls.
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

}  // namespace tavrolen
