#pragma once

// The window's default button: Enter or Return that no control takes for
// itself (edits, count fields, closed lists and check boxes pass it on) clicks
// the button. A focused push button takes Enter itself, and a multi-line text
// box keeps it, so neither reaches the default button.

class QAbstractButton;
class QWidget;

namespace tavrolen {

void InstallDefaultButton(QWidget& window, QAbstractButton& button);

}  // namespace tavrolen
