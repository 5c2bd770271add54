#pragma once

// What the form controller (form/form_controller.h) asks of a window: the
// platform's side of every behaviour of the form. Controls are named as in
// the control table (form/form_table.h); only plain values cross, so any
// toolkit (Qt, Win32, a web page) can implement it.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolen::form {

class FormView {
  public:
    virtual ~FormView() = default;

    // An edit's or a count's text as it stands; a list's shown entry.
    virtual std::string ControlText(std::string_view control) = 0;
    // Replaces an edit's or a count's text. A window reports the change as
    // it reports a typed one (a count's change comes back as CountChanged).
    virtual void SetControlText(std::string_view control, std::string_view text) = 0;
    virtual bool IsChecked(std::string_view checkBox) = 0;
    // The position of a list's current entry; -1 for none.
    virtual int ListIndex(std::string_view list) = 0;
    // Makes entry `index` a list's current one. Whether a window reports it
    // as a pick (ListPicked) does not matter: the controller writes the
    // fields after the lists.
    virtual void SetListIndex(std::string_view list, int index) = 0;
    // Checks or clears a check box. Whether a window reports it as a click
    // does not matter: the controller then applies the section moves itself.
    virtual void SetChecked(std::string_view checkBox, bool checked) = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    // A section's height in pixels of the 96 dpi design; the window lays
    // its stack of sections out again.
    virtual void SetSectionHeight(std::string_view section, int height) = 0;
    // Gives a control the keyboard focus, scrolled into view, its text
    // selected.
    virtual void FocusAndSelect(std::string_view control) = 0;

    // Shows an error in the modal error box; returns when it is closed.
    virtual void ShowError(std::string_view text) = 0;
    // Replaces what the report box shows by `lines`; none empties it.
    virtual void ShowReport(std::span<const std::string> lines) = 0;
    // The report box's lines as they stand; none when it is empty.
    virtual std::vector<std::string> ReportLines() = 0;
    // Tells screen readers, without moving the focus, that the report is
    // new ("Отчет обновлен, строк: 34"); an empty text withdraws the notice.
    virtual void Announce(std::string_view notice) = 0;
    // Prints the report as one job with this title. Throws
    // std::runtime_error (a Russian message) when it cannot.
    virtual void PrintReport(std::span<const std::string> lines, std::string_view title) = 0;
    // Opens a checked http or https address in the browser.
    virtual void OpenLink(std::string_view link) = 0;

    // Estimate files and the remembered input, as texts (UTF-8 JSON). A
    // window that keeps neither keeps these defaults: it asks for no file and
    // remembers nothing.
    //
    // The file to open or to save to, from the platform's dialog (a path or
    // any name the window understands, shown in messages); none when the
    // user cancels.
    virtual std::optional<std::string> AskOpenPath() { return std::nullopt; }
    virtual std::optional<std::string> AskSavePath() { return std::nullopt; }
    // Reads a whole estimate file; writes one whole, so that a failed write
    // leaves the file as it was. Both throw std::runtime_error with the
    // reason in Russian.
    virtual std::string ReadEstimateFile(std::string_view /*path*/) {
        throw std::runtime_error("файлы не поддерживаются");
    }
    virtual void WriteEstimateFile(std::string_view /*path*/, std::string_view /*text*/) {
        throw std::runtime_error("файлы не поддерживаются");
    }
    // The input remembered after the last calculation that gave a report;
    // none when there is none yet. Reading throws std::runtime_error when
    // something is remembered but cannot be read; writing when it cannot
    // be kept (the remembered input then stays as it was).
    virtual std::optional<std::string> ReadRemembered() { return std::nullopt; }
    virtual void WriteRemembered(std::string_view /*text*/) {}
    // One line of the program's log, for whoever looks after it (standard
    // error), never for a box.
    virtual void LogLine(std::string_view /*line*/) {}
};

}  // namespace tavrolen::form
