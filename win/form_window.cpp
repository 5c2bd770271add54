#include "win/form_window.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "form/accessible_names.h"
#include "form/field_controls.h"
#include "form/form_texts.h"
#include "form/hint_texts.h"
#include "form/site_link.h"
#include "form/window_placement.h"
#include "win/controls.h"
#include "win/dpi.h"
#include "win/gdi_print.h"
#include "win/shell_open.h"
#include "win/utf.h"
#include "win/version_text.h"

namespace tavrolen::win {

namespace {

using form::Kind;

constexpr wchar_t kWindowClass[] = L"TavrolenForm";

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int kFirstControlId = 100;
// A list's entries are 13 designed pixels high; its closed box is 6 higher.
constexpr int kListItemHeight = 13;
constexpr int kListFrame = 6;
constexpr int kListDropItems = 8;
// How far one notch of the wheel or one arrow of the scroll bar scrolls the
// input panel, in designed pixels.
constexpr int kScrollStep = 20;

std::wstring Text(std::string_view utf8) {
    return Widen(utf8);
}

// Hints: a line break as the tooltip control expects it.
std::wstring HintText(std::string_view hint) {
    std::wstring text;
    for (const wchar_t c : Widen(hint)) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    return text;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The text with its middle cut out so that it fits `width` in `dc`'s font.
//   "390*190*188 (стеновой пустотелый М75)" -> "390*190*188 (стено…пустотелый М75)"
std::wstring ElideMiddle(HDC dc, const std::wstring& text, int width) {
    const auto widthOf = [dc](const std::wstring& s) {
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
        return static_cast<int>(size.cx);
    };
    if (widthOf(text) <= width) {
        return text;
    }
    for (std::size_t keep = text.size(); keep > 0; --keep) {
        const std::size_t head = (keep + 1) / 2;
        const std::wstring shown =
            text.substr(0, head) + L"…" + text.substr(text.size() - (keep - head));
        if (widthOf(shown) <= width) {
            return shown;
        }
    }
    return L"…";
}

// The least outer size: the least client size with the frame.
SIZE LeastOuterSize(UINT dpi) {
    const RECT least =
        OuterRect({0, 0, Scale(form::kLeastClientWidth, dpi), Scale(form::kLeastClientHeight, dpi)},
                  kWindowStyle, 0, dpi);
    return {least.right - least.left, least.bottom - least.top};
}

}  // namespace

void ShowErrorBox(HWND owner, const std::wstring& text) {
    MessageBoxExW(owner, text.c_str(), Text(form::kErrorBoxCaption).c_str(), MB_OK | MB_ICONERROR,
                  MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
}

FormWindow::FormWindow() : print_(PrintOnDefaultPrinter), openLink_(ShellOpenLink) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered

    window_ = CreateWindowExW(0, kWindowClass, Text(form::Frame().title).c_str(), kWindowStyle,
                              form::kDesignedLeft, form::kDesignedTop, 0, 0, nullptr, nullptr,
                              instance, this);
    if (window_ == nullptr) {
        throw std::runtime_error("Не удалось создать окно программы");
    }
    dpi_ = DpiOf(window_);
    MakeFonts();
    Build();
    ApplyFonts();
    PlaceOnScreen();
    ready_ = true;
    FormCreate();
}

FormWindow::~FormWindow() {
    ready_ = false;
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (tooltips_ != nullptr) {
        DestroyWindow(tooltips_);
    }
    DeleteObject(formFont_);
    DeleteObject(reportFont_);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<FormWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

HWND FormWindow::CreateChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                             HWND parent, int id, DWORD exStyle) {
    const HWND child =
        CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(INT_PTR{id}), GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr) {
        throw std::runtime_error("Не удалось создать окно программы");
    }
    return child;
}

void FormWindow::Build() {
    const form::FormFrame& frame = form::Frame();
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (tooltips_ != nullptr) {
        SendMessageW(tooltips_, TTM_SETDELAYTIME, TTDT_INITIAL,
                     MAKELPARAM(form::hints::kPauseMs, 0));
        SendMessageW(tooltips_, TTM_SETDELAYTIME, TTDT_AUTOPOP,
                     MAKELPARAM(form::hints::kHidePauseMs, 0));
    }

    panel_ = CreateChild(PaneClass(), L"", WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN, window_, 0,
                         WS_EX_CONTROLPARENT);
    int id = kFirstControlId;
    for (const form::Control& control : form::Controls()) {
        ++id;
        if (control.kind != Kind::Section) {
            continue;
        }
        Section section;
        section.control = &control;
        section.height = control.place.height;
        // Not clipping its children: the group frame covers the section and
        // leaves its inside to the section's own background.
        section.pane = CreateChild(PaneClass(), L"", WS_VISIBLE, panel_, id, WS_EX_CONTROLPARENT);
        byName_.emplace(std::string(control.name), section.pane);
        nameOf_.emplace(section.pane, std::string(control.name));
        sections_.push_back(std::move(section));
    }
    for (Section& section : sections_) {
        BuildSection(section);
    }

    // The report fills the right panel; a hidden label names it.
    CreateChild(L"STATIC", Text(form::kReportName), SS_LEFT | SS_NOPREFIX, window_, 0);
    report_ = CreateChild(L"EDIT", L"",
                          WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                              ES_AUTOVSCROLL | ES_NOHIDESEL,
                          window_, kFirstControlId, WS_EX_CLIENTEDGE);
    InstallReportBehaviour(report_);
    for (const form::Control& control : form::Controls()) {
        if (control.kind == Kind::Report) {
            byName_.emplace(std::string(control.name), report_);
            nameOf_.emplace(report_, std::string(control.name));
        }
    }
    (void)frame;
}

void FormWindow::BuildSection(Section& section) {
    const std::string_view sectionName = section.control->name;
    if (!section.control->text.empty()) {
        section.group = CreateChild(L"BUTTON", Text(section.control->text),
                                    WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, section.pane, 0);
    }
    // The section's controls by Tab order; those without one after them.
    std::vector<std::pair<const form::Control*, int>> members;
    int id = kFirstControlId;
    for (const form::Control& control : form::Controls()) {
        ++id;
        if (control.section == sectionName) {
            members.emplace_back(&control, id);
        }
    }
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        const int ta = a.first->tabOrder < 0 ? 1 << 20 : a.first->tabOrder;
        const int tb = b.first->tabOrder < 0 ? 1 << 20 : b.first->tabOrder;
        return ta < tb;
    });
    std::vector<const form::Control*> done;
    const auto isDone = [&done](const form::Control* c) {
        return std::find(done.begin(), done.end(), c) != done.end();
    };
    const auto add = [&](const form::Control& control, HWND hwnd) {
        section.children.push_back({hwnd, &control, control.place});
        byName_.emplace(std::string(control.name), hwnd);
        nameOf_.emplace(hwnd, std::string(control.name));
        done.push_back(&control);
        if (tooltips_ != nullptr && !control.hint.empty()) {
            std::wstring hint = HintText(control.hint);
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = window_;
            tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
            tool.lpszText = hint.data();
            SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    };
    const auto createLabel = [&](const form::Control& label, int labelId) {
        add(label, CreateChild(L"STATIC", Text(label.text), WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                               section.pane, labelId));
    };

    for (const auto& [control, controlId] : members) {
        if (isDone(control) || control->kind == Kind::Label || control->kind == Kind::Bevel) {
            continue;
        }
        // Its caption, then a hidden label with its full name, right before it.
        for (const auto& [label, labelId] : members) {
            if (label->kind == Kind::Label && label->buddy == control->name && !isDone(label)) {
                createLabel(*label, labelId);
            }
        }
        if (const std::string name = form::AccessibleName(control->name); !name.empty()) {
            CreateChild(L"STATIC", Text(name), SS_LEFT | SS_NOPREFIX, section.pane, 0);
        }
        const DWORD tab = WS_VISIBLE | WS_TABSTOP;
        switch (control->kind) {
            case Kind::Field: {
                add(*control, CreateChild(L"EDIT", Text(control->text), tab | ES_AUTOHSCROLL,
                                          section.pane, controlId, WS_EX_CLIENTEDGE));
                break;
            }
            case Kind::Count: {
                const HWND edit = CreateChild(L"EDIT", L"0", tab | ES_AUTOHSCROLL, section.pane,
                                              controlId, WS_EX_CLIENTEDGE);
                add(*control, edit);
                const HWND updown = CreateChild(
                    UPDOWN_CLASSW, L"",
                    WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK,
                    section.pane, 0);
                // Our own count rule decides every step (UDN_DELTAPOS); the
                // control's position never moves, so it never meets a limit.
                SendMessageW(updown, UDM_SETRANGE32, static_cast<WPARAM>(-1'000'000), 1'000'000);
                SendMessageW(updown, UDM_SETPOS32, 0, 0);
                SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
                InstallCountBehaviour(edit, panel_);
                if (tooltips_ != nullptr && !control->hint.empty()) {
                    std::wstring hint = HintText(control->hint);
                    TTTOOLINFOW tool{};
                    tool.cbSize = sizeof(tool);
                    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
                    tool.hwnd = window_;
                    tool.uId = reinterpret_cast<UINT_PTR>(updown);
                    tool.lpszText = hint.data();
                    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
                }
                nameOf_.emplace(updown, std::string(control->name) + ".updown");
                byName_.emplace(std::string(control->name) + ".updown", updown);
                break;
            }
            case Kind::List: {
                const HWND list = CreateChild(
                    L"COMBOBOX", L"",
                    tab | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                    section.pane, controlId);
                for (const std::string_view entry : control->entries) {
                    AddListEntry(list, Text(entry));
                }
                SetListIndex(list, control->startEntry);
                InstallListBehaviour(list, panel_);
                add(*control, list);
                if (tooltips_ != nullptr && control->hint.empty()) {
                    // A list without a hint of its own shows its whole entry,
                    // which the closed box may have to shorten.
                    TTTOOLINFOW tool{};
                    tool.cbSize = sizeof(tool);
                    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
                    tool.hwnd = window_;
                    tool.uId = reinterpret_cast<UINT_PTR>(list);
                    tool.lpszText = LPSTR_TEXTCALLBACKW;
                    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
                }
                break;
            }
            case Kind::CheckBox:
                add(*control, CreateChild(L"BUTTON", Text(control->text), tab | BS_AUTOCHECKBOX,
                                          section.pane, controlId));
                break;
            case Kind::Button:
                add(*control, CreateChild(L"BUTTON", Text(control->text),
                                          tab | (control->name == "ButtonCalc" ? BS_DEFPUSHBUTTON
                                                                               : BS_PUSHBUTTON),
                                          section.pane, controlId));
                break;
            case Kind::Link: {
                const std::wstring text = L"<a>" + Text(form::kSiteAddress) + L"</a>";
                const HWND link = CreateChild(WC_LINK, text, tab, section.pane, controlId);
                InstallLinkBehaviour(link);
                add(*control, link);
                break;
            }
            default:
                break;
        }
        // The unit labels of its row follow it.
        for (const auto& [label, labelId] : members) {
            if (label->kind == Kind::Label && label->buddy.empty() && !isDone(label) &&
                label->place.y < control->place.y + control->place.height &&
                label->place.y + label->place.height > control->place.y) {
                createLabel(*label, labelId);
            }
        }
    }
    for (const auto& [control, controlId] : members) {
        if (isDone(control)) {
            continue;
        }
        if (control->kind == Kind::Bevel) {
            add(*control,
                CreateChild(L"STATIC", L"", WS_VISIBLE | SS_ETCHEDHORZ, section.pane, controlId));
        } else if (control->kind == Kind::Label) {
            createLabel(*control, controlId);
        }
    }
}

void FormWindow::MakeFonts() {
    const auto make = [this](int designedPixels, BYTE charset) {
        return CreateFontW(-Scale(designedPixels, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    };
    const HFONT form = make(11, DEFAULT_CHARSET);
    const HFONT report = make(16, RUSSIAN_CHARSET);
    DeleteObject(formFont_);
    DeleteObject(reportFont_);
    formFont_ = form;
    reportFont_ = report;
}

void FormWindow::ApplyFonts() {
    EnumChildWindows(
        window_,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(formFont_));
    SendMessageW(report_, WM_SETFONT, reinterpret_cast<WPARAM>(reportFont_), FALSE);
    for (const Section& section : sections_) {
        for (const Placed& child : section.children) {
            if (child.control->kind == Kind::List) {
                const int item = Scale(kListItemHeight, dpi_);
                const int box = Scale(child.place.height, dpi_) - Scale(kListFrame, dpi_);
                SendMessageW(child.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), box);
                SendMessageW(child.hwnd, CB_SETITEMHEIGHT, 0, item);
                // The open list as wide as its widest entry.
                HDC dc = GetDC(child.hwnd);
                const HGDIOBJ old = SelectObject(dc, formFont_);
                int widest = 0;
                for (int i = 0; i < ListCount(child.hwnd); ++i) {
                    const std::wstring entry = ListEntry(child.hwnd, i);
                    SIZE size{};
                    GetTextExtentPoint32W(dc, entry.c_str(), static_cast<int>(entry.size()), &size);
                    widest = std::max(widest, static_cast<int>(size.cx));
                }
                SelectObject(dc, old);
                ReleaseDC(child.hwnd, dc);
                SendMessageW(
                    child.hwnd, CB_SETDROPPEDWIDTH,
                    static_cast<WPARAM>(widest + Scale(8, dpi_) + MetricAt(SM_CXVSCROLL, dpi_)), 0);
            }
        }
    }
    if (tooltips_ != nullptr) {
        SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scale(600, dpi_));
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::PlaceOnScreen() {
    const form::FormFrame& frame = form::Frame();
    RECT client{0, 0, Scale(frame.width, dpi_), Scale(frame.height, dpi_)};
    RECT outer = OuterRect(client, kWindowStyle, 0, dpi_);
    form::AxisSpan x{form::kDesignedLeft, static_cast<int>(outer.right - outer.left)};
    form::AxisSpan y{form::kDesignedTop, static_cast<int>(outer.bottom - outer.top)};
    const SIZE least = LeastOuterSize(dpi_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    const RECT wanted{x.start, y.start, x.start + x.extent, y.start + y.extent};
    if (GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor) &&
        !Contains(monitor.rcWork, wanted)) {
        const RECT& work = monitor.rcWork;
        x = form::FitAxis(x, work.left, work.right - work.left, least.cx);
        y = form::FitAxis(y, work.top, work.bottom - work.top, least.cy);
    }
    SetWindowPos(window_, nullptr, x.start, y.start, x.extent, y.extent,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

void FormWindow::Layout() {
    if (panel_ == nullptr || report_ == nullptr) {
        return;
    }
    const form::FormFrame& frame = form::Frame();
    RECT client;
    GetClientRect(window_, &client);
    const int panelWidth = Scale(frame.inputPanelWidth, dpi_);
    MoveWindow(panel_, 0, 0, panelWidth, client.bottom, TRUE);
    const form::Margins& m = frame.reportMargins;
    const int x = panelWidth + Scale(m.left, dpi_);
    const int y = Scale(m.top, dpi_);
    MoveWindow(report_, x, y,
               std::max(0, static_cast<int>(client.right) - x - Scale(m.right, dpi_)),
               std::max(0, static_cast<int>(client.bottom) - y - Scale(m.bottom, dpi_)), TRUE);
    LayoutStack();
}

void FormWindow::LayoutStack() {
    const form::Margins& m = form::Frame().inputMargins;
    RECT view;
    GetClientRect(panel_, &view);
    RECT panelRect;
    GetWindowRect(panel_, &panelRect);
    const int viewHeight = panelRect.bottom - panelRect.top;
    int stackHeight = Scale(m.top, dpi_) + Scale(m.bottom, dpi_);
    for (const Section& section : sections_) {
        stackHeight += Scale(section.height, dpi_);
    }
    UpdateScrollBar(viewHeight, stackHeight);
    GetClientRect(panel_, &view);
    const int width =
        std::max(0, static_cast<int>(view.right) - Scale(m.left, dpi_) - Scale(m.right, dpi_));
    int top = Scale(m.top, dpi_) - scroll_;
    for (Section& section : sections_) {
        const int height = Scale(section.height, dpi_);
        MoveWindow(section.pane, Scale(m.left, dpi_), top, width, height, TRUE);
        top += height;
        if (section.group != nullptr) {
            MoveWindow(section.group, 0, 0, width, height, TRUE);
        }
        for (const Placed& child : section.children) {
            const form::Rect& p = child.place;
            int h = Scale(p.height, dpi_);
            if (child.control->kind == Kind::List) {
                h += Scale(kListItemHeight, dpi_) * kListDropItems + Scale(kListFrame, dpi_);
            }
            int w = Scale(p.width, dpi_);
            if (child.control->kind == Kind::Link) {
                HDC dc = GetDC(child.hwnd);
                const HGDIOBJ old = SelectObject(dc, formFont_);
                const std::wstring address = Text(form::kSiteAddress);
                SIZE size{};
                GetTextExtentPoint32W(dc, address.c_str(), static_cast<int>(address.size()), &size);
                SelectObject(dc, old);
                ReleaseDC(child.hwnd, dc);
                w = std::max(w, static_cast<int>(size.cx) + Scale(2, dpi_));
            }
            // The up-down buttons take their width off the field's and then
            // overlap its border by 2 pixels: the field starts that much
            // wider, so the pair ends at the designed right edge.
            const int buddyOverlap = child.control->kind == Kind::Count ? 2 : 0;
            MoveWindow(child.hwnd, Scale(p.x, dpi_), Scale(p.y, dpi_), w + buddyOverlap, h, TRUE);
            if (child.control->kind == Kind::Count) {
                // The up-down buttons sit inside the field's right end.
                const HWND updown = Control(std::string(child.control->name) + ".updown");
                SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(child.hwnd), 0);
            }
            // Rows below a closed section's edge are hidden, not only cut
            // off: screen readers and the mouse find nothing there.
            const bool shown = p.y + p.height <= section.height;
            ShowWindow(child.hwnd, shown ? SW_SHOWNA : SW_HIDE);
            if (child.control->kind == Kind::Count) {
                ShowWindow(Control(std::string(child.control->name) + ".updown"),
                           shown ? SW_SHOWNA : SW_HIDE);
            }
        }
    }
    RepaintPanel();
}

void FormWindow::UpdateScrollBar(int viewHeight, int stackHeight) {
    scroll_ = std::clamp(scroll_, 0, std::max(0, stackHeight - viewHeight));
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, stackHeight - 1);
    info.nPage = static_cast<UINT>(std::max(0, viewHeight));
    info.nPos = scroll_;
    SetScrollInfo(panel_, SB_VERT, &info, TRUE);
    ShowScrollBar(panel_, SB_VERT, stackHeight > viewHeight);
}

void FormWindow::ScrollPanelTo(int position) {
    if (position != scroll_) {
        scroll_ = position;
        LayoutStack();
    }
}

void FormWindow::RepaintPanel() {
    // The sections and their controls moved: the whole panel is drawn
    // afresh, backgrounds first, so that nothing of where they stood stays.
    RedrawWindow(panel_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::ScrollPanelBy(int pixels) {
    ScrollPanelTo(scroll_ + pixels);
}

void FormWindow::EnsureVisible(HWND control) {
    RECT view;
    GetWindowRect(panel_, &view);
    RECT rect;
    GetWindowRect(control, &rect);
    if (control == nullptr || rect.bottom - rect.top <= 0) {
        return;
    }
    if (rect.top < view.top) {
        ScrollPanelBy(rect.top - view.top);
    } else if (rect.bottom > view.bottom) {
        ScrollPanelBy(std::min(rect.bottom - view.bottom, rect.top - view.top));
    }
}

void FormWindow::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    const std::span<const std::string_view> order = form::TabOrder();
    if (!order.empty()) {
        if (const HWND first = Control(order.front())) {
            SetFocus(first);
            SelectAllText(first);
        }
    }
}

bool FormWindow::TranslateKeyboard(MSG& message) {
    if (window_ == nullptr || !IsDialogMessageW(window_, &message)) {
        return false;
    }
    // Tab and Shift+Tab move the focus: the panel scrolls the control that
    // has it into view, so that the focus is never on a control not shown.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        if (const HWND focus = GetFocus(); focus != nullptr && IsChild(panel_, focus)) {
            EnsureVisible(focus);
        }
    }
    return true;
}

HWND FormWindow::Control(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

HWND FormWindow::FieldControl(const FieldRef& field) const {
    return Control(form::FieldControlName(field));
}

std::vector<std::wstring> FormWindow::ReportBoxLines() const {
    const std::wstring text = TextOf(report_);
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

void FormWindow::FormCreate() {
    controller_.Start();
    SetTextOf(window_, TextOf(window_) + Text(form::kVersionPrefix) + ReadVersionText());
}

void FormWindow::ButtonCalcClick() {
    controller_.Calculate();
}

void FormWindow::ComboBox_WindowChange() {
    controller_.ListPicked("ComboBox_Window");
}

void FormWindow::ComboBox_DoorChange() {
    controller_.ListPicked("ComboBox_Door");
}

void FormWindow::ComboBox_BrickChange() {
    controller_.ListPicked("ComboBox_Brick");
}

void FormWindow::CSpinEdit_FrontCountChange() {
    controller_.CountChanged("CSpinEdit_FrontCount");
}

void FormWindow::CSpinEdit_WindowCountChange() {
    controller_.CountChanged("CSpinEdit_WindowCount");
}

void FormWindow::CSpinEdit_DoorCountChange() {
    controller_.CountChanged("CSpinEdit_DoorCount");
}

void FormWindow::CheckBox_WindowSClick() {
    controller_.TotalAreaClicked("CheckBox_WindowS");
}

void FormWindow::CheckBox_DoorSClick() {
    controller_.TotalAreaClicked("CheckBox_DoorS");
}

void FormWindow::ComboBox_WallThicknessChange() {
    controller_.ListPicked("ComboBox_WallThickness");
}

void FormWindow::CheckBox_FrontSClick() {
    controller_.TotalAreaClicked("CheckBox_FrontS");
}

void FormWindow::CheckBox_SClick() {
    controller_.TotalAreaClicked("CheckBox_S");
}

void FormWindow::ButtonPrintClick() {
    controller_.Print();
}

void FormWindow::LabelSiteClick() {
    controller_.OpenSite(Narrow(ReadVersionText()));
}

void FormWindow::Dispatch(HWND control, UINT code) {
    const auto found = nameOf_.find(control);
    if (!ready_ || found == nameOf_.end()) {
        return;
    }
    struct Route {
        std::string_view control;
        UINT code;
        void (FormWindow::*handler)();
    };
    static constexpr Route kRoutes[] = {
        {"ButtonCalc", BN_CLICKED, &FormWindow::ButtonCalcClick},
        {"ComboBox_Window", CBN_SELCHANGE, &FormWindow::ComboBox_WindowChange},
        {"ComboBox_Door", CBN_SELCHANGE, &FormWindow::ComboBox_DoorChange},
        {"ComboBox_Brick", CBN_SELCHANGE, &FormWindow::ComboBox_BrickChange},
        {"CSpinEdit_FrontCount", EN_CHANGE, &FormWindow::CSpinEdit_FrontCountChange},
        {"CSpinEdit_WindowCount", EN_CHANGE, &FormWindow::CSpinEdit_WindowCountChange},
        {"CSpinEdit_DoorCount", EN_CHANGE, &FormWindow::CSpinEdit_DoorCountChange},
        {"ButtonPrint", BN_CLICKED, &FormWindow::ButtonPrintClick},
        {"LabelSite", BN_CLICKED, &FormWindow::LabelSiteClick},
        {"CheckBox_WindowS", BN_CLICKED, &FormWindow::CheckBox_WindowSClick},
        {"CheckBox_DoorS", BN_CLICKED, &FormWindow::CheckBox_DoorSClick},
        {"ComboBox_WallThickness", CBN_SELCHANGE, &FormWindow::ComboBox_WallThicknessChange},
        {"CheckBox_FrontS", BN_CLICKED, &FormWindow::CheckBox_FrontSClick},
        {"CheckBox_S", BN_CLICKED, &FormWindow::CheckBox_SClick},
    };
    for (const Route& route : kRoutes) {
        if (route.control == found->second && route.code == code) {
            (this->*route.handler)();
            return;
        }
    }
}

void FormWindow::OnNotify(const NMHDR& header, LRESULT& result) {
    const auto found = nameOf_.find(header.hwndFrom);
    if (header.code == UDN_DELTAPOS && found != nameOf_.end()) {
        const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
        const HWND edit = reinterpret_cast<HWND>(SendMessageW(header.hwndFrom, UDM_GETBUDDY, 0, 0));
        if (edit != nullptr && IsWindowEnabled(edit)) {
            StepCount(edit, change.iDelta);
        }
        result = TRUE;  // the control's own position stays
        return;
    }
    if ((header.code == NM_CLICK || header.code == NM_RETURN) && found != nameOf_.end() &&
        found->second == "LabelSite") {
        if (ready_) {
            LabelSiteClick();
        }
        return;
    }
    if (header.code == TTN_GETDISPINFOW) {
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        static std::wstring shown;
        const HWND list = reinterpret_cast<HWND>(info.hdr.idFrom);
        shown = ListEntry(list, win::ListIndex(list));
        info.lpszText = shown.data();
    }
}

void FormWindow::DrawListItem(const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool closedBox = (item.itemState & ODS_COMBOBOXEDIT) != 0;
    const int background = disabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    const int foreground = disabled   ? COLOR_GRAYTEXT
                           : selected ? COLOR_HIGHLIGHTTEXT
                                      : COLOR_WINDOWTEXT;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(background));
    if (item.itemID == static_cast<UINT>(-1)) {
        return;
    }
    std::wstring text = ListEntry(item.hwndItem, static_cast<int>(item.itemID));
    RECT area = item.rcItem;
    area.left += Scale(2, dpi_);
    area.right -= Scale(2, dpi_);
    const HGDIOBJ old = SelectObject(item.hDC, formFont_);
    if (closedBox) {
        text = ElideMiddle(item.hDC, text, area.right - area.left);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(foreground));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, old);
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        DrawFocusRect(item.hDC, &item.rcItem);
    }
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            HWND control = reinterpret_cast<HWND>(lParam);
            if (control == nullptr || nameOf_.find(control) == nameOf_.end()) {
                // Enter through the keyboard handling: the default button's id.
                const int id = LOWORD(wParam);
                int index = kFirstControlId;
                control = nullptr;
                for (const form::Control& c : form::Controls()) {
                    ++index;
                    if (index == id) {
                        control = Control(c.name);
                    }
                }
            }
            if (control != nullptr) {
                const UINT code = HIWORD(wParam);
                // The site link answers Enter like a click.
                const auto found = nameOf_.find(control);
                if (found != nameOf_.end() && found->second == "LabelSite") {
                    Dispatch(control, BN_CLICKED);
                } else {
                    Dispatch(control, code);
                }
            }
            return 0;
        }
        case WM_NOTIFY: {
            LRESULT result = 0;
            OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
            return result;
        }
        case DM_GETDEFID: {
            // Enter clicks the focused button or opens the focused link; in
            // every other control it clicks "Расчитать".
            const HWND focus = GetFocus();
            std::string_view target = "ButtonCalc";
            if (const auto found = nameOf_.find(focus);
                found != nameOf_.end() &&
                (found->second == "ButtonPrint" || found->second == "LabelSite")) {
                target = found->second;
            }
            int id = 0;
            int index = kFirstControlId;
            for (const form::Control& c : form::Controls()) {
                ++index;
                if (c.name == target) {
                    id = index;
                }
            }
            return MAKELRESULT(id, DC_HASDEFID);
        }
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (measure->CtlType == ODT_COMBOBOX) {
                measure->itemHeight = static_cast<UINT>(Scale(kListItemHeight, dpi_));
                return TRUE;
            }
            break;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlType == ODT_COMBOBOX) {
                DrawListItem(*item);
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lParam) == report_) {
                // The read-only report keeps the white of a text box.
                const HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_VSCROLL:
            if (lParam == 0) {
                SCROLLINFO info{};
                info.cbSize = sizeof(info);
                info.fMask = SIF_ALL;
                GetScrollInfo(panel_, SB_VERT, &info);
                const int step = Scale(kScrollStep, dpi_);
                switch (LOWORD(wParam)) {
                    case SB_LINEUP:
                        ScrollPanelBy(-step);
                        break;
                    case SB_LINEDOWN:
                        ScrollPanelBy(step);
                        break;
                    case SB_PAGEUP:
                        ScrollPanelBy(-static_cast<int>(info.nPage));
                        break;
                    case SB_PAGEDOWN:
                        ScrollPanelBy(static_cast<int>(info.nPage));
                        break;
                    case SB_THUMBTRACK:
                    case SB_THUMBPOSITION:
                        ScrollPanelTo(info.nTrackPos);
                        break;
                    case SB_TOP:
                        ScrollPanelTo(0);
                        break;
                    case SB_BOTTOM:
                        ScrollPanelTo(info.nMax);
                        break;
                    default:
                        break;
                }
                return 0;
            }
            break;
        case WM_MOUSEWHEEL: {
            static int remainder = 0;
            remainder += GET_WHEEL_DELTA_WPARAM(wParam);
            const int notches = remainder / WHEEL_DELTA;
            remainder -= notches * WHEEL_DELTA;
            ScrollPanelBy(-notches * 3 * Scale(kScrollStep, dpi_));
            return 0;
        }
        case WM_SIZE:
            Layout();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE least = LeastOuterSize(dpi_);
            limits->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wParam);
            MakeFonts();
            ApplyFonts();
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Layout();
            return 0;
        }
        case WM_ACTIVATE:
            // The focus comes back to the control that had it when the
            // window was left (a message box, another program).
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window_, focus)) {
                    lastFocus_ = focus;
                }
            } else if (lastFocus_ != nullptr && IsWindow(lastFocus_) &&
                       IsChild(window_, lastFocus_)) {
                SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_DESTROY:
            if (quitOnDestroy_) {
                PostQuitMessage(0);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tavrolen::win
