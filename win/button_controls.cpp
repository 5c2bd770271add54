/*
 * Creates the system's button and link controls and turns their notifications into onClick calls.
 * Check boxes and buttons report a click as BN_CLICKED through the host. A link has three ways in,
 * a command, a notification or a key caught by its subclass, and all of them end in Click.
 */
#include "win/button_controls.h"

#include <windows.h>

#include <commctrl.h>

#include "win/controls.h"

namespace tavrolen::win {

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

CheckBox::CheckBox(ControlHost& host, HWND parent, const std::wstring& text) {
    // The automatic style flips the tick before BN_CLICKED is sent, so onClick already reads the
    // new state from IsChecked.
    Create(host, L"BUTTON", text, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, parent);
}

bool CheckBox::IsChecked() const {
    // Qualified because the member of the same name hides the free function.
    return win::IsChecked(hwnd());
}

void CheckBox::OnCommand(WORD code) {
    if (code == BN_CLICKED && onClick) {
        onClick();
    }
}

Button::Button(ControlHost& host, HWND parent, const std::wstring& text, bool isDefault) {
    Create(host, L"BUTTON", text,
           WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), parent);
}

void Button::OnCommand(WORD code) {
    if (code == BN_CLICKED && onClick) {
        onClick();
    }
}

Link::Link(ControlHost& host, HWND parent, const std::wstring& text) {
    Create(host, WC_LINK, L"<a>" + text + L"</a>", WS_VISIBLE | WS_TABSTOP, parent);
    // The subclass gets this object's address as its data and calls Click through it.
    SetWindowSubclass(hwnd(), SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void Link::Click() {
    if (onClick) {
        onClick();
    }
}

void Link::OnCommand(WORD) {
    // Enter through the dialog keyboard comes as the link's command.
    Click();
}

bool Link::OnNotify(const NMHDR& header, LRESULT&) {
    if (header.code != NM_CLICK && header.code != NM_RETURN) {
        return false;
    }
    Click();
    return true;
}

LRESULT CALLBACK Link::SubclassProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
    switch (message) {
        case WM_GETDLGCODE:
            // One link: Tab leaves it, Enter and Space open it.
            return DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                reinterpret_cast<Link*>(self)->Click();
                return 0;
            }
            break;
        // The key-down has already opened the link, so the character that follows from the same
        // press is dropped here.
        case WM_CHAR:
            if (wParam == L' ' || wParam == L'\r') {
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(link, SubclassProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

}  // namespace tavrolen::win
