/*
 * Ties each wrapper to its system window and sends the parent's messages back to the wrapper
 * concerned. Create, Adopt and CreatePart enter the wrapper in the host's two maps, by id and by
 * window handle. Reflect looks the sender up there and calls the matching virtual method, whose
 * base version does nothing or declines. The maps hold plain pointers, so a wrapper takes its
 * entries out when it is destroyed, and the host has to outlive its wrappers.
 */
#include "win/control.h"

#include <windows.h>

#include <stdexcept>

namespace tavrolen::win {

namespace {

// For a child window the menu argument carries the control's id. The window starts with no size
// and gets its place from a later Move. Failure throws, so callers never store a null handle from
// here.
HWND CreateWindowOrThrow(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                         HWND parent, int id, DWORD exStyle) {
    const HWND window =
        CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(INT_PTR{id}), GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        throw std::runtime_error("Не удалось создать окно программы");
    }
    return window;
}

}  // namespace

// A wrapper that never went through Create or Adopt has no host and nothing to take out.
Control::~Control() {
    if (host_ != nullptr) {
        host_->Remove(*this);
    }
}

void Control::Create(ControlHost& host, const wchar_t* windowClass, const std::wstring& text,
                     DWORD style, HWND parent, DWORD exStyle) {
    host_ = &host;
    id_ = host.NextId();
    host.Add(id_, *this);
    // If this throws inside a derived constructor, the Control base is already complete, so its
    // destructor still runs and removes the id entered above.
    hwnd_ = CreateWindowOrThrow(windowClass, text, style, parent, id_, exStyle);
    host.Add(hwnd_, *this);
}

void Control::Adopt(ControlHost& host, HWND window) {
    host_ = &host;
    hwnd_ = window;
    // A null handle must stay out of the map: Reflect looks up the null window of a command that
    // names only an id, and has to miss there to go on to the id.
    if (window != nullptr) {
        host.Add(window, *this);
    }
}

// Needs Create or Adopt first, for the host. The part has id 0 and is known by its handle alone;
// its notifications reach the same wrapper, which tells the two windows apart by the sender's
// handle.
HWND Control::CreatePart(const wchar_t* windowClass, DWORD style, HWND parent) {
    const HWND part = CreateWindowOrThrow(windowClass, L"", style, parent, 0, 0);
    host_->Add(part, *this);
    return part;
}

void Control::Move(int x, int y, int width, int height) {
    MoveWindow(hwnd_, x, y, width, height, TRUE);
}

void Control::Show(bool shown) {
    ShowWindow(hwnd_, shown ? SW_SHOWNA : SW_HIDE);
}

void Control::Enable(bool enabled) {
    EnableWindow(hwnd_, enabled);
}

void Control::SetFont(HFONT font) {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void Control::Focus() {
    SetFocus(hwnd_);
}

std::wstring Control::Text() const {
    const int length = GetWindowTextLengthW(hwnd_);
    if (length <= 0) {
        return {};
    }
    // The extra character is room for the closing zero: a length of 5 makes a buffer of 6. The
    // text is then cut to what was really read, as the reported length can be more than that.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(hwnd_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
    return text;
}

void Control::SetText(const std::wstring& text) {
    SetWindowTextW(hwnd_, text.c_str());
}

void Control::OnCommand(WORD) {}

bool Control::OnNotify(const NMHDR&, LRESULT&) {
    return false;
}

bool Control::OnDrawItem(const DRAWITEMSTRUCT&) {
    return false;
}

bool Control::OnMeasureItem(MEASUREITEMSTRUCT&) {
    return false;
}

bool Control::OnColourStatic(HDC, LRESULT&) {
    return false;
}

Control* ControlHost::Find(HWND window) const {
    const auto found = byWindow_.find(window);
    return found != byWindow_.end() ? found->second : nullptr;
}

Control* ControlHost::FindById(int id) const {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second : nullptr;
}

// Entries are matched by wrapper and not by key, since one wrapper can own several windows.
void ControlHost::Remove(const Control& control) {
    std::erase_if(byId_, [&control](const auto& entry) { return entry.second == &control; });
    std::erase_if(byWindow_, [&control](const auto& entry) { return entry.second == &control; });
}

bool ControlHost::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
    switch (message) {
        case WM_COMMAND: {
            // Enter through the dialog keyboard names the default button by
            // its id alone, without its window.
            Control* control = Find(reinterpret_cast<HWND>(lParam));
            if (control == nullptr) {
                control = FindById(LOWORD(wParam));
            }
            if (control == nullptr) {
                return false;
            }
            // BN_CLICKED is 0, so a command whose wParam is just an id, such as 101, reaches a
            // button as a click.
            control->OnCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            Control* control = Find(header.hwndFrom);
            // The wrapper sets the result itself; it counts only when true is returned.
            return control != nullptr && control->OnNotify(header, result);
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            Control* control = Find(item.hwndItem);
            if (control != nullptr && control->OnDrawItem(item)) {
                result = TRUE;
                return true;
            }
            return false;
        }
        case WM_MEASUREITEM: {
            // Sent while the control is being created: known by its id only.
            auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            Control* control = FindById(static_cast<int>(measure.CtlID));
            if (control != nullptr && control->OnMeasureItem(measure)) {
                result = TRUE;
                return true;
            }
            return false;
        }
        case WM_CTLCOLORSTATIC: {
            // Here lParam is the control's window and wParam the device context it will paint
            // with; the result handed back is the background brush.
            Control* control = Find(reinterpret_cast<HWND>(lParam));
            return control != nullptr &&
                   control->OnColourStatic(reinterpret_cast<HDC>(wParam), result);
        }
        default:
            return false;
    }
}

// Made with id 0 and not entered in a host. Ids given out by the host start at 101, so a command
// from such a window finds no wrapper.
HWND CreateChildWindow(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                       HWND parent, DWORD exStyle) {
    return CreateWindowOrThrow(windowClass, text, style, parent, 0, exStyle);
}

void SetFontOfChildren(HWND parent, HFONT font) {
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            // TRUE keeps the enumeration going to the next window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font));
}

int TextWidth(HWND window, HFONT font, const std::wstring& text) {
    const HDC dc = GetDC(window);
    // Text is measured in the font selected into the device context; the former one is put back
    // before the context is released.
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return static_cast<int>(size.cx);
}

}  // namespace tavrolen::win
