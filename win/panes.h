#pragma once

// The containers of the input panel: a pane (a section) holds controls on
// the dialog face colour and passes their notifications on to the top-level
// window, which hands them to their controls; the scrolling pane holds the
// stack of sections and scrolls it with its scroll bar and the mouse wheel.

#include <windows.h>

#include <functional>

#include "win/control.h"
#include "win/wheel.h"

namespace tavrolen::win {

class Pane : public Control {
  public:
    Pane(ControlHost& host, HWND parent, DWORD style = WS_VISIBLE);
};

// The scrolling pane moves nothing itself: it keeps the position and the
// scroll bar, and asks the window to place its content again.
class ScrollingPane : public Pane {
  public:
    ScrollingPane(ControlHost& host, HWND parent);

    // How far the content is scrolled, in pixels.
    int Position() const { return position_; }
    // The view and the content heights: the position stays within them and
    // the scroll bar shows only when the content is higher than the view.
    void SetExtent(int viewHeight, int contentHeight);
    void ScrollTo(int position);
    void ScrollBy(int pixels);
    // Scrolls so that `control`, inside the pane, is in view.
    void EnsureVisible(HWND control);
    // How far an arrow of the scroll bar scrolls; a notch of the wheel
    // scrolls three times as far.
    void SetLineStep(int pixels) { lineStep_ = pixels; }
    void Wheel(WPARAM wheelParam);
    // A request of the pane's scroll bar (SB_LINEUP, SB_THUMBTRACK, …).
    void ScrollBar(WORD request);
    // Draws the whole pane afresh, backgrounds first.
    void Repaint();

    // The position changed: the content is placed again.
    std::function<void()> onScroll;

  private:
    int position_ = 0;
    int lastPosition_ = 0;  // the content's bottom at the view's bottom
    int lineStep_ = 20;
    WheelNotches wheel_;
};

}  // namespace tavrolen::win
