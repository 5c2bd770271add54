/*
 * Passes the form controller's calls on its view to the page's JavaScript object `pageView`, and
 * brings its answers back. Each PageView method hands addresses and sizes in WebAssembly memory to
 * one of the EM_JS functions, whose JavaScript body turns them into strings or lines and calls the
 * object. Texts return as blocks that TakeText or TakeLines turns into C++ strings. For downloads
 * and remembered text the block holds the reason of a failure, which becomes a C++ exception on
 * this side. No state is kept here.
 */
#include "web/page_view.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "form/form_texts.h"
#include "web/text_block.h"

// The view object's calls. A text goes as its address and size in bytes;
// one that comes back is a block (web/text_block.h), or 0 for none. The
// helpers they use are web/page_module.js's.
// clang-format off
EM_JS(char*, tavrolen_view_control_text, (const char* c, size_t cs), {
  return newText(pageView.controlText(textAt(c, cs)));
});
// The size goes along with the address because a string_view need not end in a zero byte.
EM_JS(void, tavrolen_view_set_control_text, (const char* c, size_t cs, const char* t, size_t ts), {
  pageView.setControlText(textAt(c, cs), textAt(t, ts));
});
EM_JS(int, tavrolen_view_is_checked, (const char* c, size_t cs), {
  return pageView.isChecked(textAt(c, cs)) ? 1 : 0;
});
EM_JS(int, tavrolen_view_list_index, (const char* c, size_t cs), {
  return pageView.listIndex(textAt(c, cs));
});
EM_JS(void, tavrolen_view_set_list_index, (const char* c, size_t cs, int index), {
  pageView.setListIndex(textAt(c, cs), index);
});
EM_JS(void, tavrolen_view_set_checked, (const char* c, size_t cs, int checked), {
  pageView.setChecked(textAt(c, cs), checked !== 0);
});
EM_JS(void, tavrolen_view_set_enabled, (const char* c, size_t cs, int enabled), {
  pageView.setEnabled(textAt(c, cs), enabled !== 0);
});
EM_JS(void, tavrolen_view_set_section_height, (const char* c, size_t cs, int height), {
  pageView.setSectionHeight(textAt(c, cs), height);
});
EM_JS(void, tavrolen_view_focus_and_select, (const char* c, size_t cs), {
  pageView.focusAndSelect(textAt(c, cs));
});
EM_JS(void, tavrolen_view_show_error, (const char* t, size_t ts), {
  pageView.showError(textAt(t, ts));
});
// `lines` points to pairs of numbers, address then size, and `count` is the number of lines, not
// of numbers.
EM_JS(void, tavrolen_view_show_report, (const uint32_t* lines, size_t count), {
  pageView.showReport(linesAt(lines, count));
});
EM_JS(char*, tavrolen_view_report_lines, (), {
  return newLines(pageView.reportLines());
});
EM_JS(void, tavrolen_view_announce, (const char* t, size_t ts), {
  pageView.announce(textAt(t, ts));
});
EM_JS(void, tavrolen_view_print_report, (const uint32_t* lines, size_t count, const char* t, size_t ts), {
  pageView.printReport(linesAt(lines, count), textAt(t, ts));
});
EM_JS(void, tavrolen_view_open_link, (const char* t, size_t ts), {
  pageView.openLink(textAt(t, ts));
});
// The block that comes back holds no result but the reason of a failure, empty when all went well.
EM_JS(char*, tavrolen_view_download, (const char* n, size_t ns, const char* t, size_t ts), {
  return newText(pageView.download(textAt(n, ns), textAt(t, ts)));
});
// Only null and undefined become 0. The test is not for a falsy value, because an empty string is
// falsy too and would be taken for nothing remembered.
EM_JS(char*, tavrolen_view_read_remembered, (), {
  const text = pageView.readRemembered();
  return text === null || text === undefined ? 0 : newText(text);
});
EM_JS(char*, tavrolen_view_write_remembered, (const char* t, size_t ts), {
  return newText(pageView.writeRemembered(textAt(t, ts)));
});
EM_JS(void, tavrolen_view_log_line, (const char* t, size_t ts), {
  pageView.logLine(textAt(t, ts));
});
// clang-format on

namespace tavrolen::web {

namespace {

// Each line's address and size, for linesAt.
std::vector<std::uint32_t> LineSpans(std::span<const std::string> lines) {
    // Two lines of 2 and 3 bytes at addresses 4096 and 8192 give 4096, 2, 8192, 3. The texts are
    // not copied, so the spans hold only while `lines` is alive and unchanged.
    std::vector<std::uint32_t> spans;
    spans.reserve(lines.size() * 2);
    for (const std::string& line : lines) {
        // The cast loses nothing while WebAssembly addresses have 32 bits; a build with 64-bit
        // memory would need wider spans here and in the EM_JS signatures.
        spans.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(line.data())));
        spans.push_back(static_cast<std::uint32_t>(line.size()));
    }
    return spans;
}

// The page's calls answer a failure with its reason instead of throwing: a
// JavaScript exception would pass through the controller's frames unseen.
void ThrowIfFailed(char* block) {
    // An empty text means success, so the JavaScript side must give every failure a reason that is
    // not empty.
    std::string failure = TakeText(block);
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

}  // namespace

std::string PageView::ControlText(std::string_view control) {
    return TakeText(tavrolen_view_control_text(control.data(), control.size()));
}

void PageView::SetControlText(std::string_view control, std::string_view text) {
    tavrolen_view_set_control_text(control.data(), control.size(), text.data(), text.size());
}

bool PageView::IsChecked(std::string_view checkBox) {
    return tavrolen_view_is_checked(checkBox.data(), checkBox.size()) != 0;
}

int PageView::ListIndex(std::string_view list) {
    return tavrolen_view_list_index(list.data(), list.size());
}

void PageView::SetListIndex(std::string_view list, int index) {
    tavrolen_view_set_list_index(list.data(), list.size(), index);
}

void PageView::SetChecked(std::string_view checkBox, bool checked) {
    tavrolen_view_set_checked(checkBox.data(), checkBox.size(), checked ? 1 : 0);
}

void PageView::SetEnabled(std::string_view control, bool enabled) {
    tavrolen_view_set_enabled(control.data(), control.size(), enabled ? 1 : 0);
}

void PageView::SetSectionHeight(std::string_view section, int height) {
    tavrolen_view_set_section_height(section.data(), section.size(), height);
}

void PageView::FocusAndSelect(std::string_view control) {
    tavrolen_view_focus_and_select(control.data(), control.size());
}

void PageView::ShowError(std::string_view text) {
    tavrolen_view_show_error(text.data(), text.size());
}

void PageView::ShowReport(std::span<const std::string> lines) {
    // The vector is a named local so that it outlives the call, which reads it through the bare
    // pointer. For 3 lines it holds 6 numbers, while the count passed is 3.
    const std::vector<std::uint32_t> spans = LineSpans(lines);
    tavrolen_view_show_report(spans.data(), lines.size());
}

std::vector<std::string> PageView::ReportLines() {
    return TakeLines(tavrolen_view_report_lines());
}

void PageView::Announce(std::string_view notice) {
    tavrolen_view_announce(notice.data(), notice.size());
}

void PageView::PrintReport(std::span<const std::string> lines, std::string_view title) {
    const std::vector<std::uint32_t> spans = LineSpans(lines);
    tavrolen_view_print_report(spans.data(), lines.size(), title.data(), title.size());
}

void PageView::OpenLink(std::string_view link) {
    tavrolen_view_open_link(link.data(), link.size());
}

// Nobody is asked: the same file name comes back each time, never nullopt, so saving here has no
// cancelled case.
std::optional<std::string> PageView::AskSavePath() {
    return form::kNewEstimateFileName;
}

// Throws std::runtime_error with the page's reason if the download fails.
void PageView::WriteEstimateFile(std::string_view name, std::string_view text) {
    ThrowIfFailed(tavrolen_view_download(name.data(), name.size(), text.data(), text.size()));
}

std::optional<std::string> PageView::ReadRemembered() {
    // The null test comes before TakeText so that nothing remembered, nullopt, stays distinct from
    // a remembered empty text.
    char* block = tavrolen_view_read_remembered();
    if (block == nullptr) {
        return std::nullopt;
    }
    return TakeText(block);
}

void PageView::WriteRemembered(std::string_view text) {
    // A write that the page could not make reaches the caller as std::runtime_error, as with the
    // download.
    ThrowIfFailed(tavrolen_view_write_remembered(text.data(), text.size()));
}

void PageView::LogLine(std::string_view line) {
    tavrolen_view_log_line(line.data(), line.size());
}

}  // namespace tavrolen::web
