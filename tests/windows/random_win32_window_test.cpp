// Random user events on the real Win32 window with fixed seeds: texts typed
// (junk, Cyrillic, numbers at and beyond the ranges), entries picked, boxes
// clicked, counts stepped and "Расчитать" pressed. The window must never
// crash, and after every calculation its report (or its refusal) must be the
// core's for the values the controls hold. A failure names its seed and
// event.

#include <windows.h>

#include <random>
#include <string>
#include <vector>

#include "calc/input_fields.h"
#include "tests/windows/window_fixture.h"
#include "win/controls.h"
#include "win/utf.h"

namespace tavrolen::test {
namespace {

// Drives the window with 1000 random events for each seed and checks it against the core after
// each calculation. The texts come from two fixed tables, and Held() reads the controls back into
// the core's own input type, so the expected result rests on what the window holds and not on what
// the test meant to type. Every event runs under a trace with its seed and number, which is enough
// to repeat a failure.
const char* const kTexts[] = {"0",     "1",    "2,5",  "12.5",    "1e3",  " 7 ",  "abc",   "три",
                              "",      "-1",   "1000", "1000,01", "0,01", "9999", "10000", "1 200",
                              "2.5 м", "0x10", "nan",  "inf",     "50",   "51",   "100",   "3.6"};
const char* const kCounts[] = {"0", "1", "2", "5", "9999", "12000", "-3", "abc", "", "1,5"};

// The values the window's controls hold, read with plain messages.
FormValues Held(const win::FormWindow& window) {
    FormValues values;
    for (std::size_t i = 0; i < kTextFieldCount; ++i) {
        // The loops count on the enumerators running from 0 without gaps.
        const auto f = static_cast<TextField>(i);
        const HWND control = window.FieldControl(f);
        // These two text fields are drop-down lists in the window, so their value is the text of
        // the chosen entry.
        values.text(f) = f == TextField::WallThicknessBlocks || f == TextField::JointThickness
                             ? win::Narrow(win::ListEntry(control, win::ListIndex(control)))
                             : win::Narrow(win::TextOf(control));
    }
    for (std::size_t i = 0; i < kCountFieldCount; ++i) {
        const auto f = static_cast<CountField>(i);
        // Passed on as text, not as a number, so that the core gets to judge junk such as "abc" or
        // "1,5" itself.
        values.count(f) = win::Narrow(win::TextOf(window.FieldControl(f)));
    }
    for (std::size_t i = 0; i < kSwitchFieldCount; ++i) {
        const auto f = static_cast<SwitchField>(i);
        values.flag(f) = win::IsChecked(window.FieldControl(f));
    }
    // The mesh interval goes to the core as the position in the list, not as the entry's text.
    values.meshIntervalIndex = win::ListIndex(window.FieldControl(MeshIndexField{}));
    return values;
}

class RandomWindowTest : public WindowTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomWindowTest, ReportAlwaysEqualsTheCores) {
    std::mt19937 random(GetParam());
    // The standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder repeats the same events with every library. n must not be 0.
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<std::string_view> edits, lists, boxes, counts;
    for (const char* name :
         {"Edit_b", "Edit_a", "Edit_h", "Edit_S", "Edit_BrickLong", "Edit_BrickWidth",
          "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice", "Edit_FrontWidth",
          "Edit_FrontLong", "Edit_FrontS", "Edit_WindowWidth", "Edit_WindowHeight", "Edit_WindowS",
          "Edit_DoorWidth", "Edit_DoorHeight", "Edit_DoorS"}) {
        edits.emplace_back(name);
    }
    for (const char* name :
         {"ComboBox_Brick", "ComboBox_WallThickness", "ComboBox_SolutionThickness",
          "ComboBox_Masonrymesh", "ComboBox_Window", "ComboBox_Door"}) {
        lists.emplace_back(name);
    }
    for (const char* name :
         {"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS", "CheckBox_DoorS"}) {
        boxes.emplace_back(name);
    }
    for (const char* name :
         {"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"}) {
        counts.emplace_back(name);
    }

    constexpr int kEvents = 1000;
    for (int event = 0; event < kEvents; ++event) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", event " + std::to_string(event));
        // Six numbers stand for one kind of event each and the seventh for a calculation, so about
        // 143 of the 1000 events press the button.
        switch (pick(7)) {
            case 0: {
                const HWND edit = Control(edits[pick(edits.size())]);
                // Setting the text by message would work on a disabled field too, which a user
                // could not type into.
                if (IsWindowEnabled(edit)) {
                    win::SetTextOf(edit, win::Widen(kTexts[pick(std::size(kTexts))]));
                }
                break;
            }
            case 1: {
                const std::string_view list = lists[pick(lists.size())];
                if (IsWindowEnabled(Control(list))) {
                    Pick(list, static_cast<int>(pick(win::ListCount(Control(list)))));
                }
                break;
            }
            case 2:
                Click(boxes[pick(boxes.size())]);  // a disabled box ignores it
                break;
            case 3: {
                const HWND count = Control(counts[pick(counts.size())]);
                if (IsWindowEnabled(count)) {
                    win::SetTextOf(count, win::Widen(kCounts[pick(std::size(kCounts))]));
                }
                break;
            }
            case 4: {
                const HWND count = Control(counts[pick(counts.size())]);
                if (IsWindowEnabled(count)) {
                    // The key goes to the control with the focus.
                    SetFocus(count);
                    Press(pick(2) == 0 ? VK_UP : VK_DOWN);
                }
                break;
            }
            case 5:
                Press(VK_TAB, pick(2) == 0);
                break;
            default: {
                // Drops messages from earlier events, so that what is left comes from this click.
                errors_.clear();
                Click("ButtonCalc");
                // Read after the click, from the same controls that the report is about.
                const CoreResult core = RunCore(Held(*window_));
                // ASSERT ends the run at the first difference; later events would only blur the
                // cause.
                ASSERT_EQ(window_->ReportBoxLines(), core.lines);
                // Both must refuse or both must calculate. This also makes sure that there is a
                // message to read below.
                ASSERT_EQ(errors_.empty(), core.error.empty());
                if (!core.error.empty()) {
                    ASSERT_EQ(win::Narrow(errors_.front()), win::Narrow(core.error));
                }
                break;
            }
        }
        // Lets posted messages take effect before the next event looks at which controls are
        // enabled.
        Pump();
    }
}

// Each seed is a test of its own, so one that fails does not stop the others.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWindowTest, ::testing::Values(1u, 20u, 300u));

}  // namespace
}  // namespace tavrolen::test
