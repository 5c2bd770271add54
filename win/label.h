#pragma once

// Text the user reads but does not use: a caption, or an etched line
// between rows.

#include <windows.h>

#include <string>

#include "win/control.h"

namespace tavrolen::win {

class Label : public Control {
  public:
    enum class Look { Text, Line };

    Label(ControlHost& host, HWND parent, const std::wstring& text, Look look = Look::Text);
};

}  // namespace tavrolen::win
