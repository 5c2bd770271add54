// The Win32 window's side of the form controller: its controls read and
// written by their names in the control table.

#include <windows.h>

#include "win/controls.h"
#include "win/form_window.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

bool IsListControl(HWND control) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return std::wstring_view(className) == L"ComboBox";
}

bool IsEditControl(HWND control) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return std::wstring_view(className) == L"Edit";
}

// A count's up-down buttons, named after its field.
std::string UpDownName(std::string_view count) {
    return std::string(count) + ".updown";
}

}  // namespace

std::string FormWindow::ControlText(std::string_view control) {
    const HWND hwnd = Control(control);
    if (IsListControl(hwnd)) {
        return Narrow(ListEntry(hwnd, win::ListIndex(hwnd)));
    }
    return Narrow(TextOf(hwnd));
}

void FormWindow::SetControlText(std::string_view control, std::string_view text) {
    SetTextOf(Control(control), Widen(text));
}

bool FormWindow::IsChecked(std::string_view checkBox) {
    return win::IsChecked(Control(checkBox));
}

int FormWindow::ListIndex(std::string_view list) {
    return win::ListIndex(Control(list));
}

void FormWindow::SetEnabled(std::string_view control, bool enabled) {
    EnableWindow(Control(control), enabled);
    // A count's buttons follow its field.
    if (const HWND updown = Control(UpDownName(control))) {
        EnableWindow(updown, enabled);
    }
}

void FormWindow::SetSectionHeight(std::string_view section, int height) {
    for (Section& s : sections_) {
        if (s.control->name == section) {
            s.height = height;
        }
    }
    LayoutStack();
}

void FormWindow::FocusAndSelect(std::string_view name) {
    const HWND control = Control(name);
    if (control == nullptr) {
        return;
    }
    EnsureVisible(control);
    SetFocus(control);
    if (IsEditControl(control)) {
        SelectAllText(control);
    }
}

void FormWindow::ShowError(std::string_view text) {
    showError_(window_, Widen(text));
}

void FormWindow::ShowReport(std::span<const std::string> lines) {
    std::wstring text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += L"\r\n";
        }
        text += Widen(lines[i]);
    }
    SetTextOf(report_, text);
    SendMessageW(report_, EM_SETSEL, 0, 0);
    SendMessageW(report_, EM_SCROLLCARET, 0, 0);
}

std::vector<std::string> FormWindow::ReportLines() {
    std::vector<std::string> lines;
    for (const std::wstring& line : ReportBoxLines()) {
        lines.push_back(Narrow(line));
    }
    return lines;
}

void FormWindow::Announce(std::string_view) {
    // The window's report box is read by screen readers as it stands; no
    // notice is raised for it.
}

void FormWindow::PrintReport(std::span<const std::string> lines, std::string_view) {
    // The job's title is the printer's own (win/gdi_print.h).
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) {
        wide.push_back(Widen(line));
    }
    print_(wide);
}

void FormWindow::OpenLink(std::string_view link) {
    openLink_(window_, Widen(link));
}

}  // namespace tavrolen::win
