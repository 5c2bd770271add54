// The Win32 window driven with window messages in the test's own process:
// its report equals the core's for the same values, its sections open and
// move as designed, its Tab order, caption, error box, counts, wheel and
// DPI scaling.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "form/form_table.h"
#include "form/presets.h"
#include "form/site_link.h"
#include "tests/windows/window_fixture.h"
#include "win/controls.h"
#include "win/dpi.h"
#include "win/gdi_print.h"
#include "win/shell_open.h"
#include "win/utf.h"
#include "win/version_text.h"

namespace tavrolen::test {
namespace {

using T = TextField;
using C = CountField;
using S = SwitchField;

// The same entry number is used twice: as the position in the window's list and as the key for the
// preset lookup.
struct ListPick {
    std::string_view list;
    int entry;
};

// Writes what picking `entry` of `list` writes into the window's fields.
void ApplyPreset(FormValues& values, const ListPick& pick) {
    // An entry without a preset yields null and leaves the fields as they were, as does a list not
    // named here.
    if (pick.list == "ComboBox_Brick") {
        if (const auto* p = form::BlockPresetForEntry(pick.entry)) {
            values.text(T::BlockLength) = p->length;
            values.text(T::BlockWidth) = p->width;
            values.text(T::BlockHeight) = p->height;
            values.text(T::BlockWeight) = p->weight;
            values.text(T::BlockPrice) = p->price;
        }
    } else if (pick.list == "ComboBox_Window") {
        if (const auto* p = form::WindowPresetForEntry(pick.entry)) {
            values.text(T::WindowWidth) = p->width;
            values.text(T::WindowHeight) = p->height;
        }
    } else if (pick.list == "ComboBox_Door") {
        if (const auto* p = form::DoorPresetForEntry(pick.entry)) {
            values.text(T::DoorWidth) = p->width;
            values.text(T::DoorHeight) = p->height;
        }
    }
}

// Holds no expected result: the core's answer for the same values decides whether a report or a
// refusal is due. The "refused" in a name is only for the reader.
struct Case {
    const char* name;
    std::function<void(FormValues&)> edit;
    std::vector<ListPick> picks;  // after the values are in
};

// The estimate of the README: 12,5 x 9 x 2,8 m, 2 gables 8 x 2,5, 5 windows,
// 2 doors, a block from the list.
void TypedEstimate(FormValues& v) {
    v.text(T::BuildingLength) = "12,5";
    v.text(T::BuildingWidth) = "9";
    v.text(T::WallHeight) = "2,8";
    v.count(C::GableCount) = "2";
    v.text(T::GableWidth) = "8";
    v.text(T::GableHeight) = "2,5";
    // Only the counts of windows and doors are set here. Their sizes, like the block's, come from
    // the list picks that go with this estimate.
    v.count(C::WindowCount) = "5";
    v.count(C::DoorCount) = "2";
}

const Case kCases[] = {
    {"start values", [](FormValues&) {}, {}},
    {"typed estimate with presets",
     TypedEstimate,
     {{"ComboBox_Brick", 2}, {"ComboBox_Window", 4}, {"ComboBox_Door", 3}}},
    {"every section by its total area",
     [](FormValues& v) {
         // Every switch is set together with a count, since a section with count 0 stays closed
         // and its fields are not read. The last area uses a decimal point where the others use a
         // comma, so both spellings go through the window.
         v.flag(S::UseTotalWallArea) = true;
         v.text(T::TotalWallArea) = "120,5";
         v.count(C::GableCount) = "2";
         v.flag(S::UseGableTotalArea) = true;
         v.text(T::GableTotalArea) = "20";
         v.count(C::WindowCount) = "3";
         v.flag(S::UseWindowTotalArea) = true;
         v.text(T::WindowTotalArea) = "10,5";
         v.count(C::DoorCount) = "1";
         v.flag(S::UseDoorTotalArea) = true;
         v.text(T::DoorTotalArea) = "3.2";
     },
     {}},
    {"thick wall, thin joint, mesh in every course, own block",
     [](FormValues& v) {
         v.text(T::WallThicknessBlocks) = "2";
         v.text(T::JointThickness) = "5";
         v.meshIntervalIndex = 0;
         // Unusual spellings on purpose: spaces round a number, an exponent (1.2e2 is 120) and an
         // empty price. The window has to pass the texts on so that its report matches the core's.
         v.text(T::BlockLength) = " 250 ";
         v.text(T::BlockWidth) = "1.2e2";
         v.text(T::BlockHeight) = "65";
         v.text(T::BlockWeight) = "3,6";
         v.text(T::BlockPrice) = "";
     },
     {}},
    {"dimensions kept behind a closed section",
     [](FormValues& v) {
         v.text(T::GableWidth) = "abc";  // count 0: not read
         v.text(T::WindowHeight) = "-1";
     },
     {}},
    {"refused: a text that is no number",
     [](FormValues& v) { v.text(T::BuildingLength) = "2.5 м"; },
     {}},
    {"refused: a block of height 0", [](FormValues& v) { v.text(T::BlockHeight) = "0"; }, {}},
    {"refused: a gable outside its range",
     [](FormValues& v) {
         // Without this count the height would not be read, as in the case of the closed section,
         // and 51 would go unnoticed.
         v.count(C::GableCount) = "1";
         v.text(T::GableHeight) = "51";
     },
     {}},
    {"refused: windows that take up the walls",
     [](FormValues& v) {
         // Two openings of 10 by 10 make an area of 200, to be set against the walls of the start
         // values.
         v.count(C::WindowCount) = "2";
         v.text(T::WindowWidth) = "10";
         v.text(T::WindowHeight) = "10";
     },
     {}},
    {"refused: Cyrillic in a field",
     [](FormValues& v) {
         // The order of these lines does not matter: they only fill the values, and Enter sets the
         // count and the box before it writes the text.
         v.text(T::DoorTotalArea) = "три";
         v.count(C::DoorCount) = "1";
         v.flag(S::UseDoorTotalArea) = true;
     },
     {}},
};

// Joins the window fixture with the case table, so each case runs against a window of its own.
class ReportCases : public WindowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ReportCases, ReportEqualsTheCoresOrTheSameRefusal) {
    const Case& c = GetParam();
    FormValues values;
    c.edit(values);
    Enter(values);
    // Each pick goes to both sides, to the window as a user action and to the values as the texts
    // it should leave behind. A preset the window fills in wrongly then shows up as a different
    // report.
    for (const ListPick& pick : c.picks) {
        Pick(pick.list, pick.entry);
        ApplyPreset(values, pick);
    }
    Click("ButtonCalc");
    const CoreResult core = RunCore(values);
    // Holds for refusals too: the core returns no lines then, so the window's report must be empty
    // as well.
    EXPECT_EQ(window_->ReportBoxLines(), core.lines);
    if (core.error.empty()) {
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty vector.
        EXPECT_TRUE(errors_.empty()) << win::Narrow(errors_.front());
        // Two empty reports would pass the comparison above; this makes sure that an accepted case
        // really produced one.
        EXPECT_FALSE(core.lines.empty());
    } else {
        // Exactly one message is allowed, so a refusal reported twice fails. The ASSERT also
        // guards the front() below.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(win::Narrow(errors_.front()), win::Narrow(core.error));
        // The focus waits in the refused field, its text selected.
        const HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        // Only asks that the focus is somewhere the user can type; which field it is and what is
        // selected there is checked for one field in the next test.
        EXPECT_TRUE(IsWindowEnabled(focus) && IsWindowVisible(focus));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 // gtest allows only letters, digits and underscores in these
                                 // names: "refused: a block of height 0" becomes
                                 // "refused__a_block_of_height_0". Names must stay distinct after
                                 // the replacement. The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(WindowTest, RefusedFieldHoldsTheFocusWithItsTextSelected) {
    SetText(T::BlockWeight, "abc");
    Click("ButtonCalc");
    ASSERT_EQ(GetFocus(), Field(T::BlockWeight));
    // Starts with values the check would reject, so a control that does not answer EM_GETSEL
    // cannot pass. The expected selection 0 to 3 is the whole of "abc".
    DWORD start = 1, end = 0;
    SendMessageW(Field(T::BlockWeight), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    EXPECT_TRUE(window_->ReportBoxLines().empty());
}

TEST_F(WindowTest, CaptionCarriesTheVersionOfTheProgramsOwnFile) {
    EXPECT_EQ(win::Narrow(win::TextOf(window_->hwnd())),
              "Калькулятор керамзитобетонных блоков. Версия 1.0.0.1");
    EXPECT_EQ(win::ReadVersionTextOf(win::Widen(TAVROLEN_EXE)), L"1.0.0.1");
}

TEST_F(WindowTest, StartsInTheFirstFieldWithItsTextSelected) {
    ASSERT_EQ(GetFocus(), Control("Edit_b"));
    DWORD start = 1, end = 0;
    SendMessageW(Control("Edit_b"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u);
    // The list must show the first block of the preset table from the start, without a pick.
    EXPECT_EQ(win::ListEntry(Control("ComboBox_Brick"), win::ListIndex(Control("ComboBox_Brick"))),
              win::Widen(form::BlockPresetTable[0].name));
}

// Opening a section moves every section below it and the button row down by
// the difference of its heights; closing it moves them back.
TEST_F(WindowTest, SectionsOpenAndCloseMovingTheOnesBelow) {
    // For each section, its count, a control that stands below it, and the distance in pixels that
    // opening must move that control.
    struct Move {
        std::string_view count;
        std::string_view below;
        int by;
    };
    for (const Move& move : {Move{"CSpinEdit_FrontCount", "GroupBox_Window", 83},
                             Move{"CSpinEdit_WindowCount", "GroupBox_Door", 110},
                             Move{"CSpinEdit_DoorCount", "Panel1", 110}}) {
        SCOPED_TRACE(std::string(move.count));
        // Measured anew in each round. The round before ended with count 0, so only one section is
        // open at a time and the distances do not add up.
        const RECT closed = Rect(move.below);
        SetText(move.count, L"1");
        EXPECT_EQ(Rect(move.below).top - closed.top, move.by);
        // Going from 1 to 5 must not move anything again: the layout depends on whether the count
        // is zero, not on its size.
        SetText(move.count, L"5");
        EXPECT_EQ(Rect(move.below).top - closed.top, move.by);
        SetText(move.count, L"0");
        EXPECT_EQ(Rect(move.below).top, closed.top);
    }
}

TEST_F(WindowTest, TotalAreaLocksTheCountAndClearingItRestoresTheSection) {
    SetText("CSpinEdit_WindowCount", L"3");
    EXPECT_TRUE(IsWindowEnabled(Control("ComboBox_Window")));
    Click("CheckBox_WindowS");
    EXPECT_FALSE(IsWindowEnabled(Control("CSpinEdit_WindowCount")));
    EXPECT_FALSE(IsWindowEnabled(Control("ComboBox_Window")));
    EXPECT_TRUE(IsWindowEnabled(Control("Edit_WindowS")));
    // The count still holds 3 when the box is cleared, so the section comes back open and its
    // height field can be used at once.
    Click("CheckBox_WindowS");
    EXPECT_TRUE(IsWindowEnabled(Control("CSpinEdit_WindowCount")));
    EXPECT_TRUE(IsWindowEnabled(Control("Edit_WindowHeight")));
    EXPECT_FALSE(IsWindowEnabled(Control("Edit_WindowS")));
}

// The tab stops that are enabled and shown, in Tab order, as
// GetNextDlgTabItem walks them from the first field round to it again.
std::vector<std::string> WalkTabOrder(const win::FormWindow& window, bool backwards) {
    // Starts at Edit_b but does not list it, in either direction, so a backward walk is the exact
    // reverse of a forward one. The limit of 100 steps ends the loop if the walk never gets back
    // to the first field. Handles are turned into names through the control table, so a tab stop
    // missing from that table adds no name.
    std::vector<std::string> names;
    const HWND first = window.Control("Edit_b");
    HWND at = first;
    for (int i = 0; i < 100; ++i) {
        at = GetNextDlgTabItem(window.hwnd(), at, backwards ? TRUE : FALSE);
        if (at == nullptr || at == first) {
            break;
        }
        for (const form::Control& c : form::Controls()) {
            if (window.Control(c.name) == at) {
                names.emplace_back(c.name);
            }
        }
    }
    return names;
}

TEST_F(WindowTest, TabOrderIsTheFormsSkippingDisabledControls) {
    // The stops after Edit_b in a new window. All counts are 0, so the fields inside the gable,
    // window and door sections are disabled and left out.
    const std::vector<std::string> start = {"Edit_a",
                                            "Edit_h",
                                            "CheckBox_S",
                                            "ComboBox_Brick",
                                            "Edit_BrickLong",
                                            "Edit_BrickWidth",
                                            "Edit_BrickHeight",
                                            "Edit_BrickWeight",
                                            "Edit_BrickPrice",
                                            "ComboBox_WallThickness",
                                            "ComboBox_SolutionThickness",
                                            "ComboBox_Masonrymesh",
                                            "CSpinEdit_FrontCount",
                                            "CSpinEdit_WindowCount",
                                            "CSpinEdit_DoorCount",
                                            "ButtonCalc",
                                            "ButtonPrint",
                                            "LabelSite",
                                            "RichEdit"};
    EXPECT_EQ(WalkTabOrder(*window_, false), start);

    // An open window section: the list, then the height before the width.
    SetText("CSpinEdit_WindowCount", L"2");
    std::vector<std::string> opened = WalkTabOrder(*window_, false);
    const auto at = std::find(opened.begin(), opened.end(), "CSpinEdit_WindowCount");
    // Must be fatal: the range of six names below starts at this iterator.
    ASSERT_NE(at, opened.end());
    EXPECT_EQ(
        std::vector<std::string>(at, at + 6),
        (std::vector<std::string>{"CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight",
                                  "Edit_WindowWidth", "CheckBox_WindowS", "CSpinEdit_DoorCount"}));
    std::vector<std::string> back = WalkTabOrder(*window_, true);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, opened);
}

TEST_F(WindowTest, TabAndShiftTabLeaveTheReport) {
    Click("ButtonCalc");
    const HWND report = Control("RichEdit");
    // A control that answers WM_GETDLGCODE with either flag claims the Tab key for itself, and the
    // dialog handling would then leave the focus in the report.
    EXPECT_EQ(SendMessageW(report, WM_GETDLGCODE, VK_TAB, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS),
              0);
    SetFocus(report);
    Press(VK_TAB);
    // The report is the last tab stop, so Tab wraps to the first field, while Shift+Tab goes to
    // the link just before it.
    EXPECT_EQ(GetFocus(), Control("Edit_b"));
    SetFocus(report);
    Press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), Control("LabelSite"));

    // Ctrl+A selects the whole report for copying.
    SetFocus(report);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // Press can only hold Shift, so Ctrl is set by hand. The key is sent straight to the report,
    // past the window's keyboard handling, which shows that the control itself answers it. Ctrl is
    // released again, as the key state is shared by all tests of the thread.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(report, WM_KEYDOWN, 'A', 1);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    DWORD start = 1, end = 0;
    SendMessageW(report, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(report)));
}

TEST_F(WindowTest, EnterRunsTheCalculationAndAFocusedButtonTakesItself) {
    SetFocus(Control("Edit_h"));
    Press(VK_RETURN);
    // The window starts with the same values as a default FormValues, so nothing has to be typed
    // before the comparison.
    EXPECT_EQ(window_->ReportBoxLines(), RunCore(FormValues{}).lines);
    // Relies on the Enter above having filled the report, because an empty one is refused. One
    // recorded job means that Enter pressed the focused button.
    SetFocus(Control("ButtonPrint"));
    Press(VK_RETURN);
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_.front(), window_->ReportBoxLines());
    SetFocus(Control("LabelSite"));
    Press(VK_RETURN);
    EXPECT_EQ(links_.size(), 1u);
}

TEST_F(WindowTest, CountsFollowTheCountRule) {
    const HWND count = Control("CSpinEdit_FrontCount");
    SetFocus(count);
    Type(L"abc");
    EXPECT_EQ(win::TextOf(count), L"0");  // not a whole number: read as 0 at once
    // SetText does not move the focus, so the count is still being edited and may exceed its limit
    // for now.
    SetText("CSpinEdit_FrontCount", L"12000");
    EXPECT_EQ(win::TextOf(count), L"12000");  // held while the user is in it
    Press(VK_TAB);
    EXPECT_EQ(win::TextOf(count), L"9999");  // limited on leaving
    // Tab took the focus away, and the arrow keys go to the focused control. From here both ends
    // of the range are tried: Up stays at 9999 and Down stays at 0.
    SetFocus(count);
    Press(VK_UP);
    EXPECT_EQ(win::TextOf(count), L"9999");
    Press(VK_DOWN);
    EXPECT_EQ(win::TextOf(count), L"9998");
    SetText("CSpinEdit_FrontCount", L"0");
    Press(VK_DOWN);
    EXPECT_EQ(win::TextOf(count), L"0");
    Press(VK_UP);
    EXPECT_EQ(win::TextOf(count), L"1");
    // Stepping from 0 to 1 with the arrow key must open the section just as typing a count does.
    EXPECT_TRUE(IsWindowEnabled(Control("Edit_FrontWidth")));
}

TEST_F(WindowTest, WheelChangesNoInputThatHasNoFocus) {
    SetText("CSpinEdit_DoorCount", L"1");  // a taller stack to scroll
    SetText("CSpinEdit_WindowCount", L"1");
    const HWND list = Control("ComboBox_Masonrymesh");
    const HWND count = Control("CSpinEdit_FrontCount");
    SetFocus(Control("Edit_b"));
    for (const HWND control : {list, count}) {
        // Read inside the loop because the first wheel message may have scrolled the panel and
        // moved the second control. Wheel messages carry screen coordinates, which is what Rect
        // returns.
        const RECT r = Rect(control == list ? "ComboBox_Masonrymesh" : "CSpinEdit_FrontCount");
        const LPARAM over = MAKELPARAM(r.left + 5, r.top + 5);
        // The high word is the signed distance, here one notch towards the user; the low word
        // would hold the pressed keys and buttons. The control gets the message without having the
        // focus.
        SendMessageW(control, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), over);
        Pump();
    }
    // Position 5 and count 0 are the start values, so neither control has changed.
    EXPECT_EQ(win::ListIndex(list), 5);
    EXPECT_EQ(win::TextOf(count), L"0");
    // With the focus, the count steps.
    SetFocus(count);
    const RECT r = Rect("CSpinEdit_FrontCount");
    SendMessageW(count, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA),
                 MAKELPARAM(r.left + 5, r.top + 5));
    Pump();
    EXPECT_EQ(win::TextOf(count), L"1");
}

TEST_F(WindowTest, PrintingAnEmptyReportIsRefusedAndTheLinkCarriesTheVersion) {
    Click("ButtonPrint");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(win::Narrow(errors_.front()),
              "Отчет пуст: сначала выполните расчет кнопкой «Расчитать».");
    // The refusal has to come before the printer is called, not in addition to it.
    EXPECT_TRUE(printed_.empty());
    // Space goes directly to the link, without the window's keyboard handling. Enter on the link
    // is covered by the test of the Enter key.
    SendMessageW(Control("LabelSite"), WM_KEYDOWN, VK_SPACE, 1);
    Pump();
    ASSERT_EQ(links_.size(), 1u);
    EXPECT_EQ(links_.front(), win::Widen(form::SiteLink(form::kSiteAddress, "1.0.0.1")));
}

// The real message box: found among the thread's windows while it waits,
// its text read and the box closed.
TEST_F(WindowTest, ErrorBoxShowsTheRefusal) {
    // Replaces the recorder, so Click does not return until the message box is closed. Whatever
    // closes it must already be set up by then.
    window_->SetErrorDisplay(win::ShowErrorBox);
    SetText(T::BuildingWidth, "abc");
    // Static because the Windows callbacks below take plain function pointers, and a lambda with
    // captures does not convert to one. They are cleared since statics outlive the test when it is
    // repeated in one process.
    static std::wstring seen;
    static std::wstring caption;
    seen.clear();
    caption.clear();
    // The timer belongs to the thread, not to a window. The message box runs a message loop of its
    // own, and that loop calls this function every 20 ms while Click waits.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND box, LPARAM) -> BOOL {
                wchar_t className[16] = {};
                GetClassNameW(box, className, 16);
                // #32770 is the window class of dialogs, which message boxes use. Other windows of
                // the thread, the form included, are passed over, and the timer tries again later.
                if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(box)) {
                    return TRUE;
                }
                caption = win::TextOf(box);
                EnumChildWindows(
                    box,
                    [](HWND child, LPARAM) -> BOOL {
                        wchar_t kind[16] = {};
                        GetClassNameW(child, kind, 16);
                        // A message box may hold more than one static control, for example its
                        // icon. The longest text is kept, and that is the message.
                        if (std::wstring_view(kind) == L"Static" &&
                            win::TextOf(child).size() > seen.size()) {
                            seen = win::TextOf(child);
                        }
                        return TRUE;
                    },
                    0);
                // Presses OK. Without it Click would wait for ever and the test would hang.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return FALSE;
            },
            0);
    });
    Click("ButtonCalc");
    // A timer left running would also close the boxes of later tests.
    KillTimer(nullptr, timer);
    FormValues values;
    values.text(T::BuildingWidth) = "abc";
    EXPECT_EQ(win::Narrow(seen), win::Narrow(RunCore(values).error));
    EXPECT_EQ(caption, L"Тавролен");
}

// The window's controls against the shared control table, which the Qt
// window is checked against too: each control's place in its section at
// 96 dpi and its caption, and the creation order of the tab stops (the
// order Tab follows) the table's Tab order.
void CollectInCreationOrder(HWND parent, std::vector<HWND>& out) {
    // Visits each child and then its own children, in sibling order. That is the z-order, which
    // equals the creation order as long as nothing has restacked the windows.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        out.push_back(child);
        CollectInCreationOrder(child, out);
    }
}

// The right edge of a control; of a count, its up and down buttons'.
LONG RightEdge(HWND control) {
    // A count is an edit with a separate up-down control beside it. Its siblings are searched for
    // the up-down whose buddy is this control, and that one's right edge counts; any other control
    // keeps its own. Both must have the same parent to be found.
    RECT r;
    GetWindowRect(control, &r);
    for (HWND sibling = GetWindow(GetParent(control), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        GetClassNameW(sibling, name, 64);
        if (std::wstring_view(name) == UPDOWN_CLASSW &&
            reinterpret_cast<HWND>(SendMessageW(sibling, UDM_GETBUDDY, 0, 0)) == control) {
            GetWindowRect(sibling, &r);
        }
    }
    return r.right;
}

TEST_F(WindowTest, ControlsStandWhereTheFormTableSays) {
    const auto Right = [this](const form::Control& c) { return RightEdge(Control(c.name)); };
    for (const form::Control& c : form::Controls()) {
        if (c.section.empty() || c.kind == form::Kind::Link) {
            continue;  // sections stack, the report fills its panel; the link is sized to the
                       // address
        }
        SCOPED_TRACE(std::string(c.name));
        const RECT section = Rect(c.section);
        const RECT control = Rect(c.name);
        // Both rectangles are in screen coordinates, so their difference is the place within the
        // section wherever the window stands or has scrolled to.
        EXPECT_EQ(control.left - section.left, c.place.x);
        EXPECT_EQ(control.top - section.top, c.place.y);
        EXPECT_EQ(Right(c) - control.left, c.place.width);
        if (c.kind != form::Kind::List) {  // a list's height is its open drop-down's
            EXPECT_EQ(control.bottom - control.top, c.place.height);
        }
        // Only these kinds show a fixed text; the content of fields and lists is input.
        if (c.kind == form::Kind::Label || c.kind == form::Kind::CheckBox ||
            c.kind == form::Kind::Button) {
            wchar_t text[256] = {};
            GetWindowTextW(Control(c.name), text, 256);
            EXPECT_EQ(win::Narrow(text), c.text);
        }
    }
    std::vector<HWND> created;
    CollectInCreationOrder(window_->hwnd(), created);
    std::vector<std::string> tabStops;
    // The outer loop runs over the windows, so the names come out in creation order, and controls
    // outside the tab order drop out. Comparing the full lists also catches a tab stop that is
    // missing or created twice.
    for (HWND w : created) {
        for (std::string_view name : form::TabOrder()) {
            if (Control(name) == w) {
                tabStops.emplace_back(name);
            }
        }
    }
    EXPECT_EQ(tabStops, std::vector<std::string>(form::TabOrder().begin(), form::TabOrder().end()));
}

// At 125, 150 and 200 % every place and the font scale with the DPI.
TEST_F(WindowTest, PlacesAndFontsScaleWithTheMonitorsDpi) {
    // 96 comes last on purpose: after three larger scales the window must return to its exact
    // original places, which would fail if each change were computed from the rounded result of
    // the one before.
    for (const UINT dpi : {120u, 144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        RECT outer;
        GetWindowRect(window_->hwnd(), &outer);
        RECT suggested = outer;
        // Windows sends a suggested rectangle along with WM_DPICHANGED. The message is simulated
        // here, so the test has to supply one; it keeps the corner and scales the size.
        suggested.right = outer.left + win::Scale(900, dpi);
        suggested.bottom = outer.top + win::Scale(640, dpi);
        SendMessageW(window_->hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump();
        const RECT group = Rect("GroupBox1");
        const RECT edit = Rect("Edit_b");
        // The expected numbers are the places at 96 dpi passed through the window's own scaling
        // function. At 144 dpi, which is 150 %, the offset of 200 becomes 300.
        EXPECT_EQ(edit.left - group.left, win::Scale(200, dpi));
        EXPECT_EQ(edit.top - group.top, win::Scale(18, dpi));
        EXPECT_EQ(edit.right - edit.left, win::Scale(102, dpi));
        EXPECT_EQ(Rect("GroupBox6").top - group.top, win::Scale(125, dpi));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Edit_b"), WM_GETFONT, 0, 0)),
                   sizeof(font), &font);
        // A negative lfHeight sets the height of the characters, a positive one that of the whole
        // cell, so the sign is part of the check.
        EXPECT_EQ(font.lfHeight, -win::Scale(11, dpi));
        EXPECT_EQ(std::wstring(font.lfFaceName), L"Tahoma");
    }
}

}  // namespace
}  // namespace tavrolen::test

namespace tavrolen::test {
namespace {

// The README's estimate typed into the window, its report written as the
// headless tool writes one (each line and a line feed, UTF-8) into the file
// that TAVROLEN_WINDOW_REPORT names: scripts/test-windows compares it with
// the tools' output byte for byte. Without the variable it checks the report
// against the core only.
TEST_F(WindowTest, TypedEstimateAsTheToolWritesIt) {
    FormValues values;
    TypedEstimate(values);
    // Typed before the picks, because Enter writes every text field and would overwrite the sizes
    // that a preset filled in.
    Enter(values);
    for (const ListPick& pick : {ListPick{"ComboBox_Brick", 2}, ListPick{"ComboBox_Window", 4},
                                 ListPick{"ComboBox_Door", 3}}) {
        Pick(pick.list, pick.entry);
        ApplyPreset(values, pick);
    }
    Click("ButtonCalc");
    // Fatal, so a report that differs from the core's is not written to the file.
    ASSERT_EQ(window_->ReportBoxLines(), RunCore(values).lines);
    std::string text;
    for (const std::wstring& line : window_->ReportBoxLines()) {
        text += win::Narrow(line) + "\n";
    }
    wchar_t path[1024] = {};
    if (GetEnvironmentVariableW(L"TAVROLEN_WINDOW_REPORT", path, 1024) > 0) {
        // CREATE_ALWAYS empties a file left from an earlier run. WriteFile does not translate line
        // ends, so each line keeps its single line feed.
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
        // Catches a write that failed or stopped short, which would otherwise only show up later
        // in the script's comparison.
        EXPECT_EQ(written, text.size());
    }
}

}  // namespace
}  // namespace tavrolen::test

namespace tavrolen::test {
namespace {

// Printing for real, through GDI and Wine's spooler into the private CUPS
// queue of scripts/cups-test-env: run by scripts/test-windows with
// TAVROLEN_PRINT_TEST=1, which then reads the job and its PDF back. Without
// a default printer the refusal must name it.
TEST_F(WindowTest, PrintsTheReportOnTheDefaultPrinter) {
    wchar_t mode[16] = {};
    GetEnvironmentVariableW(L"TAVROLEN_PRINT_TEST", mode, 16);
    if (std::wstring_view(mode) == L"") {
        GTEST_SKIP() << "scripts/test-windows prints with TAVROLEN_PRINT_TEST set";
    }
    // Only the printer is replaced; errors still go to the recorder, which is how the refusals
    // below are read.
    window_->SetReportPrinter(win::PrintOnDefaultPrinter);
    // The report must be calculated first. Printing an empty one is refused with another message,
    // and the expected texts below would not match.
    Click("ButtonCalc");
    Click("ButtonPrint");
    // The variable also selects the expected outcome: "no-printer" and "refused" each want their
    // own single message, and any other value wants a print without errors.
    if (std::wstring_view(mode) == L"no-printer") {
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(win::Narrow(errors_.front()), "Не найден принтер по умолчанию.");
    } else if (std::wstring_view(mode) == L"refused") {
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(win::Narrow(errors_.front()), "Система печати не приняла задание.");
    } else {
        EXPECT_TRUE(errors_.empty()) << win::Narrow(errors_.front());
    }
}

}  // namespace
}  // namespace tavrolen::test

namespace tavrolen::test {
namespace {

// The site link through the real shell: run by scripts/test-windows with
// TAVROLEN_LINK_TEST set and a stand-in xdg-open first on PATH, which then
// waits for the address the stand-in received (the shell returns before
// the opener runs).
TEST_F(WindowTest, OpensTheSiteLinkThroughTheShell) {
    wchar_t mode[16] = {};
    if (GetEnvironmentVariableW(L"TAVROLEN_LINK_TEST", mode, 16) == 0) {
        GTEST_SKIP() << "scripts/test-windows opens the link with TAVROLEN_LINK_TEST set";
    }
    // Set before the key is pressed, since the recorder would otherwise take the link and the
    // shell would not be called.
    window_->SetLinkOpener(win::ShellOpenLink);
    SetFocus(Control("LabelSite"));
    Press(VK_RETURN);
    // Shows only that the shell accepted the link. The call returns before the opener runs, so the
    // address cannot be checked here.
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace tavrolen::test
