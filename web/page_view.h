#pragma once

// The web page's side of the form controller: every call of the view goes to
// the page's JavaScript view object (web/site/app.js), which writes the DOM.
// Only texts, numbers and yes/no cross (web/page_module.js).

#include "form/form_view.h"

namespace tavrolen::web {

class PageView final : public form::FormView {
  public:
    std::string ControlText(std::string_view control) override;
    void SetControlText(std::string_view control, std::string_view text) override;
    bool IsChecked(std::string_view checkBox) override;
    int ListIndex(std::string_view list) override;
    void SetListIndex(std::string_view list, int index) override;
    void SetChecked(std::string_view checkBox, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetSectionHeight(std::string_view section, int height) override;
    void FocusAndSelect(std::string_view control) override;
    void ShowError(std::string_view text) override;
    void ShowReport(std::span<const std::string> lines) override;
    std::vector<std::string> ReportLines() override;
    void Announce(std::string_view notice) override;
    void PrintReport(std::span<const std::string> lines, std::string_view title) override;
    void OpenLink(std::string_view link) override;

    // Estimates: saved as a download under the offered name, the remembered
    // input in the browser's local storage. A file to open comes from the
    // page's file picker or a drop, straight to OpenEstimateText.
    std::optional<std::string> AskSavePath() override;
    void WriteEstimateFile(std::string_view name, std::string_view text) override;
    std::optional<std::string> ReadRemembered() override;
    void WriteRemembered(std::string_view text) override;
    void LogLine(std::string_view line) override;
};

}  // namespace tavrolen::web
