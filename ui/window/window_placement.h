#pragma once

// Where the window opens on a real screen. The designed place (outer
// top-left corner at 549, 309) and size stand whenever the whole window,
// frame included, fits the screen's available area; otherwise the window is
// moved just far enough to fit, and only when it is still too large (an
// 800 x 600 screen) is it made smaller, never below its minimum size.
//
// The frame is known only once the window manager has framed the window, so
// the window is placed before it first shows (without a frame) and again as
// soon as it is on the screen.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavrolen {

// The outer geometry (frame included) that the window gets on `available`:
// `frame` moved into the area and, where it is larger, made smaller, but not
// below `minimum` plus the frame's `margins`.
//   frame (549, 309, 830x590) on (0, 0, 1920x1080) -> unchanged
//   frame (549, 309, 830x590) on (0, 0, 1366x768)  -> (536, 178, 830x590)
//   frame (549, 309, 830x590) on (0, 0, 800x600)   -> (0, 10, 800x590)
QRect PlacedFrame(const QRect& frame, const QMargins& margins, const QRect& available,
                  const QSize& minimum);

// Places `window` now and each time it is shown on the screen.
void KeepOnScreen(QWidget& window);

}  // namespace tavrolen
