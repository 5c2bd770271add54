#include "ui/widgets/default_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QPushButton>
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
        if (!enter || !plain || FocusInTextBox() || !button_.isEnabled()) {
            return QObject::eventFilter(watched, event);
        }
        button_.click();
        return true;
    }

  private:
    static bool FocusInTextBox() {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (qobject_cast<QTextEdit*>(w) != nullptr) {
                return true;
            }
        }
        return false;
    }

    QAbstractButton& button_;
};

// Qt leaves this to QDialog: outside a dialog a button that loses the focus
// gives up its default look for good. `buttons` are the window's own push
// buttons (boxes that the window opens are left alone).
void FollowFocus(const QList<QPointer<QPushButton>>& buttons, QAbstractButton& button,
                 QWidget* now) {
    auto* focused = qobject_cast<QPushButton*>(now);
    if (focused != nullptr && !buttons.contains(focused)) {
        focused = nullptr;
    }
    const bool buttonFocused = focused != nullptr && focused->autoDefault();
    for (QPushButton* other : buttons) {
        if (other != nullptr && other != focused) {
            other->setDefault(!buttonFocused && other == &button);
        }
    }
}

}  // namespace

void InstallDefaultButton(QWidget& window, QAbstractButton& button) {
    window.installEventFilter(new DefaultButtonFilter(window, button));
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
        push->setDefault(true);
    }
    QList<QPointer<QPushButton>> buttons;
    for (QPushButton* push : window.findChildren<QPushButton*>()) {
        buttons << push;
    }
    QObject::connect(
        qApp, &QApplication::focusChanged, &window,
        [buttons, &button](QWidget*, QWidget* now) { FollowFocus(buttons, button, now); });
}

}  // namespace tavrolen
