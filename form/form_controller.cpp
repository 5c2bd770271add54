/*
 * Turns the window's events into reads and writes on FormView. Public calls run their work inside
 * Guarded, which shows an error in the view's box, or handle the error themselves. Calculation
 * goes through RunCalculation: CalcRun reads the controls through ViewInputs and fills a
 * HeldReport, which is then shown, announced and followed by saving the input. Start, NewEstimate
 * and the opening of estimates share ShowEstimate, which writes the fields first and then replays
 * the section moves that depend on them.
 */
#include "form/form_controller.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "calc/calc_run.h"
#include "calc/form_values.h"
#include "calc/input_check.h"
#include "calc/numbers.h"
#include "form/count_rule.h"
#include "form/field_controls.h"
#include "form/form_estimate.h"
#include "form/form_texts.h"
#include "form/presets.h"
#include "form/section_modes.h"
#include "form/site_link.h"

namespace tavrolen::form {

namespace {

// The controls as the inputs of a run: each read at the moment the run asks.
class ViewInputs final : public CalcInputSource {
  public:
    ViewInputs(FormView& view, FormController& controller) : view_(view), controller_(controller) {}

    std::string ReadText(TextField field) override {
        return view_.ControlText(FieldControlName(field));
    }
    std::int32_t ReadCount(CountField field) override {
        // Goes through the controller, so this read can also write: a text that is no whole number
        // is replaced by "0" in the control.
        return controller_.ReadCount(FieldControlName(field));
    }
    // The text as typed, with no replacement, unlike ReadCount.
    std::string ReadCountText(CountField field) override {
        return view_.ControlText(FieldControlName(field));
    }
    bool ReadSwitch(SwitchField field) override { return view_.IsChecked(FieldControlName(field)); }
    std::int32_t ReadMeshIntervalIndex() override {
        return view_.ListIndex(FieldControlName(MeshIndexField{}));
    }

  private:
    FormView& view_;
    FormController& controller_;
};

// The lines of a run, held until it ends: a screen reader then gets one
// change of the report instead of one per line.
class HeldReport final : public Report {
  public:
    // Clearing counts as a change, so a run that clears and adds no line still empties the shown
    // report.
    void Clear() override {
        lines.clear();
        changed = true;
    }
    void Append(ReportLine line) override {
        lines.emplace_back(line);
        changed = true;
    }

    std::vector<std::string> lines;
    bool changed = false;  // a run that fails before its first line leaves the report
};

// The order of the start state: the total-area boxes first, so that the
// counts' enabled states stand.
constexpr std::array<std::string_view, 4> kStartTotalAreaBoxes = {
    "CheckBox_WindowS", "CheckBox_DoorS", "CheckBox_FrontS", "CheckBox_S"};
constexpr std::array<std::string_view, 2> kStartLists = {"ComboBox_Brick",
                                                         "ComboBox_WallThickness"};
constexpr std::array<std::string_view, 3> kStartCounts = {
    "CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"};

// A height of 0 in a move means that the section keeps its height; the enabled states are written
// either way.
void Apply(FormView& view, const SectionRule& rule, const SectionMove& move) {
    if (move.height != 0) {
        view.SetSectionHeight(rule.group, move.height);
    }
    for (const EnabledWrite& write : move.Writes()) {
        view.SetEnabled(write.control, write.enabled);
    }
}

}  // namespace

// Guarded calls may nest. An error inside TotalAreaClicked, called from ShowEstimate, is shown by
// the inner call, and ShowEstimate goes on with the next box. The message is copied out because
// the exception is gone once its handler ends.
template <typename Step>
void FormController::Guarded(Step&& step) {
    std::string message;
    try {
        std::forward<Step>(step)();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Not one of ours: shown like the others, without a text of its own.
    }
    view_.ShowError(ErrorBoxText(std::move(message)));
}

// The remembered input comes last, so that its values replace those the start lists have written.
void FormController::Start() {
    for (const std::string_view box : kStartTotalAreaBoxes) {
        TotalAreaClicked(box);
    }
    for (const std::string_view list : kStartLists) {
        ListPicked(list);
    }
    for (const std::string_view count : kStartCounts) {
        CountChanged(count);
    }
    RestoreRemembered();
}

// The estimate has to parse, fit the form's lists and pass the input check before any control is
// touched, so a refused one leaves the start state standing. The check reads the parsed values,
// not the form. Failures go to the log and not to an error box.
void FormController::RestoreRemembered() {
    std::string reason;
    try {
        const std::optional<std::string> text = view_.ReadRemembered();
        if (!text) {
            return;
        }
        record::Estimate estimate;
        reason = record::ReadEstimate(*text, estimate);
        if (reason.empty()) {
            FormValueSource values(estimate.values);
            if (std::optional<std::string> why = UnshowableReason(estimate)) {
                reason = std::move(*why);
            } else if (std::optional<InputRefusal> refusal = CheckInputFields(values)) {
                reason = std::move(refusal->message);
            } else {
                ShowEstimate(estimate);
                return;
            }
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    view_.LogLine(NotRestoredText(reason));
}

// Failures are only logged: the calculation before it has succeeded, and its report stays valid.
void FormController::Remember() {
    try {
        view_.WriteRemembered(record::EstimateText(ReadFormEstimate(view_)));
    } catch (const std::exception& error) {
        view_.LogLine(NotRememberedText(error.what()));
    }
}

// An estimate read from text must have passed UnshowableReason first. ListPicked is not replayed
// here, because it would write the preset's sizes over the estimate's own: a block length edited
// after picking a preset would be lost.
void FormController::ShowEstimate(const record::Estimate& estimate) {
    WriteFormEstimate(view_, estimate);
    // The moves of the written switches and counts, in the start's order.
    for (const std::string_view box : kStartTotalAreaBoxes) {
        TotalAreaClicked(box);
    }
    for (const std::string_view count : kStartCounts) {
        CountChanged(count);
    }
}

void FormController::NewEstimate() {
    Guarded([this] {
        ShowEstimate(StartEstimate());
        view_.ShowReport({});
        view_.Announce("");
    });
}

void FormController::OpenEstimate() {
    Guarded([this] {
        // Without a path nothing happens, and the form stays as it is.
        if (const std::optional<std::string> path = view_.AskOpenPath()) {
            OpenEstimateFile(*path);
        }
    });
}

void FormController::OpenEstimateFile(std::string_view path) {
    std::string text;
    try {
        text = view_.ReadEstimateFile(path);
    } catch (const std::exception& error) {
        view_.ShowError(ErrorBoxText(OpenFailedText(path, error.what())));
        return;
    }
    // Outside the try, so that only a failed read is reported as one; the call below guards
    // itself.
    OpenEstimateText(path, text);
}

void FormController::OpenEstimateText(std::string_view name, std::string_view text) {
    Guarded([&] {
        record::Estimate estimate;
        std::string reason = record::ReadEstimate(text, estimate);
        if (reason.empty()) {
            // The input check is not run here, unlike in RestoreRemembered. An estimate with a
            // refused value is shown all the same, and RunCalculation then names the field and
            // puts the focus on it.
            reason = UnshowableReason(estimate).value_or("");
        }
        if (!reason.empty()) {
            view_.ShowError(ErrorBoxText(OpenFailedText(name, reason)));
            return;
        }
        ShowEstimate(estimate);
        RunCalculation();
    });
}

void FormController::SaveEstimate() {
    Guarded([this] {
        const std::optional<std::string> path = view_.AskSavePath();
        if (!path) {
            return;
        }
        // The text is complete before the file is touched. No input check comes first, so
        // unfinished input can be saved too.
        const std::string text = record::EstimateText(ReadFormEstimate(view_));
        try {
            view_.WriteEstimateFile(*path, text);
        } catch (const std::exception& error) {
            view_.ShowError(ErrorBoxText(SaveFailedText(*path, error.what())));
        }
    });
}

void FormController::Calculate() {
    Guarded([this] { RunCalculation(); });
}

// Must run inside Guarded, since errors other than a refusal leave it. The failure is held back
// until the lines gathered so far are shown.
void FormController::RunCalculation() {
    ViewInputs inputs(view_, *this);
    HeldReport report;
    std::exception_ptr failure;
    try {
        CalcRun(inputs, report, InputCheck::On);
    } catch (...) {
        failure = std::current_exception();
    }
    if (report.changed) {
        view_.ShowReport(report.lines);
    }
    if (failure) {
        try {
            // Only InputRefused is caught here. Another error goes on to the caller's Guarded with
            // the partial report left standing, and neither the notice nor the remembered input is
            // updated.
            std::rethrow_exception(failure);
        } catch (const InputRefused& refused) {
            // No report may stand beside fields it was not computed from: it
            // could still be copied or printed.
            view_.ShowReport({});
            view_.Announce("");
            view_.ShowError(ErrorBoxText(refused.what()));
            // After the message, so that the field has the focus once the box is closed.
            view_.FocusAndSelect(FieldControlName(refused.refusal().field));
            return;
        }
    }
    view_.Announce(ReportNotice(report.lines));
    Remember();
}

void FormController::ListPicked(std::string_view list) {
    Guarded([&] {
        const PresetList* presets = FindPresetList(list);
        if (presets == nullptr) {
            return;
        }
        const PresetMove move = PresetMoveFor(*presets, view_.ListIndex(list));
        for (const TextWrite& write : move.Writes()) {
            view_.SetControlText(write.control, write.text);
        }
    });
}

std::int32_t FormController::ReadCount(std::string_view count) {
    // A whole number outside the range is returned as it is: "12000" gives 12000 and stays in the
    // field. Limiting it is left to RangeLimitedCountText.
    if (const std::optional<std::int32_t> value = ParseCountText(view_.ControlText(count))) {
        return *value;
    }
    view_.SetControlText(count, std::to_string(kCountMin));
    return kCountMin;
}

void FormController::CountChanged(std::string_view count) {
    Guarded([&] {
        // The count is read only when it drives a section, so for other controls no text is
        // replaced.
        const SectionRule* rule = DrivenBy(count);
        if (rule != nullptr) {
            Apply(view_, *rule, CountMove(*rule, ReadCount(count)));
        }
    });
}

void FormController::TotalAreaClicked(std::string_view checkBox) {
    Guarded([&] {
        const SectionRule* rule = DrivenBy(checkBox);
        if (rule != nullptr) {
            Apply(view_, *rule, TotalAreaMove(*rule, view_.IsChecked(checkBox)));
        }
    });
}

void FormController::Print() {
    Guarded([this] {
        // Taken from the view and not from the last run, so the print holds the lines the view has
        // at this moment.
        const std::vector<std::string> lines = view_.ReportLines();
        // An empty report would come out as a blank sheet.
        if (lines.empty()) {
            view_.ShowError(kEmptyReportMessage);
            return;
        }
        view_.PrintReport(lines, kPrintJobTitle);
    });
}

void FormController::OpenSite(std::string_view version) {
    Guarded([&] {
        // Built anew on every click: the program keeps nothing between clicks.
        const std::string link = SiteLink(kSiteAddress, version, linkMedium_);
        // A link that does not pass is dropped without a message.
        if (IsBrowserLink(link)) {
            view_.OpenLink(link);
        }
    });
}

}  // namespace tavrolen::form
