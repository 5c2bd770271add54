/*
 * Gives the window tests their two sides: the calculation core run directly on a set of form
 * values, and a live form window driven by messages on the test's own thread. Each test gets a new
 * window whose errors, print jobs and links land in vectors of the fixture. The input helpers
 * change a control and then empty the message queue, so the window has reacted before the next
 * check. Keys and characters go to whichever control has the focus, so a test must set the focus
 * first.
 */
#include "tests/windows/window_fixture.h"

#include <commctrl.h>

#include "calc/input_check.h"
#include "form/form_texts.h"
#include "win/controls.h"
#include "win/utf.h"

namespace tavrolen::test {

CoreResult RunCore(FormValues values) {
    FormValueSource source(values);
    ReportBuffer report;
    CoreResult result;
    try {
        CalcRun(source, report, InputCheck::On);
    } catch (const InputRefused& refused) {
        // Lines are copied only after the try block, so a refused run returns its message and no
        // lines, even if the report had been partly written.
        result.error = win::Widen(form::ErrorBoxText(refused.what()));
        return result;
    }
    for (const ReportLine& line : report.lines()) {
        result.lines.push_back(win::Widen(line));
    }
    return result;
}

void WindowTest::SetUp() {
    // A static local, so the control classes are registered once per process and later tests only
    // check the stored result.
    static const bool controls = [] {
        INITCOMMONCONTROLSEX init{};
        init.dwSize = sizeof(init);
        init.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_LINK_CLASS | ICC_TAB_CLASSES;
        return InitCommonControlsEx(&init) != FALSE;
    }();
    ASSERT_TRUE(controls);
    MakeWindow();
}

void WindowTest::MakeWindow(const std::wstring& rememberedFile) {
    // The old window goes first, and what it left in the queue is handled while window_ is null;
    // Pump tests for that before it asks the window about a key.
    window_.reset();
    Pump();
    window_ = std::make_unique<win::FormWindow>(rememberedFile);
    window_->SetErrorDisplay([this](HWND, const std::wstring& text) { errors_.push_back(text); });
    window_->SetReportPrinter(
        [this](const std::vector<std::wstring>& lines) { printed_.push_back(lines); });
    window_->SetLinkOpener([this](HWND, const std::wstring& link) { links_.push_back(link); });
    window_->Show(SW_SHOWNORMAL);
    SetForegroundWindow(window_->hwnd());
    Pump();
}

void WindowTest::TearDown() {
    // The recorders write into vectors declared after window_, which are therefore destroyed
    // before it. Closing the window here ensures that none of them runs on a dead vector.
    window_.reset();
    Pump();
}

HWND WindowTest::Control(std::string_view name) const {
    const HWND control = window_->Control(name);
    if (control == nullptr) {
        // Marks the test as failed but does not stop it: the caller still gets the null handle.
        ADD_FAILURE() << "no control " << name;
    }
    return control;
}

HWND WindowTest::Field(const FieldRef& field) const {
    const HWND control = window_->FieldControl(field);
    if (control == nullptr) {
        ADD_FAILURE() << "no control for a field";
    }
    return control;
}

void WindowTest::Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A message the window takes as a keyboard command must not be dispatched as well, or the
        // focused control would handle the same key again.
        if (!window_ || !window_->TranslateKeyboard(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void WindowTest::SetText(std::string_view control, std::wstring_view text) {
    win::SetTextOf(Control(control), text);
    Pump();
}

void WindowTest::SetText(const FieldRef& field, std::string_view utf8) {
    win::SetTextOf(Field(field), win::Widen(utf8));
    Pump();
}

void WindowTest::Pick(std::string_view list, int entry) {
    const HWND control = Control(list);
    win::SetListIndex(control, entry);
    // A combo box sends no CBN_SELCHANGE when a program sets its selection, so the notice is sent
    // by hand to the parent, as the control would do it.
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
    Pump();
}

void WindowTest::Click(std::string_view control) {
    SendMessageW(Control(control), BM_CLICK, 0, 0);
    Pump();
}

void WindowTest::Press(UINT key, bool shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // Posted key messages do not alter the thread's key state, so Shift is set in the table for
    // the handler to find, and released after the pump.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND focus = GetFocus();
    // Posted rather than sent, because only messages taken from the queue pass through
    // TranslateKeyboard. The focus was read once, so the release goes to the same control even if
    // the press moves the focus.
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    Pump();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void WindowTest::Type(std::wstring_view text) {
    for (const wchar_t c : text) {
        PostMessageW(GetFocus(), WM_CHAR, c, 1);
    }
    Pump();
}

void WindowTest::Enter(const FormValues& values) {
    const auto count = [&](CountField f) { return values.count(f); };
    SetText(CountField::GableCount, count(CountField::GableCount));
    SetText(CountField::WindowCount, count(CountField::WindowCount));
    SetText(CountField::DoorCount, count(CountField::DoorCount));
    for (const SwitchField f : {SwitchField::UseTotalWallArea, SwitchField::UseGableTotalArea,
                                SwitchField::UseWindowTotalArea, SwitchField::UseDoorTotalArea}) {
        // A click toggles, so only a box that differs from the wanted state is clicked.
        if (win::IsChecked(Field(f)) != values.flag(f)) {
            SendMessageW(Field(f), BM_CLICK, 0, 0);
            Pump();
        }
    }
    for (const TextField f : {TextField::WallThicknessBlocks, TextField::JointThickness}) {
        const HWND list = Field(f);
        const std::wstring wanted = win::Widen(values.text(f));
        int found = -1;
        for (int i = 0; i < win::ListCount(list); ++i) {
            if (win::ListEntry(list, i) == wanted) {
                found = i;
            }
        }
        // The lists are matched by their text, not by position. A missing entry ends Enter at once
        // and fails the test, but the calling test goes on with the remaining fields unset.
        ASSERT_GE(found, 0) << "no list entry " << values.text(f);
        Pick(f == TextField::WallThicknessBlocks ? "ComboBox_WallThickness"
                                                 : "ComboBox_SolutionThickness",
             found);
    }
    Pick("ComboBox_Masonrymesh", values.meshIntervalIndex);
    for (std::size_t i = 0; i < kTextFieldCount; ++i) {
        const auto f = static_cast<TextField>(i);
        // The two fields shown as lists were picked above. The others are written even when their
        // section is closed, so that the window holds the same texts as `values`.
        if (f != TextField::WallThicknessBlocks && f != TextField::JointThickness) {
            SetText(f, values.text(f));
        }
    }
}

RECT WindowTest::Rect(std::string_view control) const {
    RECT rect{};
    GetWindowRect(Control(control), &rect);
    return rect;
}

}  // namespace tavrolen::test
