#include "win/edit_controls.h"

#include <windows.h>

#include <commctrl.h>

#include "form/count_rule.h"
#include "win/controls.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool ControlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

}  // namespace

Edit::Edit(ControlHost& host, HWND parent, const std::wstring& text) {
    Create(host, L"EDIT", text, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE);
}

void Edit::Focus() {
    Control::Focus();
    SelectAllText(hwnd());
}

void Edit::OnCommand(WORD code) {
    if (code == EN_CHANGE && onChange) {
        onChange();
    }
}

CountEdit::CountEdit(ControlHost& host, HWND parent, const std::wstring& text, HWND wheelTarget)
    : wheelTarget_(wheelTarget) {
    Create(host, L"EDIT", text, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE);
    upDown_ = CreatePart(
        UPDOWN_CLASSW, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK,
        parent);
    // Our own count rule decides every step (UDN_DELTAPOS); the control's
    // position never moves, so it never meets a limit.
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(-1'000'000), 1'000'000);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 0);
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd()), 0);
    SetWindowSubclass(hwnd(), SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void CountEdit::Step(int steps) {
    SetText(Widen(form::SteppedCountText(Narrow(Text()), steps)));
    SelectAllText(hwnd());
}

void CountEdit::ApplyRange() {
    if (const auto limited = form::RangeLimitedCountText(Narrow(Text()))) {
        SetText(Widen(*limited));
    }
}

void CountEdit::Move(int x, int y, int width, int height) {
    // The up-down buttons take their width off the field's and then overlap
    // its border by 2 pixels: the field starts that much wider, so the pair
    // ends at the right edge given.
    Control::Move(x, y, width + 2, height);
    // The buttons sit inside the field's right end.
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd()), 0);
}

void CountEdit::Show(bool shown) {
    Control::Show(shown);
    ShowWindow(upDown_, shown ? SW_SHOWNA : SW_HIDE);
}

void CountEdit::Enable(bool enabled) {
    Control::Enable(enabled);
    EnableWindow(upDown_, enabled);
}

bool CountEdit::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != upDown_ || header.code != UDN_DELTAPOS) {
        return false;
    }
    if (IsWindowEnabled(hwnd())) {
        Step(reinterpret_cast<const NMUPDOWN&>(header).iDelta);
    }
    result = TRUE;  // the control's own position stays
    return true;
}

LRESULT CALLBACK CountEdit::SubclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
    auto& count = *reinterpret_cast<CountEdit*>(self);
    switch (message) {
        case WM_MOUSEWHEEL:
            if (!WheelIsOurs(edit, lParam)) {
                return SendMessageW(count.wheelTarget_, message, wParam, lParam);
            }
            if (IsWindowEnabled(edit)) {
                if (const int notches = count.wheel_.Take(wParam); notches != 0) {
                    count.Step(notches);
                }
            }
            return 0;
        case WM_KILLFOCUS: {
            // Limited when the user moves on within the window; the focus
            // that leaves with the window (a message box, another program)
            // comes back to the text as typed.
            const HWND next = reinterpret_cast<HWND>(wParam);
            if (next != nullptr && GetAncestor(next, GA_ROOT) == GetAncestor(edit, GA_ROOT)) {
                count.ApplyRange();
            }
            break;
        }
        case WM_NCPAINT: {
            // The buttons overlap the field's frame: a frame drawn again (the
            // focus coming or going) would cover their left edge, so they are
            // drawn again after it.
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            InvalidateRect(count.upDown_, nullptr, TRUE);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, SubclassProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

ReportBox::ReportBox(ControlHost& host, HWND parent) {
    Create(host, L"EDIT", L"",
           WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
               ES_NOHIDESEL,
           parent, WS_EX_CLIENTEDGE);
    SetWindowSubclass(hwnd(), SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void ReportBox::Focus() {
    Control::Focus();
    SelectAllText(hwnd());
}

std::vector<std::wstring> ReportBox::Lines() const {
    const std::wstring text = Text();
    std::vector<std::wstring> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

void ReportBox::SetLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += L"\r\n";
        }
        text += lines[i];
    }
    SetText(text);
    SendMessageW(hwnd(), EM_SETSEL, 0, 0);
    SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
}

bool ReportBox::OnColourStatic(HDC dc, LRESULT& brush) {
    // The read-only report keeps the white of a text box.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    brush = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return true;
}

LRESULT CALLBACK ReportBox::SubclassProc(HWND report, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ReportBox*>(data);
    switch (message) {
        case WM_CONTEXTMENU:
            if (self->onContextMenu) {
                POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (lParam == -1) {  // the menu key or Shift+F10
                    at = {0, 0};
                    ClientToScreen(report, &at);
                }
                self->onContextMenu(at);
                return 0;
            }
            break;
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
            RemoveWindowSubclass(report, SubclassProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(report, message, wParam, lParam);
}

}  // namespace tavrolen::win
