#pragma once

// Pixels at the monitor's DPI. The form is designed at 96 dpi; every place,
// size and font is scaled to the DPI of the monitor the window is on, and
// again when the window moves to a monitor of another DPI. The per-monitor
// functions of Windows 10 are looked up at run time, so that the program
// still starts (at the system's DPI) where they are missing.

#include <windows.h>

namespace tavrolen::win {

inline constexpr UINT kDesignDpi = 96;

// A designed length at `dpi`, rounded half away from zero.
//   Scale(389, 96) -> 389   Scale(389, 144) -> 584   Scale(83, 120) -> 104
int Scale(int designed, UINT dpi);

// The DPI of the monitor `window` is on.
UINT DpiOf(HWND window);

// The outer size of a window whose client area is `client`, at `dpi`.
RECT OuterRect(const RECT& client, DWORD style, DWORD exStyle, UINT dpi);

// A system metric at `dpi` (the scroll bar's width, the frame's).
int MetricAt(int index, UINT dpi);

}  // namespace tavrolen::win
