/*
 * Creates the form's top-level window, keeps it placed and scaled, and routes its messages.
 * WindowProc finds the object behind the window and hands the message to Handle, which reflects
 * control notifications through host_ to the control that sent them; the control's event then
 * calls a handler here, and that passes the work to controller_. Keys take another way: the
 * message loop offers them to TranslateKeyboard first. Sizes and fonts follow dpi_, so it must be
 * set before either is computed, and ready_ holds the bound handlers back until the window is
 * complete.
 */
#include "win/form_window.h"

#include <windows.h>

#include <shellapi.h>

#include <stdexcept>

#include "form/field_controls.h"
#include "form/form_texts.h"
#include "form/window_placement.h"
#include "win/button_controls.h"
#include "win/controls.h"
#include "win/dpi.h"
#include "win/edit_controls.h"
#include "win/gdi_print.h"
#include "win/panes.h"
#include "win/shell_open.h"
#include "win/utf.h"
#include "win/version_text.h"

namespace tavrolen::win {

namespace {

constexpr wchar_t kWindowClass[] = L"TavrolenForm";
// Creation and both OuterRect calculations share this style; with different ones the frame would
// be measured wrongly and the client area would miss its intended size.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

std::wstring Text(std::string_view utf8) {
    return Widen(utf8);
}

// Touching edges count as inside, so a window that exactly fills the work area is left where it
// is.
bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The least outer size: the least client size with the frame.
SIZE LeastOuterSize(UINT dpi) {
    const RECT least =
        OuterRect({0, 0, Scale(form::kLeastClientWidth, dpi), Scale(form::kLeastClientHeight, dpi)},
                  kWindowStyle, 0, dpi);
    return {least.right - least.left, least.bottom - least.top};
}

}  // namespace

// The language argument asks for Russian button captions whatever the system's own language.
void ShowErrorBox(HWND owner, const std::wstring& text) {
    MessageBoxExW(owner, text.c_str(), Text(form::kErrorBoxCaption).c_str(), MB_OK | MB_ICONERROR,
                  MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
}

// The order matters: the DPI is needed by the fonts, and ApplyFonts needs both the fonts and the
// controls that Build makes. PlaceOnScreen then gives the window its real size and lays it out.
FormWindow::FormWindow(std::wstring rememberedFile)
    : rememberedFile_(std::move(rememberedFile)),
      print_(PrintOnDefaultPrinter),
      openLink_(ShellOpenLink) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a brush; the one keeps
    // index 0 apart from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered

    // The window starts hidden and with no size, because its DPI can be read only once it exists.
    // The last argument hands this object to WindowProc.
    window_ = CreateWindowExW(0, kWindowClass, Text(form::Frame().title).c_str(), kWindowStyle,
                              form::kDesignedLeft, form::kDesignedTop, 0, 0, nullptr, nullptr,
                              instance, this);
    if (window_ == nullptr) {
        throw std::runtime_error("Не удалось создать окно программы");
    }
    dpi_ = DpiOf(window_);
    MakeFonts();
    Build();
    report_->onContextMenu = [this](POINT at) { ShowReportMenu(at); };
    DragAcceptFiles(window_, TRUE);  // a file dropped anywhere on the window
    ApplyFonts();
    PlaceOnScreen();
    // From here on control events reach their handlers; those raised while the controls were being
    // built were dropped. It is set before FormCreate, so changes made by the controller's start
    // are already handled.
    ready_ = true;
    FormCreate();
}

// Handlers are switched off first. The window goes before the wrappers, since its child windows
// can still call into them while being destroyed, and the fonts go last because the controls use
// them. When the user has already closed the window, window_ is null and nothing is destroyed
// twice.
FormWindow::~FormWindow() {
    ready_ = false;
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    controls_.clear();
    DeleteObject(formFont_);
    DeleteObject(reportFont_);
}

// Messages that arrive before WM_NCCREATE, such as the first WM_GETMINMAXINFO, find no object and
// get the default handling.
LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<FormWindow*>(create->lpCreateParams);
        // CreateWindowExW has not returned yet, but Handle already needs the window for the
        // messages sent during creation.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // This is the window's last message: dropping both links keeps the destructor and later calls
    // from using a dead handle.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

// Starts from the designed position with the size scaled to the DPI. Only if that rectangle leaves
// the nearest monitor's work area is each axis fitted into it on its own, with the least outer
// size as a bound.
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
    // Moving the window without changing its size sends no WM_SIZE, so the layout is also done
    // here.
    Layout();
}

void FormWindow::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    const std::span<const std::string_view> order = form::TabOrder();
    if (!order.empty()) {
        if (win::Control* first = Find(order.front())) {
            first->Focus();
        }
    }
}

// True means the message is used up and must not be dispatched again. The estimate keys are tried
// first, before the dialog handling can pass them to the focused control.
bool FormWindow::TranslateKeyboard(MSG& message) {
    if (window_ != nullptr && EstimateKey(message)) {
        return true;
    }
    if (window_ == nullptr || !IsDialogMessageW(window_, &message)) {
        return false;
    }
    // Tab and Shift+Tab move the focus: the panel scrolls the control that
    // has it into view, so that the focus is never on a control not shown.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        // IsDialogMessageW has already moved the focus, so this is the new control. The report
        // lies outside the panel and needs no scrolling.
        if (const HWND focus = GetFocus(); focus != nullptr && IsChild(panel_->hwnd(), focus)) {
            panel_->EnsureVisible(focus);
        }
    }
    return true;
}

// Takes Ctrl with neither Shift nor Alt, so Ctrl+Shift+S and AltGr combinations pass through.
// GetKeyState is negative while a key is down. Keys for windows that are not children of this one,
// such as a message box, are left alone.
bool FormWindow::EstimateKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !IsChild(window_, message.hwnd) ||
        GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) {
        return false;
    }
    return RunEstimateCommand(static_cast<UINT>(message.wParam));
}

// Serves both the keyboard and the report's menu. Letter keys have the codes of their capitals;
// any other value, 0 included, does nothing and returns false.
bool FormWindow::RunEstimateCommand(UINT key) {
    switch (key) {
        case 'N':
            controller_.NewEstimate();
            return true;
        case 'O':
            controller_.OpenEstimate();
            return true;
        case 'S':
            controller_.SaveEstimate();
            return true;
        default:
            return false;
    }
}

void FormWindow::ShowReportMenu(POINT at) {
    // The estimate entries are numbered by their keys (RunEstimateCommand).
    enum Command : UINT { kCopy = 1, kSelectAll, kNew = 'N', kOpen = 'O', kSave = 'S' };
    const HWND report = report_->hwnd();
    DWORD start = 0;
    DWORD end = 0;
    // The positions are fetched through pointers because the return value has only 16 bits for
    // each, too few for a long report.
    SendMessageW(report, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (start == end ? MF_GRAYED : 0), kCopy, L"Копировать\tCtrl+C");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kNew, (Text(form::kNewEstimateCommand) + L"\tCtrl+N").c_str());
    AppendMenuW(menu, MF_STRING, kOpen, (Text(form::kOpenEstimateCommand) + L"\tCtrl+O").c_str());
    AppendMenuW(menu, MF_STRING, kSave, (Text(form::kSaveEstimateCommand) + L"\tCtrl+S").c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kSelectAll, L"Выделить все\tCtrl+A");
    // The choice comes back as the return value and no WM_COMMAND is sent; 0 means the menu was
    // dismissed, and RunEstimateCommand ignores it.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen == kCopy) {
        SendMessageW(report, WM_COPY, 0, 0);
    } else if (chosen == kSelectAll) {
        SelectAllText(report);
    } else {
        RunEstimateCommand(chosen);
    }
}

void FormWindow::OpenEstimateFile(const std::wstring& path) {
    controller_.OpenEstimateFile(Narrow(path));
}

// Gives null for a name that no built control has, so callers must check.
win::Control* FormWindow::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

HWND FormWindow::Control(std::string_view name) const {
    const win::Control* control = Find(name);
    return control != nullptr ? control->hwnd() : nullptr;
}

HWND FormWindow::FieldControl(const FieldRef& field) const {
    return Control(form::FieldControlName(field));
}

std::vector<std::wstring> FormWindow::ReportBoxLines() const {
    return report_->Lines();
}

// The version is appended to the current title, so a second call would add it twice.
void FormWindow::FormCreate() {
    controller_.Start();
    SetTextOf(window_, TextOf(window_) + Text(form::kVersionPrefix) + ReadVersionText());
}

void FormWindow::ButtonCalcClick() {
    controller_.Calculate();
}

// The list handlers share ListPicked; the name passed is what tells the lists apart, so it must
// match the form table.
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

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY: {
            // Every notification goes to the control that sent it.
            LRESULT result = 0;
            // When no control takes the notification, result stays 0 and that is the answer.
            host_.Reflect(message, wParam, lParam, result);
            return result;
        }
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORSTATIC:
            if (LRESULT result = 0; host_.Reflect(message, wParam, lParam, result)) {
                return result;
            }
            break;
        // IsDialogMessageW asks this when Enter is pressed, and the id returned names the button
        // to click.
        case DM_GETDEFID: {
            // Enter clicks the focused button or opens the focused link; in
            // every other control it clicks "Расчитать".
            const win::Control* focus = host_.Find(GetFocus());
            const win::Control* target =
                focus != nullptr && focus->TakesEnter() ? focus : defaultButton_;
            return MAKELRESULT(target != nullptr ? target->id() : 0, DC_HASDEFID);
        }
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            // The length leaves out the NUL, so one more is allowed for it, and it lands on the
            // string's own terminator: C:\a.json gives a string of 9 and a buffer of 10. Only the
            // first of several dropped files is read.
            std::wstring file(DragQueryFileW(drop, 0, nullptr, 0), L'\0');
            DragQueryFileW(drop, 0, file.data(), static_cast<UINT>(file.size() + 1));
            DragFinish(drop);
            if (!file.empty()) {
                OpenEstimateFile(file);
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            // The wheel that no control took scrolls the input panel.
            if (panel_ != nullptr) {
                // The panel does not exist yet while the window is being created.
                panel_->Wheel(wParam);
            }
            return 0;
        case WM_SIZE:
            Layout();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE least = LeastOuterSize(dpi_);
            limits->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        // The new DPI must be stored before the fonts are made and before SetWindowPos, whose
        // WM_SIZE lays the window out with it. At 150% the high word is 144. The last Layout
        // covers a suggested size equal to the old one.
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
                // The default handling would move the focus to the window itself, undoing the line
                // above.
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
