#pragma once

// The focus when the window opens: on its first tab stop, with the text
// selected as Tab would select it, so that typing replaces the start value
// instead of adding to it.

class QWidget;

namespace tavrolen {

void FocusFirstTabStop(QWidget& window);

}  // namespace tavrolen
