// What the page's JavaScript may call: the form controller over the page's
// view object, and the count rule's steps. Each DOM event of the page maps to
// one of these; the rules behind them live in form/ and calc/ only.

#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "form/count_rule.h"
#include "form/form_controller.h"
#include "form/site_link.h"
#include "version_values.h"
#include "web/page_view.h"

namespace tavrolen::web {

namespace {

// The controller with the page's view; JavaScript holds one for the page.
class Page {
  public:
    explicit Page(emscripten::val view)
        : view_(std::move(view)), controller_(view_, form::kWebMedium) {}

    void Start() { controller_.Start(); }
    void Calculate() { controller_.Calculate(); }
    void ListPicked(const std::string& list) { controller_.ListPicked(list); }
    void CountChanged(const std::string& count) { controller_.CountChanged(count); }
    void TotalAreaClicked(const std::string& box) { controller_.TotalAreaClicked(box); }
    void Print() { controller_.Print(); }
    void OpenSite() { controller_.OpenSite(version_values::kFileVersionText); }
    void NewEstimate() { controller_.NewEstimate(); }
    void OpenEstimateText(const std::string& name, const std::string& text) {
        controller_.OpenEstimateText(name, text);
    }
    void SaveEstimate() { controller_.SaveEstimate(); }

  private:
    PageView view_;
    form::FormController controller_;
};

std::string SteppedCountText(const std::string& text, int steps) {
    return form::SteppedCountText(text, steps);
}

// The text leaving a count leaves in it; null when it stays.
emscripten::val RangeLimitedCountText(const std::string& text) {
    const std::optional<std::string> limited = form::RangeLimitedCountText(text);
    return limited ? emscripten::val(*limited) : emscripten::val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(tavrolen_page) {
    emscripten::class_<Page>("Page")
        .constructor<emscripten::val>()
        .function("start", &Page::Start)
        .function("calculate", &Page::Calculate)
        .function("listPicked", &Page::ListPicked)
        .function("countChanged", &Page::CountChanged)
        .function("totalAreaClicked", &Page::TotalAreaClicked)
        .function("print", &Page::Print)
        .function("openSite", &Page::OpenSite)
        .function("newEstimate", &Page::NewEstimate)
        .function("openEstimateText", &Page::OpenEstimateText)
        .function("saveEstimate", &Page::SaveEstimate);
    emscripten::function("steppedCountText", &SteppedCountText);
    emscripten::function("rangeLimitedCountText", &RangeLimitedCountText);
}

}  // namespace tavrolen::web
