#pragma once

// Where the window opens on a real screen, by the rule of
// form/window_placement.h.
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

// Gives `window` its least size and moves it to the designed place, before
// it first shows.
void PlaceAtDesign(QWidget& window);

// Places `window` now and each time it is shown on the screen.
void KeepOnScreen(QWidget& window);

}  // namespace tavrolen
