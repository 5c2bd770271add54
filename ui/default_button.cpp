/*
 * Turns an unmodified Enter or Return that reaches the window into a click on one button. The
 * installer puts an event filter on the window, which checks each key press against the focus and
 * the button's state, then either consumes it or lets it continue.
 */
#include "ui/default_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

namespace tavrolen {

namespace {

class DefaultButtonFilter final : public QObject {
  public:
    DefaultButtonFilter(QWidget& window, QAbstractButton& button)
        : QObject(&window), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier; any other modifier is a
        // different key combination.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // A disabled button leaves the key to the window instead of swallowing it.
        if (!enter || !plain || FocusInTextBox() || !button_.isEnabled()) {
            return QObject::eventFilter(watched, event);
        }
        button_.click();
        return true;
    }

  private:
    static bool FocusInTextBox() {
        // Parents are walked too, so focus on a child inside a text edit also counts.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (qobject_cast<QTextEdit*>(w) != nullptr) {
                return true;
            }
        }
        return false;
    }

    QAbstractButton& button_;
};

}  // namespace

void InstallDefaultButton(QWidget& window, QAbstractButton& button) {
    // The window owns the filter as its child, but the button is only referenced and must outlive
    // the filter's use.
    window.installEventFilter(new DefaultButtonFilter(window, button));
}

}  // namespace tavrolen
