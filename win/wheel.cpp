/*
 * Decides from focus and pointer whether a control takes the wheel, and gathers wheel deltas into
 * whole notches.
 */
#include "win/wheel.h"

#include <windows.h>

namespace tavrolen::win {

namespace {

bool PointerOver(HWND control, LPARAM wheelPoint) {
    // The casts keep the sign: screen coordinates are negative left of or above the primary
    // monitor.
    const POINT point{static_cast<short>(LOWORD(wheelPoint)),
                      static_cast<short>(HIWORD(wheelPoint))};
    RECT rect;
    GetWindowRect(control, &rect);
    return PtInRect(&rect, point) != FALSE;
}

}  // namespace

bool WheelIsOurs(HWND control, LPARAM wheelPoint) {
    const HWND focus = GetFocus();
    return (focus == control || IsChild(control, focus)) && PointerOver(control, wheelPoint);
}

int WheelNotches::Take(WPARAM wheelParam) {
    remainder_ += GET_WHEEL_DELTA_WPARAM(wheelParam);
    // With WHEEL_DELTA at 120, three messages of 40 give 0, 0 and 1; -150 gives -1 and leaves -30.
    const int notches = remainder_ / WHEEL_DELTA;
    remainder_ -= notches * WHEEL_DELTA;
    return notches;
}

}  // namespace tavrolen::win
