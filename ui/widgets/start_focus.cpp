#include "ui/widgets/start_focus.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QWidget>

namespace tavrolen {

namespace {

bool IsTabStop(const QWidget& widget, const QWidget& window) {
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled() &&
           !widget.isHidden() && widget.window() == &window && widget.focusProxy() == nullptr;
}

}  // namespace

void FocusFirstTabStop(QWidget& window) {
    for (QWidget* w = window.nextInFocusChain(); w != nullptr && w != &window;
         w = w->nextInFocusChain()) {
        if (!IsTabStop(*w, window)) {
            continue;
        }
        // A line edit inside a count field selects through the field.
        QWidget* control = w;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
            control = spin;
        }
        control->setFocus(Qt::TabFocusReason);
        // Before the window shows, the focus event comes with the window's
        // activation, which selects nothing: select here.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            spin->selectAll();
        }
        return;
    }
}

}  // namespace tavrolen
