#pragma once

// What the form does, once for every window: the window maps its platform's
// events to the calls below and implements FormView (form/form_view.h), the
// platform's side.
//
// Data flow: "Расчитать" (or Enter) -> Calculate: the run reads the controls
// through the view at the step that needs each one (a count field by the
// count rule, form/count_rule.h), first checks every field it will read,
// and hands its report lines to the view when it ends, also when it ends
// with an error (the lines before the error stay). A refused field empties
// the report, shows its message and then gets the focus with its text
// selected. A preset list writes its sizes into the fields, and a count or a
// "Ввести общую площадь" box opens, closes and locks its section
// (form/presets.h, form/section_modes.h). Every call shows an error that
// ends it in the view's error box, and the window goes on.

#include <cstdint>
#include <string>
#include <string_view>

#include "form/form_view.h"
#include "form/site_link.h"

namespace tavrolen::form {

class FormController {
  public:
    // `linkMedium` names the view in the site link (form/site_link.h).
    explicit FormController(FormView& view, std::string_view linkMedium = kWindowMedium)
        : view_(view), linkMedium_(linkMedium) {}

    // The start state: the total-area boxes' moves, then the block list's
    // preset and the counts' moves, as the window's FormCreate runs them.
    void Start();
    // "Расчитать".
    void Calculate();
    // A list's entry was picked: a preset list writes its fields; the other
    // lists are read by the calculation only.
    void ListPicked(std::string_view list);
    // A count's text changed (typed, stepped or set).
    void CountChanged(std::string_view count);
    // A "Ввести общую площадь" box was clicked.
    void TotalAreaClicked(std::string_view checkBox);
    // "Печать": the report as one job; a message instead for an empty one.
    void Print();
    // The site label: the maker's page in the browser. `version` is the
    // program's version text, read anew on every click.
    void OpenSite(std::string_view version);

    // A count's value by the count rule: a text that is not a whole number
    // reads as 0 and is replaced by "0".
    std::int32_t ReadCount(std::string_view count);

  private:
    template <typename Step>
    void Guarded(Step&& step);
    void RunCalculation();

    FormView& view_;
    std::string_view linkMedium_;
};

}  // namespace tavrolen::form
