#pragma once

// What a user's hands do to the window: typing into the focused control,
// pasting, keys, and mouse clicks on points a user can actually reach (the
// input panel is scrolled to the control first; a control cut off by a closed
// section's edge or disabled cannot be clicked).

#include <QPoint>
#include <QString>

#include "window_controls.h"

class QComboBox;
class QCheckBox;

namespace tavrolen::random_test {

class UserActions {
  public:
    explicit UserActions(const WindowControls& controls) : controls_(controls) {}

    // Gives `control` the focus as a click on it would; false when it cannot
    // take it (disabled).
    bool Focus(QWidget* control);
    // Types `text` key by key into the focused control, Cyrillic included;
    // stops if the focus moves away.
    void Type(const QString& text);
    // A key on the focused control (or the window when nothing has focus).
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Puts `text` on the clipboard and pastes it with Ctrl+V.
    void Paste(const QString& text);

    // Clicks `control` at `pos` when a user could; false otherwise.
    bool Click(QWidget* control, QPoint pos);
    bool ClickArrow(CountSpinEdit* count, bool up);
    bool ClickCheckBox(QCheckBox* box);
    // Opens the list with the mouse and clicks entry `index`.
    bool PickWithMouse(QComboBox* list, int index);

    // Closes a drop-down left open (a focused list opens on Space) with Escape.
    void CloseStrayPopup();

  private:
    const WindowControls& controls_;
};

}  // namespace tavrolen::random_test
