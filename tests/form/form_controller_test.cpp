// The form controller through a fake window: what each event does to the
// controls, in order, the same for every window.

#include "form/form_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/form_values.h"
#include "form/section_modes.h"
#include "form/site_link.h"
#include "tests/common/core_run.h"
#include "tests/form/fake_view.h"

namespace tavrolen::test {
namespace {

using Log = std::vector<std::string>;

// The log entries that start with `start`, in order.
Log Entries(const FakeView& view, std::string_view start) {
    // Stays empty when nothing matches, so comparing the result with a Log checks the number and
    // order of the entries as well as their text.
    Log found;
    for (const std::string& entry : view.log) {
        if (entry.starts_with(start)) {
            found.push_back(entry);
        }
    }
    return found;
}

// Builds the window by hand because StartedForm clears the log after Start, and the calls made
// during Start are what is checked here.
TEST(FormControllerStart, TotalAreaBoxesThenTheBlockPresetThenTheCounts) {
    FakeView view;
    form::FormController controller(view);
    // The fake calls back through this pointer when a write changes a count's text, so it has to
    // be set before the controller runs.
    view.controller = &controller;
    controller.Start();
    // The block list opens on its first block, whose sizes fill the fields.
    EXPECT_EQ(Entries(view, "text "), Log({"text Edit_BrickLong 390", "text Edit_BrickWidth 190",
                                           "text Edit_BrickHeight 188", "text Edit_BrickWeight 9",
                                           "text Edit_BrickPrice 0"}));
    // The total-area boxes lock the dimensions first, the counts close their
    // sections last, so that the counts' enabled states stand.
    const std::size_t firstBlockText = view.Find("text ");
    // Find gives an index into the log, so 0 means the very first call the controller made.
    EXPECT_EQ(view.Find("enabled Edit_WindowS 0"), 0u);
    // A missing entry would give log.size(), which is never below firstBlockText, so this fails on
    // an absent entry as well as on a late one.
    EXPECT_LT(view.Find("enabled Edit_S 0"), firstBlockText);
    EXPECT_GT(view.Find("height GroupBox_Front 42"), firstBlockText);
    for (const char* section : {"GroupBox_Front", "GroupBox_Window", "GroupBox_Door"}) {
        EXPECT_EQ(view.heights.at(section), form::kClosedSectionHeight) << section;
    }
    for (const char* closed : {"Edit_FrontWidth", "ComboBox_Window", "Edit_DoorS", "Edit_S"}) {
        EXPECT_FALSE(view.enabled.at(closed)) << closed;
    }
    // The door count stays enabled although its section is closed: it is the control that opens
    // the section again.
    for (const char* open : {"Edit_b", "Edit_a", "Edit_h", "CSpinEdit_DoorCount"}) {
        EXPECT_TRUE(view.enabled.at(open)) << open;
    }
}

struct PresetCase {
    const char* list;
    // Zero-based index into the list's entries.
    int entry;
    // The whole log expected after the pick, so an empty one means the controller made no logged
    // call.
    Log writes;
};

TEST(FormControllerPresets, AnEntryWritesItsFieldsInOrder) {
    const PresetCase cases[] = {
        {"ComboBox_Door", 1, {"text Edit_DoorHeight 2", "text Edit_DoorWidth 0.6"}},
        {"ComboBox_Window", 4, {"text Edit_WindowWidth 1.30", "text Edit_WindowHeight 2.20"}},
        {"ComboBox_Brick",
         2,
         {"text Edit_BrickLong 390", "text Edit_BrickWidth 190", "text Edit_BrickHeight 188",
          "text Edit_BrickWeight 10.5", "text Edit_BrickPrice 0"}},
        {"ComboBox_Door", 0, {}},           // "Свои размеры" writes nothing
        {"ComboBox_WallThickness", 2, {}},  // read by the calculation only
    };
    for (const PresetCase& c : cases) {
        StartedForm form;
        // Set directly in the map: SetListIndex would add a "list" entry and spoil the comparison
        // of the whole log.
        form.view.lists.at(c.list) = c.entry;
        form.controller.ListPicked(c.list);
        // The fake logs a write even when the text stays the same. Block entry 2 changes only the
        // weight, 9 to 10.5, yet all five of its writes are expected.
        EXPECT_EQ(form.view.log, c.writes) << c.list << " entry " << c.entry;
    }
}

struct CountCase {
    const char* count;
    const char* section;
    const char* field;  // enabled by an open section
    int openHeight;
};

TEST(FormControllerSections, ACountOpensAndClosesItsSection) {
    const CountCase cases[] = {
        {"CSpinEdit_FrontCount", "GroupBox_Front", "Edit_FrontWidth", form::kGablesOpenHeight},
        {"CSpinEdit_WindowCount", "GroupBox_Window", "ComboBox_Window", form::kOpeningOpenHeight},
        {"CSpinEdit_DoorCount", "GroupBox_Door", "Edit_DoorHeight", form::kOpeningOpenHeight},
    };
    for (const CountCase& c : cases) {
        StartedForm form;
        FakeView& view = form.view;
        // Stands for the user typing: the text differs from the current one and the control is a
        // count, so the fake itself calls CountChanged.
        view.SetControlText(c.count, "2");
        EXPECT_EQ(view.heights.at(c.section), c.openHeight) << c.count;
        EXPECT_TRUE(view.enabled.at(c.field)) << c.count;
        // A second change, which closes a section that was really open rather than one still
        // closed since the start.
        view.SetControlText(c.count, "0");
        EXPECT_EQ(view.heights.at(c.section), form::kClosedSectionHeight) << c.count;
        EXPECT_FALSE(view.enabled.at(c.field)) << c.count;
    }
}

TEST(FormControllerSections, ATotalAreaBoxSwapsItsFields) {
    StartedForm form;
    FakeView& view = form.view;
    // With a zero count the section's fields are disabled anyway, so it is opened first to let the
    // box's own effect show.
    view.SetControlText("CSpinEdit_WindowCount", "1");
    // The click passes on only the box's name, so its new state must already be in the view.
    view.checks.at("CheckBox_WindowS") = true;
    form.controller.TotalAreaClicked("CheckBox_WindowS");
    EXPECT_TRUE(view.enabled.at("Edit_WindowS"));
    for (const char* dimension : {"CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowWidth"}) {
        EXPECT_FALSE(view.enabled.at(dimension)) << dimension;
    }
    view.checks.at("CheckBox_WindowS") = false;
    form.controller.TotalAreaClicked("CheckBox_WindowS");
    EXPECT_FALSE(view.enabled.at("Edit_WindowS"));
    EXPECT_TRUE(view.enabled.at("Edit_WindowWidth"));
}

// The count rule: a count reads its text as a whole number, and a text that
// is not one reads as 0 and becomes "0", a change like any other.
TEST(FormControllerCounts, ACountReadsItsTextByTheCountRule) {
    struct Case {
        const char* text;
        std::int32_t value;
        // A readable text keeps its spelling, spaces and plus sign included; only an unreadable
        // one is replaced.
        const char* textAfter;
    };
    const Case cases[] = {
        {"12", 12, "12"},
        {" -3 ", -3, " -3 "},
        {"+7", 7, "+7"},
        {"20000", 20000, "20000"},  // above the range while typing
        {"2147483647", 2147483647, "2147483647"},
        {"2147483648", 0, "0"},  // beyond int32
        {"", 0, "0"},
        {"abc", 0, "0"},
        {"1.5", 0, "0"},
        {"12abc", 0, "0"},
        {"-", 0, "0"},
    };
    for (const Case& c : cases) {
        StartedForm form;
        // Bypasses SetControlText, which would call CountChanged and could replace the text before
        // ReadCount sees it.
        form.view.texts.at("CSpinEdit_DoorCount") = c.text;
        EXPECT_EQ(form.controller.ReadCount("CSpinEdit_DoorCount"), c.value) << c.text;
        EXPECT_EQ(form.view.texts.at("CSpinEdit_DoorCount"), c.textAfter) << c.text;
        // The log stays empty exactly when the text is kept: "12" causes no write, while "abc" is
        // overwritten and logs "text CSpinEdit_DoorCount 0".
        EXPECT_EQ(form.view.log.empty(), std::string(c.text) == c.textAfter) << c.text;
    }
}

TEST(FormControllerCalculate, AReportIsShownOnceAndAnnounced) {
    StartedForm form;
    form.controller.Calculate();
    // A form just started holds the start values, so the core run on default values gives the
    // lines to expect.
    const RunResult core = RunForm(FormValues{});
    EXPECT_EQ(form.view.report, core.lines);
    EXPECT_EQ(Entries(form.view, "report "), Log({"report " + std::to_string(core.lines.size())}));
    ASSERT_FALSE(form.view.log.empty());
    EXPECT_TRUE(form.view.log.back().starts_with("notice Отчет обновлен, строк: "));
}

TEST(FormControllerCalculate, ARefusedFieldEmptiesTheReportThenShowsItsMessageThenGetsTheFocus) {
    StartedForm form;
    FakeView& view = form.view;
    form.controller.Calculate();
    // The first run leaves a report to be emptied; clearing the log makes the indices below count
    // the second run's calls only.
    view.log.clear();
    view.texts.at("Edit_b") = "abc";
    form.controller.Calculate();
    EXPECT_TRUE(view.report.empty());
    ASSERT_EQ(view.log.size(), 4u);
    EXPECT_EQ(view.log[0], "report 0");
    EXPECT_EQ(view.log[1], "notice ");  // no notice of the last report stays
    EXPECT_TRUE(view.log[2].starts_with("error Длина строения: «abc»")) << view.log[2];
    EXPECT_TRUE(view.log[2].ends_with(".")) << view.log[2];
    EXPECT_EQ(view.log[3], "focus Edit_b");
}

TEST(FormControllerCalculate, ARefusedCountGetsTheFocus) {
    StartedForm form;
    // 12000 is a whole number, so the count rule leaves it as it is, and it is the calculation
    // that refuses it.
    form.view.texts.at("CSpinEdit_DoorCount") = "12000";
    form.controller.Calculate();
    EXPECT_EQ(form.view.log.back(), "focus CSpinEdit_DoorCount");
}

TEST(FormControllerCalculate, AFailingRunShowsExactlyTheLinesBeforeTheError) {
    StartedForm form;
    FakeView& view = form.view;
    // Must be gone afterwards, since the report is compared with the core's first lines.
    view.report = {"an earlier report"};
    // The check reads the price once; the run's own read fails.
    view.failingRead = "Edit_BrickPrice";
    // Reads are counted only for the control named in failingRead, which was empty during Start,
    // so the count begins here at 0.
    view.failOnRead = 2;
    form.controller.Calculate();
    const RunResult core = RunForm(FormValues{});
    ASSERT_FALSE(view.report.empty());
    // Proves the run stopped early, and keeps the three-iterator std::equal below within
    // core.lines.
    ASSERT_LT(view.report.size(), core.lines.size());
    EXPECT_TRUE(std::equal(view.report.begin(), view.report.end(), core.lines.begin()));
    EXPECT_EQ(view.log.back(), "error boom.");
    // Find returns log.size() when nothing matches, so this says that no notice was given.
    EXPECT_EQ(view.Find("notice"), view.log.size());
}

TEST(FormControllerPrint, AReportIsPrintedAndAnEmptyOneExplained) {
    StartedForm form;
    // A form just started has an empty report, so the only call is the explanation and nothing is
    // printed.
    form.controller.Print();
    EXPECT_EQ(form.view.log,
              Log({"error Отчет пуст: сначала выполните расчет кнопкой «Расчитать»."}));
    form.controller.Calculate();
    form.view.log.clear();
    form.controller.Print();
    EXPECT_EQ(form.view.log, Log({"print Расчет " + std::to_string(form.view.report.size())}));
}

TEST(FormControllerSite, TheLinkCarriesTheVersion) {
    StartedForm form;
    form.controller.OpenSite("1.0.0.1");
    EXPECT_EQ(form.view.log, Log({"link " + form::SiteLink(form::kSiteAddress, "1.0.0.1")}));
    // The expected link above comes from SiteLink itself, so the default medium is also checked as
    // literal text.
    EXPECT_NE(form.view.log.front().find("&utm_medium=win&"), std::string::npos);
}

TEST(FormControllerSite, ThePageNamesItselfInTheLink) {
    FakeView view;
    // StartedForm passes no medium, hence the controller built by hand. Start is not called, so
    // the log holds nothing but the link.
    form::FormController controller(view, form::kWebMedium);
    view.controller = &controller;
    controller.OpenSite("1.0.0.1");
    // Spelled out in full instead of calling SiteLink, which fixes the order of the parameters and
    // puts the version in utm_term.
    EXPECT_EQ(view.log,
              Log({"link " + std::string(form::kSiteAddress) +
                   "?utm_source=calc&utm_medium=web&utm_campaign=Tavrolen&utm_term=1.0.0.1"}));
}

}  // namespace
}  // namespace tavrolen::test
