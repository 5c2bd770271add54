#include "web/page_view.h"

#include <stdexcept>
#include <string>

#include "form/form_texts.h"

namespace tavrolen::web {

namespace {

// embind passes std::string as UTF-8 both ways.
std::string S(std::string_view text) {
    return std::string(text);
}

emscripten::val Lines(std::span<const std::string> lines) {
    emscripten::val array = emscripten::val::array();
    for (const std::string& line : lines) {
        array.call<void>("push", line);
    }
    return array;
}

}  // namespace

std::string PageView::ControlText(std::string_view control) {
    return page_.call<std::string>("controlText", S(control));
}

void PageView::SetControlText(std::string_view control, std::string_view text) {
    page_.call<void>("setControlText", S(control), S(text));
}

bool PageView::IsChecked(std::string_view checkBox) {
    return page_.call<bool>("isChecked", S(checkBox));
}

int PageView::ListIndex(std::string_view list) {
    return page_.call<int>("listIndex", S(list));
}

void PageView::SetListIndex(std::string_view list, int index) {
    page_.call<void>("setListIndex", S(list), index);
}

void PageView::SetChecked(std::string_view checkBox, bool checked) {
    page_.call<void>("setChecked", S(checkBox), checked);
}

void PageView::SetEnabled(std::string_view control, bool enabled) {
    page_.call<void>("setEnabled", S(control), enabled);
}

void PageView::SetSectionHeight(std::string_view section, int height) {
    page_.call<void>("setSectionHeight", S(section), height);
}

void PageView::FocusAndSelect(std::string_view control) {
    page_.call<void>("focusAndSelect", S(control));
}

void PageView::ShowError(std::string_view text) {
    page_.call<void>("showError", S(text));
}

void PageView::ShowReport(std::span<const std::string> lines) {
    page_.call<void>("showReport", Lines(lines));
}

std::vector<std::string> PageView::ReportLines() {
    return emscripten::vecFromJSArray<std::string>(page_.call<emscripten::val>("reportLines"));
}

void PageView::Announce(std::string_view notice) {
    page_.call<void>("announce", S(notice));
}

void PageView::PrintReport(std::span<const std::string> lines, std::string_view title) {
    page_.call<void>("printReport", Lines(lines), S(title));
}

void PageView::OpenLink(std::string_view link) {
    page_.call<void>("openLink", S(link));
}

std::optional<std::string> PageView::AskSavePath() {
    return form::kNewEstimateFileName;
}

// The page's calls answer a failure with its reason instead of throwing: a
// JavaScript exception would pass through the controller's frames unseen.
void PageView::WriteEstimateFile(std::string_view name, std::string_view text) {
    const std::string failure = page_.call<std::string>("download", S(name), S(text));
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

std::optional<std::string> PageView::ReadRemembered() {
    const emscripten::val text = page_.call<emscripten::val>("readRemembered");
    if (text.isNull() || text.isUndefined()) {
        return std::nullopt;
    }
    return text.as<std::string>();
}

void PageView::WriteRemembered(std::string_view text) {
    const std::string failure = page_.call<std::string>("writeRemembered", S(text));
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

void PageView::LogLine(std::string_view line) {
    page_.call<void>("logLine", S(line));
}

}  // namespace tavrolen::web
