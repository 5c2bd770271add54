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
//
// Estimates (record/estimate.h, form/form_estimate.h): a run that gives a
// whole report writes the input to the view's remembered input, and the
// start shows it again without a report. An opened estimate is shown and
// calculated at once; one that cannot be read or shown leaves the form as
// it was and gets a message that names the file.

#include <cstdint>
#include <string>
#include <string_view>

#include "form/form_view.h"
#include "form/site_link.h"
#include "record/estimate.h"

namespace tavrolen::form {

class FormController {
  public:
    // `linkMedium` names the view in the site link (form/site_link.h).
    explicit FormController(FormView& view, std::string_view linkMedium = kWindowMedium)
        : view_(view), linkMedium_(linkMedium) {}

    // The start state: the total-area boxes' moves, then the block list's
    // preset and the counts' moves, as the window's FormCreate runs them;
    // then the remembered input, if any, without a report. Remembered input
    // that cannot be read, is no estimate or is refused by the input check
    // is left out with one line in the view's log.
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

    // "Новый расчет" (Ctrl+N): the start values and an empty report.
    void NewEstimate();
    // "Открыть расчет…" (Ctrl+O): asks for a file and opens it.
    void OpenEstimate();
    // Opens an estimate file named on the command line or dropped on the
    // window: read through the view, then as OpenEstimateText.
    void OpenEstimateFile(std::string_view path);
    // Shows the estimate `text` of the file `name` and calculates it.
    void OpenEstimateText(std::string_view name, std::string_view text);
    // "Сохранить расчет…" (Ctrl+S): asks for a file and writes the input to it.
    void SaveEstimate();

    // A count's value by the count rule: a text that is not a whole number
    // reads as 0 and is replaced by "0".
    std::int32_t ReadCount(std::string_view count);

  private:
    template <typename Step>
    void Guarded(Step&& step);
    void RunCalculation();
    void RestoreRemembered();
    void Remember();
    void ShowEstimate(const record::Estimate& estimate);

    FormView& view_;
    std::string_view linkMedium_;
};

}  // namespace tavrolen::form
