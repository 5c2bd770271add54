#include "web/page_view.h"

#include <string>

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

}  // namespace tavrolen::web
