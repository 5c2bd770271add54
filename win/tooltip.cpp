/*
 * Shows hints through one system tooltip window. A fixed hint is handed over once as text; an
 * asked hint is registered as a callback, so the control sends TTN_GETDISPINFOW when it needs the
 * text, and OnNotify finds the function by control in asked_ and runs it. The owner window has to
 * route those notifications here for asked hints to appear.
 */
#include "win/tooltip.h"

#include <windows.h>

#include <commctrl.h>

#include "form/hint_texts.h"

namespace tavrolen::win {

namespace {

// A line break as the tooltip control expects it.
std::wstring ToolText(const std::wstring& hint) {
    std::wstring text;
    for (const wchar_t c : hint) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    return text;
}

}  // namespace

Tooltip::Tooltip(ControlHost& host, HWND owner) : owner_(owner) {
    // A pop-up of its own, not a child: made here rather than by Create.
    const HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    Adopt(host, tips);
    if (tips != nullptr) {
        SendMessageW(tips, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(form::hints::kPauseMs, 0));
        SendMessageW(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP,
                     MAKELPARAM(form::hints::kHidePauseMs, 0));
    }
}

Tooltip::~Tooltip() {
    // The system destroys an owned pop-up together with its owner, so the window may already be
    // gone here.
    if (hwnd() != nullptr && IsWindow(hwnd())) {
        DestroyWindow(hwnd());
    }
}

void Tooltip::AddTool(HWND control, wchar_t* text) {
    if (hwnd() == nullptr) {
        return;
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // The control's handle serves as the tool's id, and the tooltip subclasses the control to see
    // its mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(hwnd(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltip::Add(HWND control, const std::wstring& hint) {
    // A local buffer is enough: the tooltip keeps its own copy of a fixed text.
    std::wstring text = ToolText(hint);
    AddTool(control, text.data());
}

void Tooltip::Add(HWND control, std::function<std::wstring()> hint) {
    asked_[control] = std::move(hint);
    AddTool(control, LPSTR_TEXTCALLBACKW);
}

void Tooltip::SetMaxWidth(int pixels) {
    if (hwnd() != nullptr) {
        SendMessageW(hwnd(), TTM_SETMAXTIPWIDTH, 0, pixels);
    }
}

bool Tooltip::OnNotify(const NMHDR& header, LRESULT&) {
    if (header.code != TTN_GETDISPINFOW) {
        return false;
    }
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    const auto found = asked_.find(reinterpret_cast<HWND>(info.hdr.idFrom));
    if (found == asked_.end()) {
        return false;
    }
    // Kept in a member because a local string would be gone by the time the control reads it.
    shown_ = found->second();
    info.lpszText = shown_.data();
    return true;
}

}  // namespace tavrolen::win
