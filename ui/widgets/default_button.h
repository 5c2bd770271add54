#pragma once

// The window's default button: Enter or Return that no control takes for
// itself (edits, count fields, closed lists and check boxes pass it on) clicks
// the button. A focused push button takes Enter itself, and a multi-line text
// box keeps it, so neither reaches the default button.
//
// Its look follows the rule of dialogs: a push button of the window that has
// the focus looks like the default button (Enter clicks it), and as soon as
// the focus is anywhere else the default button looks like the default again.

class QAbstractButton;
class QWidget;

namespace tavrolen {

void InstallDefaultButton(QWidget& window, QAbstractButton& button);

}  // namespace tavrolen
