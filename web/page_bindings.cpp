// What the page's JavaScript may call (through web/page_module.js): the form
// controller over the page's view, and the count rule's steps. Each DOM event
// of the page maps to one of these; the rules behind them live in form/ and
// calc/ only. Texts come and go as blocks (web/text_block.h).

#include <emscripten/em_macros.h>

#include <optional>
#include <string>

#include "form/count_rule.h"
#include "form/form_controller.h"
#include "form/site_link.h"
#include "version_values.h"
#include "web/page_view.h"
#include "web/text_block.h"

namespace tavrolen::web {

namespace {

// The page's one form: its view and controller, from the page's start.
struct Page {
    PageView view;
    form::FormController controller{view, form::kWebMedium};
};

std::optional<Page> page;

form::FormController& Controller() {
    if (!page) {
        page.emplace();
    }
    return page->controller;
}

}  // namespace

}  // namespace tavrolen::web

using tavrolen::web::Controller;
using tavrolen::web::NewText;
using tavrolen::web::TakeText;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tavrolen_page_start() {
    Controller().Start();
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_calculate() {
    Controller().Calculate();
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_list_picked(char* list) {
    Controller().ListPicked(TakeText(list));
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_count_changed(char* count) {
    Controller().CountChanged(TakeText(count));
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_total_area_clicked(char* box) {
    Controller().TotalAreaClicked(TakeText(box));
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_print() {
    Controller().Print();
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_open_site() {
    Controller().OpenSite(tavrolen::version_values::kFileVersionText);
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_new_estimate() {
    Controller().NewEstimate();
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_open_estimate_text(char* name, char* text) {
    const std::string fileName = TakeText(name);
    Controller().OpenEstimateText(fileName, TakeText(text));
}

EMSCRIPTEN_KEEPALIVE void tavrolen_page_save_estimate() {
    Controller().SaveEstimate();
}

EMSCRIPTEN_KEEPALIVE char* tavrolen_stepped_count_text(char* text, int steps) {
    return NewText(tavrolen::form::SteppedCountText(TakeText(text), steps));
}

// The text leaving a count leaves in it; 0 when it stays.
EMSCRIPTEN_KEEPALIVE char* tavrolen_range_limited_count_text(char* text) {
    const std::optional<std::string> limited =
        tavrolen::form::RangeLimitedCountText(TakeText(text));
    return limited ? NewText(*limited) : nullptr;
}

}  // extern "C"
