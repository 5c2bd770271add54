/*
 * Serves plain and scrolling panes with one window class, told apart by the object pointer that a
 * scrolling pane stores in its window's user data. Notifications and colour requests from child
 * controls go on to the top-level window from either kind. Scroll bar requests, wheel turns and
 * EnsureVisible all end in ScrollTo, which moves the thumb and calls onScroll; moving the content
 * is left to that callback. SetExtent sets the limit that ScrollTo clamps to.
 */
#include "win/panes.h"

#include <windows.h>

#include <algorithm>

namespace tavrolen::win {

namespace {

constexpr wchar_t kPaneClass[] = L"TavrolenPane";

// The pane's notifications go to the top-level window; the scrolling pane
// keeps its scroll bar and wheel.
LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

void RegisterPaneClass() {
    WNDCLASSEXW pane{};
    pane.cbSize = sizeof(pane);
    pane.lpfnWndProc = PaneProc;
    pane.hInstance = GetModuleHandleW(nullptr);
    pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The class takes a system colour as its index plus one, so that index 0 is not read as no
    // brush.
    pane.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    pane.lpszClassName = kPaneClass;
    RegisterClassExW(&pane);  // fails harmlessly when already registered
}

}  // namespace

Pane::Pane(ControlHost& host, HWND parent, DWORD style) {
    RegisterPaneClass();
    // WS_EX_CONTROLPARENT lets dialog-style Tab navigation go into the pane's children.
    Create(host, kPaneClass, L"", style, parent, WS_EX_CONTROLPARENT);
}

ScrollingPane::ScrollingPane(ControlHost& host, HWND parent)
    : Pane(host, parent, WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN) {
    // The window already exists here, so messages sent during its creation found no pointer and
    // were handled as a plain pane's.
    SetWindowLongPtrW(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void ScrollingPane::SetExtent(int viewHeight, int contentHeight) {
    // Content of 900 in a view of 400 can scroll to 500; content that fits gives 0.
    lastPosition_ = std::max(0, contentHeight - viewHeight);
    // Shrinking content may pull the position back. onScroll is not called for that, so the caller
    // has to place the content itself.
    position_ = std::clamp(position_, 0, lastPosition_);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range includes its end: with 0 to 899 and a page of 400, the thumb stops at 899 - 400 +
    // 1 = 500, the same as lastPosition_.
    info.nMax = std::max(0, contentHeight - 1);
    info.nPage = static_cast<UINT>(std::max(0, viewHeight));
    info.nPos = position_;
    SetScrollInfo(hwnd(), SB_VERT, &info, TRUE);
    ShowScrollBar(hwnd(), SB_VERT, contentHeight > viewHeight);
}

void ScrollingPane::ScrollTo(int position) {
    // Past either end it stays where it is: nothing is laid out or drawn
    // again for a wheel turned on at the bottom.
    position = std::clamp(position, 0, lastPosition_);
    if (position != position_) {
        // Stored before the callback runs, so that onScroll lays out from the new position.
        position_ = position;
        SetScrollPos(hwnd(), SB_VERT, position_, TRUE);
        if (onScroll) {
            onScroll();
        }
    }
}

void ScrollingPane::ScrollBy(int pixels) {
    ScrollTo(position_ + pixels);
}

void ScrollingPane::EnsureVisible(HWND control) {
    RECT view;
    GetWindowRect(hwnd(), &view);
    RECT rect;
    GetWindowRect(control, &rect);
    // The null test comes first, since rect is not filled in without a window. A control of no
    // height has nothing to bring into view.
    if (control == nullptr || rect.bottom - rect.top <= 0) {
        return;
    }
    if (rect.top < view.top) {
        ScrollBy(rect.top - view.top);
    } else if (rect.bottom > view.bottom) {
        // A control too tall for the view shows its top: if it ends 50 below the view and starts
        // 30 below the view's top, the scroll is 30, not 50.
        ScrollBy(std::min(rect.bottom - view.bottom, rect.top - view.top));
    }
}

void ScrollingPane::Wheel(WPARAM wheelParam) {
    // The sign turns because a wheel rolled forward counts as positive while positions grow
    // downwards. A result of 1 with a line step of 16 scrolls by -48.
    ScrollBy(-wheel_.Take(wheelParam) * 3 * lineStep_);
}

void ScrollingPane::Repaint() {
    // The content moved: nothing of where it stood may stay.
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ScrollingPane::ScrollBar(WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), SB_VERT, &info);
    switch (request) {
        case SB_LINEUP:
            ScrollBy(-lineStep_);
            break;
        case SB_LINEDOWN:
            ScrollBy(lineStep_);
            break;
        case SB_PAGEUP:
            ScrollBy(-static_cast<int>(info.nPage));
            break;
        case SB_PAGEDOWN:
            ScrollBy(static_cast<int>(info.nPage));
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Taken from the scroll info because the position in the message itself has only 16
            // bits.
            ScrollTo(info.nTrackPos);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            // nMax lies past the last position, and ScrollTo clamps it: 899 becomes 500 in a view
            // of 400.
            ScrollTo(info.nMax);
            break;
        default:
            break;
    }
}

namespace {

LRESULT ForwardToRoot(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    // A pane that is itself the root must not send to itself, which would recurse without end.
    if (const HWND root = GetAncestor(pane, GA_ROOT); root != nullptr && root != pane) {
        return SendMessageW(root, message, wParam, lParam);
    }
    return DefWindowProcW(pane, message, wParam, lParam);
}

LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* scrolling = reinterpret_cast<ScrollingPane*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    switch (message) {
        case WM_VSCROLL:
            // A zero lParam means the pane's own bar; a child such as an up-down control puts its
            // handle there.
            if (scrolling != nullptr && lParam == 0) {
                scrolling->ScrollBar(LOWORD(wParam));
                return 0;
            }
            return ForwardToRoot(pane, message, wParam, lParam);
        case WM_MOUSEWHEEL:
            if (scrolling != nullptr) {
                scrolling->Wheel(wParam);
                return 0;
            }
            return ForwardToRoot(pane, message, wParam, lParam);
        // Controls notify their direct parent, the pane. The root's result goes back unchanged, as
        // the colour requests need the brush it returns.
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            return ForwardToRoot(pane, message, wParam, lParam);
        case WM_NCDESTROY:
            SetWindowLongPtrW(pane, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(pane, message, wParam, lParam);
}

}  // namespace

}  // namespace tavrolen::win
