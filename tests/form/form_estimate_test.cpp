// Estimates through the form controller and a fake window: the remembered
// input, "Новый расчет", and estimate files saved and opened.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <variant>

#include "calc/input_fields.h"
#include "form/field_controls.h"
#include "form/form_table.h"
#include "form/presets.h"
#include "tests/form/fake_view.h"

namespace tavrolen::test {
namespace {

// Everything a user sees of the input.
using FormState =
    std::tuple<std::map<std::string, std::string>, std::map<std::string, bool>,
               std::map<std::string, int>, std::map<std::string, bool>, std::map<std::string, int>>;

// The five maps are copied into the tuple, so a state taken before a step stays as it was when the
// view changes later. The report, the log, the files and the remembered input are not part of it,
// so a test that cares about those has to check them separately.
FormState State(const FakeView& view) {
    return {view.texts, view.checks, view.lists, view.enabled, view.heights};
}

// The expected start values are read from a newly started form instead of being listed here, so a
// changed default needs no edit in the tests that compare with it.
FormState StartState() {
    StartedForm fresh;
    return State(fresh.view);
}

// An index equal to the log's size is how Find says that no entry matched.
bool Logged(const FakeView& view, std::string_view start) {
    return view.Find(start) != view.log.size();
}

// Every field, list and switch away from its start value, with the sections
// open and the total areas used: input that a run accepts.
void ChangeEverything(FakeView& view) {
    // Keyed by control name. Both decimal marks appear on purpose in the data: "8.25" has a point,
    // "12,5" a comma. The three counts are above zero, since a count of 0 closes its section.
    const std::map<std::string, std::string> texts = {{"Edit_b", "12,5"},
                                                      {"Edit_a", "8.25"},
                                                      {"Edit_h", "3,1"},
                                                      {"Edit_S", "120"},
                                                      {"Edit_FrontWidth", "8"},
                                                      {"Edit_FrontLong", "2,5"},
                                                      {"Edit_FrontS", "9,5"},
                                                      {"Edit_WindowHeight", "1,4"},
                                                      {"Edit_WindowWidth", "1,2"},
                                                      {"Edit_WindowS", "6,5"},
                                                      {"Edit_DoorHeight", "2,1"},
                                                      {"Edit_DoorWidth", "0,9"},
                                                      {"Edit_DoorS", "3,5"},
                                                      {"Edit_BrickLong", "400"},
                                                      {"Edit_BrickWidth", "200"},
                                                      {"Edit_BrickHeight", "200"},
                                                      {"Edit_BrickWeight", "12,5"},
                                                      {"Edit_BrickPrice", "85,5"},
                                                      {"CSpinEdit_FrontCount", "2"},
                                                      {"CSpinEdit_WindowCount", "3"},
                                                      {"CSpinEdit_DoorCount", "1"}};
    for (const InputField& row : InputFields()) {
        const std::string control(form::FieldControlName(row.field));
        // Every field's control has to be in the form table: FindControl gives a null pointer for
        // a name it does not know, and the result is dereferenced at once.
        const form::Control& c = *form::FindControl(control);
        if (std::holds_alternative<SwitchField>(row.field)) {
            view.checks.at(control) = true;
        } else if (c.kind == form::Kind::List) {
            // Picks the last entry but one: a list of five entries gets index 3. A list needs two
            // entries or more, or the index would be negative.
            view.lists.at(control) = static_cast<int>(c.entries.size()) - 2;
        } else {
            // Both lookups use at(), so a text field added to the field table without a value in
            // the map above throws here instead of silently keeping its start value.
            view.texts.at(control) = texts.at(control);
        }
    }
    // Written straight into the view's map, with no call to the controller, so choosing a preset
    // here does not replace the sizes entered above.
    view.lists.at("ComboBox_Brick") = 4;
    view.lists.at("ComboBox_Window") = 2;
    view.lists.at("ComboBox_Door") = 3;
    for (const std::string_view box :
         {"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS", "CheckBox_DoorS"}) {
        // The writes above bypass the controller. It is told of the boxes and then of the counts
        // only now, when all checks and numbers are in place, so that the section rules can act on
        // them.
        view.controller->TotalAreaClicked(box);
    }
    for (const std::string_view count :
         {"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"}) {
        view.controller->CountChanged(count);
    }
}

TEST(FormEstimateRemembered, ARunWithAReportIsRestoredAtTheNextStartWithoutAReport) {
    StartedForm first;
    ChangeEverything(first.view);
    first.controller.Calculate();
    ASSERT_FALSE(first.view.report.empty()) << first.view.log.back();
    ASSERT_TRUE(first.view.remembered.has_value());

    FakeView next;
    // View and controller are put together by hand because the remembered input has to be in the
    // view before Start() runs.
    form::FormController controller(next);
    next.controller = &controller;
    next.remembered = first.view.remembered;
    controller.Start();
    // The comparison covers enabled flags and section heights too, so restoring only the values
    // would not be enough.
    EXPECT_EQ(State(next), State(first.view));
    // Restoring is silent and does not calculate: no report is shown, and nothing is logged as a
    // problem.
    EXPECT_FALSE(Logged(next, "report "));
    EXPECT_FALSE(Logged(next, "log "));
    EXPECT_TRUE(next.report.empty());
}

// "abc" is not a number, so the run is refused. Input is remembered only from a run that was
// accepted, which keeps a bad entry from coming back at the next start.
TEST(FormEstimateRemembered, ARefusedRunRemembersNothing) {
    StartedForm form;
    form.view.texts.at("Edit_b") = "abc";
    form.controller.Calculate();
    EXPECT_FALSE(form.view.remembered.has_value());
}

TEST(FormEstimateRemembered, WhatCannotBeRestoredIsLeftOutWithOneLogLine) {
    StartedForm valid;
    valid.controller.Calculate();
    // Comes from a run on untouched start values, which is why the replacements below can look for
    // literals such as "BuildingLength": "7".
    const std::string good = *valid.view.remembered;
    // Replaces the first occurrence only. If the literal is no longer in the text, find gives npos
    // and replace throws, so an outdated case stops the test instead of running on unchanged
    // input.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The zero-byte case passes a length of 4 (quote, 7, zero, quote), as a plain literal would
    // end at the zero. The wall thickness "3" is a proper number and fails only because the list
    // has no such entry. The last text is one byte over the limit.
    const struct Case {
        std::string text;
        const char* reason;  // the log line ends with it
    } cases[] = {
        {"", "файл пуст"},
        {good.substr(0, good.size() / 2), "не JSON: строка оборвана"},
        {with("\"7\"", std::string("\"7\0\"", 4)), "не JSON: нулевой байт в позиции"},
        {R"({"name": "другая программа", "items": [1, 2]})", "неизвестный ключ \"name\""},
        {with("tavrolen-estimate", "other"), "равен \"other\", а не \"tavrolen-estimate\""},
        {with("\"version\": 1", "\"version\": 2"), "эта читает версию 1"},
        {with("\"BuildingLength\": \"7\"", "\"BuildingLength\": \"abc\""), "не число"},
        {with("\"WallThicknessBlocks\": \"0,5\"", "\"WallThicknessBlocks\": \"3\""),
         "Толщина стен: «3» нет в списке"},
        {with("\"Block\": 1", "\"Block\": 99"), "в списке \"Block\" нет строки 99"},
        {std::string(record::kEstimateMaxBytes + 1, ' '), "это не файл расчета"},
    };
    for (const Case& c : cases) {
        FakeView view;
        form::FormController controller(view);
        view.controller = &controller;
        view.remembered = c.text;
        controller.Start();
        EXPECT_EQ(State(view), StartState()) << c.reason;
        ASSERT_EQ(view.log.back().rfind("log "), 0u) << c.reason;
        EXPECT_NE(view.log.back().find(c.reason), std::string::npos) << view.log.back();
        // The entry is found at the last index, so the problem is logged once and nothing follows
        // it.
        EXPECT_EQ(view.Find("log "), view.log.size() - 1) << c.reason;
        EXPECT_FALSE(Logged(view, "error ")) << c.reason;
    }
}

TEST(FormEstimateRemembered, StorageThatFailsGivesALogLineAndNoBox) {
    FakeView view;
    form::FormController controller(view);
    view.controller = &controller;
    // Set before Start() because the switch makes the reading of the remembered input fail as well
    // as the later writing.
    view.failWrites = true;
    controller.Start();
    EXPECT_EQ(view.log.back(),
              "log последний ввод не восстановлен, окно начинает с начальных значений: нет "
              "доступа");
    controller.Calculate();
    // Failing to remember the input does not cost the user the report.
    EXPECT_FALSE(view.report.empty());
    EXPECT_EQ(view.log.back(), "log ввод не запомнен: на диске нет места");
    EXPECT_FALSE(Logged(view, "error "));
}

TEST(FormEstimateNew, StartValuesAgainAndAnEmptyReport) {
    StartedForm form;
    ChangeEverything(form.view);
    form.controller.Calculate();
    ASSERT_FALSE(form.view.report.empty());
    form.controller.NewEstimate();
    EXPECT_EQ(State(form.view), StartState());
    EXPECT_TRUE(form.view.report.empty());
    // The last thing logged is a notice with no text after the prefix, so the earlier report's
    // notice does not stay beside an empty report.
    EXPECT_EQ(form.view.log.back(), "notice ");
}

TEST(FormEstimateFiles, SavedAndOpenedEveryFieldListAndSwitchComesBack) {
    StartedForm saved;
    ChangeEverything(saved.view);
    saved.view.savePath = "/дом/вариант М75.tavrolen.json";
    saved.controller.SaveEstimate();
    ASSERT_EQ(saved.view.files.count(*saved.view.savePath), 1u) << saved.view.log.back();
    const std::string& text = saved.view.files.at(*saved.view.savePath);
    // Pins the exact beginning of the file: format first, version second, two spaces of indent. A
    // change of key order or layout fails here.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"tavrolen-estimate\",\n  \"version\": 1,\n", 0), 0u)
        << text;

    StartedForm opened;
    // Copying the files gives the second form the same disk contents, while nothing else passes
    // from one form to the other.
    opened.view.files = saved.view.files;
    opened.view.openPath = saved.view.savePath;
    opened.controller.OpenEstimate();
    EXPECT_EQ(State(opened.view), State(saved.view));
    // Shown and calculated at once.
    saved.controller.Calculate();
    // The opened form got its report from OpenEstimate alone, and the saved form calculates only
    // now, so equal reports mean that the same input came through the file.
    EXPECT_EQ(opened.view.report, saved.view.report);
    EXPECT_FALSE(opened.view.report.empty());
}

// No open or save path is set in the view, which stands for a dialog closed without a choice.
TEST(FormEstimateFiles, ACancelledDialogDoesNothing) {
    StartedForm form;
    form.controller.OpenEstimate();
    form.controller.SaveEstimate();
    EXPECT_TRUE(form.view.log.empty());
}

TEST(FormEstimateFiles, AFileThatIsNoEstimateLeavesTheFormAsItWas) {
    StartedForm valid;
    valid.view.savePath = "a.json";
    valid.controller.SaveEstimate();
    const std::string good = valid.view.files.at("a.json");
    // The zero byte sits at index 30, after 11 characters up to the opening quote and 19 of the
    // quoted name, and the message counts from one: 31. The last case keeps the real file up to
    // its preset lists, so good content comes before the unknown list and still must not be
    // applied.
    const struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {std::string("{\"format\": \"tavrolen-estimate\"\0}", 32),
         "не JSON: нулевой байт в позиции 31"},
        {R"({"name": "другая программа"})", "неизвестный ключ \"name\""},
        {R"({"BuildingLength": "7"})", "это не файл расчета: нет ключа \"format\""},
        {std::string(record::kEstimateMaxBytes + 1, '\n'), "файл больше 1024 КиБ"},
        {good.substr(0, good.find("\"PresetListIndex\"")) + "\"PresetListIndex\": {\"Roof\": 1}}",
         "нет списка \"Roof\""},
    };
    for (const Case& c : cases) {
        StartedForm form;
        FakeView& view = form.view;
        // With the form away from its start values, a failed opening that reset it would be
        // noticed as well as one that filled in part of the file.
        ChangeEverything(view);
        view.report = {"an earlier report"};
        // Cleared so that the single entry expected below can only come from the opening.
        view.log.clear();
        const FormState before = State(view);
        view.files["/tmp/x.json"] = c.text;
        form.controller.OpenEstimateFile("/tmp/x.json");
        EXPECT_EQ(State(view), before) << c.message;
        EXPECT_EQ(view.report, std::vector<std::string>{"an earlier report"});
        ASSERT_EQ(view.log.size(), 1u) << c.message;
        EXPECT_EQ(view.log[0].rfind("error Не удалось открыть расчет «/tmp/x.json»: ", 0), 0u)
            << view.log[0];
        EXPECT_NE(view.log[0].find(c.message), std::string::npos) << view.log[0];
    }
    StartedForm missing;
    missing.controller.OpenEstimateFile("/нет/такого.json");
    EXPECT_EQ(missing.view.log,
              std::vector<std::string>(
                  {"error Не удалось открыть расчет «/нет/такого.json»: файл не найден."}));
}

// A save the user asked for fails with an error box, while input that could not be remembered
// gives only a log line.
TEST(FormEstimateFiles, AFailedSaveNamesTheFile) {
    StartedForm form;
    form.view.savePath = "/media/флешка/дом.tavrolen.json";
    form.view.failWrites = true;
    form.controller.SaveEstimate();
    EXPECT_EQ(form.view.log, std::vector<std::string>({"error Не удалось сохранить расчет "
                                                       "«/media/флешка/дом.tavrolen.json»: на "
                                                       "диске нет места."}));
}

}  // namespace
}  // namespace tavrolen::test
