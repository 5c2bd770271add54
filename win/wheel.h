#pragma once

// The mouse wheel as the controls share it: whether a control may take it,
// and its notches counted across messages of less than a notch.

#include <windows.h>

namespace tavrolen::win {

// The wheel belongs to a control only while it has the focus and the pointer
// is over it. Windows sends the wheel to the window under the pointer, Wine
// to the focused one: both cases end up here.
bool WheelIsOurs(HWND control, LPARAM wheelPoint);

// Whole notches of the wheel; what is left of a notch waits for the next
// message.
class WheelNotches {
  public:
    int Take(WPARAM wheelParam);

  private:
    int remainder_ = 0;
};

}  // namespace tavrolen::win
