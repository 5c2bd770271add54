#include "win/controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "calc/numbers.h"
#include "form/count_rule.h"
#include "win/utf.h"

namespace tavrolen::win {

std::wstring TextOf(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return text;
}

void SetTextOf(HWND control, std::wstring_view text) {
    const std::wstring copy(text);
    SetWindowTextW(control, copy.c_str());
}

void SelectAllText(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool IsChecked(HWND checkBox) {
    return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND checkBox, bool checked) {
    SendMessageW(checkBox, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int ListIndex(HWND list) {
    return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}

void SetListIndex(HWND list, int index) {
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int ListCount(HWND list) {
    return static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
}

std::wstring ListEntry(HWND list, int index) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR || length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT read = SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
    text.resize(read == CB_ERR ? 0 : static_cast<std::size_t>(read));
    return text;
}

void AddListEntry(HWND list, std::wstring_view text) {
    const std::wstring copy(text);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

std::int32_t ShownCountValue(HWND edit) {
    return ParseCountText(Narrow(TextOf(edit))).value_or(form::kCountMin);
}

void ApplyCountRange(HWND edit) {
    if (const auto limited = form::RangeLimitedCountText(Narrow(TextOf(edit)))) {
        SetTextOf(edit, Widen(*limited));
    }
}

void StepCount(HWND edit, int steps) {
    SetTextOf(edit, Widen(form::SteppedCountText(Narrow(TextOf(edit)), steps)));
    SelectAllText(edit);
}

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool PointerOver(HWND control, LPARAM wheelPoint) {
    const POINT point{static_cast<short>(LOWORD(wheelPoint)),
                      static_cast<short>(HIWORD(wheelPoint))};
    RECT rect;
    GetWindowRect(control, &rect);
    return PtInRect(&rect, point) != FALSE;
}

// The wheel belongs to the control only while it has the focus and the
// pointer is over it. Windows sends the wheel to the window under the
// pointer, Wine to the focused one: both cases end up here.
bool WheelIsOurs(HWND control, LPARAM wheelPoint) {
    const HWND focus = GetFocus();
    return (focus == control || IsChild(control, focus)) && PointerOver(control, wheelPoint);
}

// The wheel's notches: one step each, whatever the scroll settings.
int Notches(WPARAM wParam, int& remainder) {
    remainder += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = remainder / WHEEL_DELTA;
    remainder -= notches * WHEEL_DELTA;
    return notches;
}

LRESULT CALLBACK CountProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR panel) {
    static int wheelRemainder = 0;
    switch (message) {
        case WM_MOUSEWHEEL:
            if (!WheelIsOurs(edit, lParam)) {
                return SendMessageW(reinterpret_cast<HWND>(panel), message, wParam, lParam);
            }
            if (IsWindowEnabled(edit)) {
                if (const int notches = Notches(wParam, wheelRemainder); notches != 0) {
                    StepCount(edit, notches);
                }
            }
            return 0;
        case WM_KILLFOCUS: {
            // Limited when the user moves on within the window; the focus
            // that leaves with the window (a message box, another program)
            // comes back to the text as typed.
            const HWND next = reinterpret_cast<HWND>(wParam);
            if (next != nullptr && GetAncestor(next, GA_ROOT) == GetAncestor(edit, GA_ROOT)) {
                ApplyCountRange(edit);
            }
            break;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, CountProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR panel) {
    switch (message) {
        case WM_MOUSEWHEEL:
            if (SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0 && !WheelIsOurs(list, lParam)) {
                return SendMessageW(reinterpret_cast<HWND>(panel), message, wParam, lParam);
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(list, ListProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

bool ControlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

LRESULT CALLBACK ReportProc(HWND report, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
    switch (message) {
        case WM_GETDLGCODE:
            // A multi-line edit asks for every key, Tab and Enter included;
            // the report keeps its arrows and characters and leaves Tab,
            // Shift+Tab and Enter to the window, so a keyboard user is never
            // trapped in it.
            return DefSubclassProc(report, message, wParam, lParam) &
                   ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        case WM_KEYDOWN:
            if (wParam == 'A' && ControlDown()) {
                SelectAllText(report);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == 1) {  // Ctrl+A: done on the key itself, no beep
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(report, ReportProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(report, message, wParam, lParam);
}

LRESULT CALLBACK LinkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    switch (message) {
        case WM_GETDLGCODE:
            // One link: Tab leaves it, Enter and Space open it.
            return DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                NMHDR header{link, static_cast<UINT_PTR>(GetDlgCtrlID(link)), NM_RETURN};
                SendMessageW(GetParent(link), WM_NOTIFY, header.idFrom,
                             reinterpret_cast<LPARAM>(&header));
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L' ' || wParam == L'\r') {
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(link, LinkProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
            if (const HWND root = GetAncestor(pane, GA_ROOT); root != nullptr && root != pane) {
                return SendMessageW(root, message, wParam, lParam);
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(pane, message, wParam, lParam);
}

}  // namespace

void InstallCountBehaviour(HWND edit, HWND panel) {
    SetWindowSubclass(edit, CountProc, kSubclassId, reinterpret_cast<DWORD_PTR>(panel));
}

void InstallListBehaviour(HWND list, HWND panel) {
    SetWindowSubclass(list, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(panel));
}

void InstallReportBehaviour(HWND report) {
    SetWindowSubclass(report, ReportProc, kSubclassId, 0);
}

void InstallLinkBehaviour(HWND link) {
    SetWindowSubclass(link, LinkProc, kSubclassId, 0);
}

const wchar_t* PaneClass() {
    static const wchar_t* const name = [] {
        WNDCLASSEXW pane{};
        pane.cbSize = sizeof(pane);
        pane.lpfnWndProc = PaneProc;
        pane.hInstance = GetModuleHandleW(nullptr);
        pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        pane.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        pane.lpszClassName = L"TavrolenPane";
        RegisterClassExW(&pane);
        return pane.lpszClassName;
    }();
    return name;
}

}  // namespace tavrolen::win
