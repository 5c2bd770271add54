// Writes the page's index.html from the form's control table: every section,
// caption, unit, field, list entry, hint and button of the window, in the
// start state that the form controller's start sequence leaves (texts,
// enabled states, closed sections), so the page shows the form before its
// WebAssembly has loaded. Run under node at build time:
//   node make_page.js <index.html>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "form/accessible_names.h"
#include "form/count_rule.h"
#include "form/form_controller.h"
#include "form/form_table.h"
#include "form/form_texts.h"
#include "form/site_link.h"
#include "version_values.h"
#include "web/page_texts.h"

namespace tavrolen::web {
namespace {

using form::Control;
using form::Kind;

// The form as the start sequence leaves it.
class StartState final : public form::FormView {
  public:
    // What the page shows of one control at the start. The defaults are those of a control that
    // the table gives nothing special: an empty text, no list entry picked (-1), unchecked and
    // enabled.
    struct State {
        std::string text;
        int listIndex = -1;
        bool checked = false;
        bool enabled = true;
    };

    // Fills both maps from the table before the controller runs, so every table control has an
    // entry in `states` and every section one in `heights`. The controller's start sequence then
    // overwrites only what it changes.
    StartState() {
        for (const Control& c : form::Controls()) {
            State& s = states[std::string(c.name)];
            // A list's text is its start entry, any other control's is the table text. The test
            // for startEntry >= 0 must come before the cast: -1 turned into a std::size_t would
            // index far past the entries.
            s.text = c.kind == Kind::List && c.startEntry >= 0
                         ? std::string(c.entries[static_cast<std::size_t>(c.startEntry)])
                         : std::string(c.text);
            s.listIndex = c.startEntry;
            s.checked = c.checked;
            if (c.kind == Kind::Section) {
                heights[std::string(c.name)] = c.place.height;
            }
        }
    }

    // From here on the view answers from the maps and writes into them, so the controller reads
    // back what it has set. Setting a list's index leaves its text alone; the page marks the
    // picked entry by the index.
    std::string ControlText(std::string_view control) override { return At(control).text; }
    void SetControlText(std::string_view control, std::string_view text) override {
        At(control).text = text;
    }
    bool IsChecked(std::string_view box) override { return At(box).checked; }
    int ListIndex(std::string_view list) override { return At(list).listIndex; }
    void SetListIndex(std::string_view list, int index) override { At(list).listIndex = index; }
    void SetChecked(std::string_view box, bool checked) override { At(box).checked = checked; }
    void SetEnabled(std::string_view control, bool enabled) override {
        At(control).enabled = enabled;
    }
    // Only the number is kept. WriteSection later compares it with the bottom of each row to
    // decide which rows start hidden.
    void SetSectionHeight(std::string_view section, int height) override {
        heights[std::string(section)] = height;
    }
    void FocusAndSelect(std::string_view) override {}
    // An error during the start sequence ends the program with code 1. This happens before main
    // opens the output, so no half-right page is written and an earlier one stays as it was.
    void ShowError(std::string_view text) override {
        std::cerr << "the start sequence showed an error: " << text << '\n';
        std::exit(1);
    }
    // The report, notices, printing and links leave nothing in the start state, so these calls are
    // dropped, and the report reads back as having no lines.
    void ShowReport(std::span<const std::string>) override {}
    std::vector<std::string> ReportLines() override { return {}; }
    void Announce(std::string_view) override {}
    void PrintReport(std::span<const std::string>, std::string_view) override {}
    void OpenLink(std::string_view) override {}

    // Throws std::out_of_range for a name that is not in the table instead of adding an entry, so
    // a misspelled control stops the run.
    State& At(std::string_view name) { return states.at(std::string(name)); }

    std::map<std::string, State> states;
    std::map<std::string, int> heights;
};

// Makes a text fit for element content and for attribute values in double quotes. One pass over
// the input keeps the added entities from being escaped again: a<b & "c" becomes a&lt;b &amp;
// &quot;c&quot;. The bytes of Cyrillic letters in UTF-8 match no case and pass unchanged. Single
// quotes stay as they are, so an attribute value must not be put between them.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // The reference keeps a line break inside an attribute, such as a hint of several
            // lines, without breaking the line in the HTML source.
            case '\n':
                out += "&#10;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// ` name="value"`, escaped; nothing for an empty value.
std::string Attr(std::string_view name, std::string_view value) {
    // Callers join the results without checks: the leading space separates the attributes, and an
    // optional one, such as the hint, vanishes when empty. A value that must appear even when
    // empty cannot be written through here.
    if (value.empty()) {
        return {};
    }
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

// The controls of one line of a section, left to right.
struct Row {
    int top = 0;
    int bottom = 0;
    std::vector<const Control*> controls;
};

// A section's controls in lines: a control that starts above the bottom of
// the line so far stands on that line.
std::vector<Row> RowsOf(std::string_view section) {
    // Pointers into the form table, not copies, so the rows are valid only as long as the table
    // is.
    std::vector<const Control*> inside;
    for (const Control& c : form::Controls()) {
        if (c.section == section) {
            inside.push_back(&c);
        }
    }
    // The grouping below looks at the last row only, so the controls must come in order of their
    // top edge. The stable sort keeps table order for equal tops.
    std::stable_sort(inside.begin(), inside.end(),
                     [](const Control* a, const Control* b) { return a->place.y < b->place.y; });
    std::vector<Row> rows;
    for (const Control* c : inside) {
        // With heights of 21, a control at y 10 opens a row with bottom 31. One at y 14 joins it
        // and moves the bottom to 35; one at y 35 opens the next row, since touching the bottom is
        // not overlapping. As the bottom grows with each control, a row can reach further down
        // than its first control does.
        if (rows.empty() || c->place.y >= rows.back().bottom) {
            rows.push_back({c->place.y, 0, {}});
        }
        rows.back().controls.push_back(c);
        rows.back().bottom = std::max(rows.back().bottom, c->place.y + c->place.height);
    }
    for (Row& row : rows) {
        // Rows were filled by top edge, so a label placed a few pixels lower than its field would
        // follow it. Sorting by x restores the reading order, which is also the order of the HTML
        // and of the Tab key.
        std::stable_sort(
            row.controls.begin(), row.controls.end(),
            [](const Control* a, const Control* b) { return a->place.x < b->place.x; });
    }
    return rows;
}

// Builds the whole page as one string. Each Write method appends to `out_` at the current place,
// so the order of the calls is the order of the page, while Common and StepButton only return
// pieces. Use a writer for one page: a second Write would append to the first.
class PageWriter {
  public:
    explicit PageWriter(StartState& start) : start_(start) {}

    std::string Write() {
        const std::string version(version_values::kFileVersionText);
        const std::string title = std::string(form::Frame().title) + form::kVersionPrefix + version;
        out_ += "<!doctype html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n";
        out_ += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
        // The policy stands ahead of the scripts and links because a policy in a meta element does
        // not cover what comes before it.
        out_ += "<meta http-equiv=\"Content-Security-Policy\"" +
                Attr("content", kContentSecurityPolicy) + ">\n";
        // The WebAssembly is the longest download: asked for first. Both
        // scripts run as soon as they arrive: the WebAssembly compiles while
        // the rest of the page is parsed (app.js waits for the DOM after that).
        out_ += "<link rel=\"preload\" href=\"tavrolen.wasm\" as=\"fetch\" crossorigin>\n";
        out_ += "<script id=\"tavrolen-script\" src=\"tavrolen.js\" async></script>\n";
        out_ += "<script src=\"app.js\" async></script>\n";
        out_ += "<link rel=\"stylesheet\" href=\"style.css\">\n";
        out_ += "<title>" + Escaped(title) + "</title>\n";
        out_ += "<meta name=\"description\"" + Attr("content", kPageDescription) + ">\n";
        out_ += "<meta name=\"theme-color\" content=\"#3a6ea5\">\n";
        out_ += "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n";
        out_ += "<link rel=\"icon\" href=\"icons/tavrolen-32.png\" sizes=\"32x32\">\n";
        out_ += "<link rel=\"apple-touch-icon\" href=\"icons/tavrolen-256.png\">\n";
        out_ += "</head>\n<body>\n";
        out_ += "<header><h1>" + Escaped(title) + "</h1></header>\n";
        // The message is already in the HTML, hidden, because it is needed just when the program
        // that could supply texts has not loaded.
        out_ += "<p id=\"load-error\" class=\"load-error\" role=\"alert\" hidden>" +
                Escaped(kLoadFailedMessage) + "</p>\n";
        // Inert until the controller has loaded: nothing typed or clicked
        // before then is lost on the way to it.
        out_ += "<main id=\"form\" inert" + Attr("data-version", version) + ">\n";
        out_ += "<div class=\"inputs\" id=\"ScrollBox1\">\n";
        // Only sections are written here, in table order; each one fetches its own controls by
        // their section name. The report is no section and follows through WriteReport.
        for (const Control& c : form::Controls()) {
            if (c.kind == Kind::Section) {
                WriteSection(c);
            }
        }
        out_ += "</div>\n";
        WriteReport();
        out_ += "</main>\n";
        // Stands outside the main element, so the inert attribute there does not cover it. It is
        // in the page, empty, from the start because screen readers announce changes to a live
        // region they already know.
        out_ +=
            "<div id=\"notice\" class=\"visually-hidden\" role=\"status\" "
            "aria-live=\"polite\"></div>\n";
        out_ +=
            "<dialog id=\"error-box\" role=\"alertdialog\" aria-modal=\"true\" "
            "aria-labelledby=\"error-caption\" aria-describedby=\"error-text\">\n";
        out_ += "<h2 id=\"error-caption\">" + Escaped(form::kErrorBoxCaption) + "</h2>\n";
        out_ += "<p id=\"error-text\"></p>\n";
        out_ += "<button type=\"button\" id=\"error-ok\">" + Escaped(kOkButton) +
                "</button>\n</dialog>\n";
        out_ += "<pre id=\"print-copy\" aria-hidden=\"true\"></pre>\n";
        out_ += "</body>\n</html>\n";
        return out_;
    }

  private:
    // The caption decides the shape: a section with one becomes a fieldset with a legend, one
    // without becomes the button row and also gets the share and estimate buttons. Those have
    // fixed ids, so the table may hold only one section without a caption.
    void WriteSection(const Control& section) {
        const int height = start_.heights.at(std::string(section.name));
        const bool titled = !section.text.empty();
        const std::string id = Attr("id", section.name);
        if (titled) {
            out_ += "<fieldset class=\"section\"" + id + ">\n<legend>" + Escaped(section.text) +
                    "</legend>\n";
        } else {
            out_ += "<div class=\"buttons\"" + id + ">\n";
        }
        for (const Row& row : RowsOf(section.name)) {
            // A closed section is a low one: a row that does not fit wholly within the height
            // starts hidden. With height 90, a row with bottom 88 shows and one with bottom 120
            // does not. The bottom stays on the row as data-bottom.
            out_ += "<div class=\"row\"" + Attr("data-bottom", std::to_string(row.bottom)) +
                    (row.bottom > height ? " hidden" : "") + ">";
            for (const Control* c : row.controls) {
                WriteControl(*c);
            }
            out_ += "</div>\n";
        }
        if (!titled) {
            out_ += "<button type=\"button\" id=\"ButtonShare\" hidden" +
                    Attr("data-title", form::kPrintJobTitle) + ">" + Escaped(kShareButton) +
                    "</button>\n";
            WriteEstimateButtons();
        }
        out_ += titled ? "</fieldset>\n" : "</div>\n";
    }

    // «Новый расчет», «Открыть расчет…» (a file picker; a file dropped on
    // the page opens too) and «Сохранить расчет…» (a download).
    void WriteEstimateButtons() {
        out_ += "<div class=\"estimates\">";
        out_ += "<button type=\"button\" id=\"ButtonNew\">" + Escaped(form::kNewEstimateCommand) +
                "</button>";
        out_ += "<button type=\"button\" id=\"ButtonOpen\">" + Escaped(form::kOpenEstimateCommand) +
                "</button>";
        out_ += "<button type=\"button\" id=\"ButtonSave\">" + Escaped(form::kSaveEstimateCommand) +
                "</button>";
        // The input itself is hidden and out of the Tab order; the button beside it is the visible
        // part. The accept list only filters what the file picker offers and does not check a
        // file's content.
        out_ += "<input type=\"file\" id=\"estimate-file\" hidden tabindex=\"-1\"" +
                Attr("accept", std::string(form::kEstimateFileSuffix) + ",.json,application/json") +
                Attr("aria-label", form::kOpenEstimateTitle) + ">";
        out_ += "</div>\n";
    }

    // The attributes every input control has: its name for the controller,
    // screen readers and hint, and its start state.
    std::string Common(const Control& c) {
        // The enabled state comes from the start state, not from the table, so fields the start
        // sequence switched off are written as disabled.
        const StartState::State& s = start_.At(c.name);
        return Attr("id", c.name) + Attr("aria-label", form::AccessibleName(c.name)) +
               Attr("title", c.hint) + (s.enabled ? "" : " disabled");
    }

    // Captions, hints and entries come from the table; texts, checks and picked entries come from
    // the start state. The element that takes input carries the control's name as its id.
    void WriteControl(const Control& c) {
        const StartState::State& s = start_.At(c.name);
        switch (c.kind) {
            case Kind::Label:
                // A label with a buddy is a caption tied to that control by its id, so a click on
                // it reaches the control.
                if (!c.buddy.empty()) {
                    out_ += "<label class=\"caption\"" + Attr("for", c.buddy) + Attr("id", c.name) +
                            ">" + Escaped(c.text) + "</label>";
                } else {
                    // A unit: the field's accessible name ends with it.
                    out_ += "<span class=\"unit\" aria-hidden=\"true\"" + Attr("id", c.name) + ">" +
                            Escaped(c.text) + "</span>";
                }
                break;
            case Kind::Field:
                // A text input keeps any start text; a number input would drop one written with a
                // decimal comma.
                out_ +=
                    "<input type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
                    "spellcheck=\"false\"" +
                    Common(c) + Attr("value", s.text) + ">";
                break;
            case Kind::Count:
                // A count is a text field between its minus and plus buttons. The spinbutton role
                // tells screen readers the range, and aria-valuenow is left out if the start text
                // is empty.
                out_ += "<span class=\"count\">";
                out_ += StepButton(c, -1);
                out_ +=
                    "<input type=\"text\" inputmode=\"numeric\" autocomplete=\"off\" "
                    "role=\"spinbutton\"" +
                    Common(c) + Attr("value", s.text) +
                    Attr("aria-valuemin", std::to_string(form::kCountMin)) +
                    Attr("aria-valuemax", std::to_string(form::kCountMax)) +
                    Attr("aria-valuenow", s.text) + ">";
                out_ += StepButton(c, +1);
                out_ += "</span>";
                break;
            case Kind::List:
                out_ += "<select" + Common(c) + ">";
                for (std::size_t i = 0; i < c.entries.size(); ++i) {
                    // The cast to int keeps the comparison signed, so an index of -1 matches no
                    // entry. No option is then marked, and a browser shows the first one.
                    out_ += "<option" +
                            std::string(static_cast<int>(i) == s.listIndex ? " selected" : "") +
                            ">" + Escaped(c.entries[i]) + "</option>";
                }
                out_ += "</select>";
                break;
            case Kind::CheckBox:
                out_ += "<span class=\"check\"><input type=\"checkbox\"" + Common(c) +
                        (s.checked ? " checked" : "") + "><label" + Attr("for", c.name) + ">" +
                        Escaped(c.text) + "</label></span>";
                break;
            case Kind::Button:
                out_ += "<button type=\"button\"" + Attr("id", c.name) + Attr("title", c.hint) +
                        ">" + Escaped(c.text) + "</button>";
                break;
            case Kind::Link:
                out_ += "<a" + Attr("id", c.name) + Attr("title", c.hint) +
                        Attr("href",
                             form::SiteLink(form::kSiteAddress, version_values::kFileVersionText,
                                            form::kWebMedium)) +
                        " target=\"_blank\" rel=\"noopener\">" + Escaped(form::kSiteAddress) +
                        "</a>";
                break;
            case Kind::Bevel:
                out_ += "<hr>";
                break;
            // Sections and the report have their own writers. Naming them here instead of using a
            // default lets the compiler warn about a kind that has no case.
            case Kind::Section:
            case Kind::Report:
                break;
        }
    }

    // The button names its field in data-count and its direction in data-step, -1 or 1. The
    // visible sign is a bare symbol, so the aria-label says it in words.
    static std::string StepButton(const Control& count, int step) {
        return "<button type=\"button\" class=\"step\" tabindex=\"-1\"" +
               Attr("data-count", count.name) + Attr("data-step", std::to_string(step)) +
               Attr("aria-label", step < 0 ? kStepDownButton : kStepUpButton) + ">" +
               (step < 0 ? "−" : "+") + "</button>";
    }

    void WriteReport() {
        // The table must contain this control, since the result is used without a test.
        const Control* report = form::FindControl("RichEdit");
        out_ += "<div class=\"report\">\n<textarea readonly" + Attr("id", report->name) +
                Attr("aria-label", form::kReportName) + Attr("title", report->hint) +
                " spellcheck=\"false\"></textarea>\n</div>\n";
    }

    StartState& start_;
    std::string out_;
};

}  // namespace
}  // namespace tavrolen::web

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_page <index.html>\n";
        return 2;
    }
    tavrolen::web::StartState start;
    // Must run before the writer: it puts the start state into `start`, from which the page is
    // then written.
    tavrolen::form::FormController(start, tavrolen::form::kWebMedium).Start();
    const std::string page = tavrolen::web::PageWriter(start).Write();
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream file(argv[1], std::ios::binary);
    file << page;
    // Closing flushes the buffer, so the test comes after it: a full disk may show only now. A
    // failed open is caught by the same test.
    file.close();
    if (!file) {
        std::cerr << "make_page: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
