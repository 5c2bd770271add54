// The Win32 window's side of the form controller: its controls read and
// written by their names in the control table.

#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "files/text_file.h"
#include "record/estimate.h"
#include "win/button_controls.h"
#include "win/controls.h"
#include "win/edit_controls.h"
#include "win/form_window.h"
#include "win/list_control.h"
#include "win/panes.h"
#include "win/utf.h"

namespace tavrolen::win {

// A name that is no control of the window reads as empty, unchecked and
// not picked, and takes nothing.

std::string FormWindow::ControlText(std::string_view control) {
    const win::Control* found = Find(control);
    return found != nullptr ? Narrow(found->Text()) : std::string();
}

void FormWindow::SetControlText(std::string_view control, std::string_view text) {
    if (win::Control* found = Find(control)) {
        found->SetText(Widen(text));
    }
}

bool FormWindow::IsChecked(std::string_view checkBox) {
    const auto* box = dynamic_cast<const CheckBox*>(Find(checkBox));
    return box != nullptr && box->IsChecked();
}

int FormWindow::ListIndex(std::string_view list) {
    const auto* found = dynamic_cast<const DropDownList*>(Find(list));
    return found != nullptr ? found->Index() : -1;
}

void FormWindow::SetListIndex(std::string_view list, int index) {
    if (auto* found = dynamic_cast<DropDownList*>(Find(list))) {
        win::SetListIndex(found->hwnd(), index);  // no CBN_SELCHANGE: not a pick
    }
}

void FormWindow::SetChecked(std::string_view checkBox, bool checked) {
    if (auto* box = dynamic_cast<CheckBox*>(Find(checkBox))) {
        win::SetChecked(box->hwnd(), checked);  // no BN_CLICKED: not a click
    }
}

void FormWindow::SetEnabled(std::string_view control, bool enabled) {
    if (win::Control* found = Find(control)) {
        found->Enable(enabled);
    }
}

void FormWindow::SetSectionHeight(std::string_view section, int height) {
    for (Section& s : sections_) {
        if (s.designed->name == section) {
            s.height = height;
        }
    }
    LayoutStack();
}

void FormWindow::FocusAndSelect(std::string_view name) {
    win::Control* control = Find(name);
    if (control == nullptr) {
        return;
    }
    panel_->EnsureVisible(control->hwnd());
    control->Focus();
}

void FormWindow::ShowError(std::string_view text) {
    showError_(window_, Widen(text));
}

void FormWindow::ShowReport(std::span<const std::string> lines) {
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) {
        wide.push_back(Widen(line));
    }
    report_->SetLines(wide);
}

std::vector<std::string> FormWindow::ReportLines() {
    std::vector<std::string> lines;
    for (const std::wstring& line : report_->Lines()) {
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

std::optional<std::string> FormWindow::AskFile(FileQuestion question) {
    const std::wstring path = askFile_(window_, question);
    if (path.empty()) {
        return std::nullopt;
    }
    return Narrow(path);
}

std::optional<std::string> FormWindow::AskOpenPath() {
    return AskFile(FileQuestion::Open);
}

std::optional<std::string> FormWindow::AskSavePath() {
    return AskFile(FileQuestion::Save);
}

std::string FormWindow::ReadEstimateFile(std::string_view path) {
    return files::ReadSmallFile(path, record::kEstimateMaxBytes);
}

void FormWindow::WriteEstimateFile(std::string_view path, std::string_view text) {
    files::WriteFileAtomically(path, text);
}

std::optional<std::string> FormWindow::ReadRemembered() {
    if (rememberedFile_.empty()) {
        return std::nullopt;  // no place to keep it
    }
    return files::ReadKeptFile(Narrow(rememberedFile_), record::kEstimateMaxBytes);
}

void FormWindow::WriteRemembered(std::string_view text) {
    if (!rememberedFile_.empty()) {
        files::WriteKeptFile(Narrow(rememberedFile_), text);
    }
}

void FormWindow::LogLine(std::string_view line) {
    std::fprintf(stderr, "Tavrolen: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace tavrolen::win
