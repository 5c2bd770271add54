#include "form/section_modes.h"

#include <algorithm>
#include <array>

namespace tavrolen::form {

namespace {

constexpr std::array<std::string_view, 0> kNone{};
constexpr std::array<std::string_view, 3> kWallDimensions = {"Edit_b", "Edit_a", "Edit_h"};
constexpr std::array<std::string_view, 3> kGablesOpened = {"Edit_FrontWidth", "Edit_FrontLong",
                                                           "CheckBox_FrontS"};
constexpr std::array<std::string_view, 3> kGableDimensions = {"CSpinEdit_FrontCount",
                                                              "Edit_FrontWidth", "Edit_FrontLong"};
constexpr std::array<std::string_view, 4> kWindowsOpened = {"ComboBox_Window", "Edit_WindowHeight",
                                                            "Edit_WindowWidth", "CheckBox_WindowS"};
constexpr std::array<std::string_view, 4> kWindowDimensions = {
    "CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"};
constexpr std::array<std::string_view, 4> kDoorsOpened = {"ComboBox_Door", "Edit_DoorHeight",
                                                          "Edit_DoorWidth", "CheckBox_DoorS"};
constexpr std::array<std::string_view, 4> kDoorDimensions = {"CSpinEdit_DoorCount", "ComboBox_Door",
                                                             "Edit_DoorHeight", "Edit_DoorWidth"};

constexpr std::array<SectionRule, 4> kRules = {{
    {"GroupBox1", "", "CheckBox_S", "Edit_S", kNone, kWallDimensions, 0},
    {"GroupBox_Front", "CSpinEdit_FrontCount", "CheckBox_FrontS", "Edit_FrontS", kGablesOpened,
     kGableDimensions, kGablesOpenHeight},
    {"GroupBox_Window", "CSpinEdit_WindowCount", "CheckBox_WindowS", "Edit_WindowS", kWindowsOpened,
     kWindowDimensions, kOpeningOpenHeight},
    {"GroupBox_Door", "CSpinEdit_DoorCount", "CheckBox_DoorS", "Edit_DoorS", kDoorsOpened,
     kDoorDimensions, kOpeningOpenHeight},
}};

// The enabled states of one section's controls, as a window would hold them.
class SectionControls {
  public:
    // Every control starts enabled, as the form definition has it.
    void Apply(const SectionMove& move) {
        for (const EnabledWrite& write : move.Writes()) {
            Set(write.control, write.enabled);
        }
    }

    bool Enabled(std::string_view control) const {
        const auto* end = states_.begin() + size_;
        const auto* it = std::find_if(states_.begin(), end,
                                      [control](const State& s) { return s.control == control; });
        return it == end || it->enabled;
    }

  private:
    struct State {
        std::string_view control;
        bool enabled;
    };

    void Set(std::string_view control, bool enabled) {
        auto* end = states_.begin() + size_;
        auto* it = std::find_if(states_.begin(), end,
                                [control](const State& s) { return s.control == control; });
        if (it == end) {
            *it = {control, enabled};
            ++size_;
        } else {
            it->enabled = enabled;
        }
    }

    // A section has at most a count, a list, two dimensions, a box and a total area.
    std::array<State, 8> states_{};
    std::size_t size_ = 0;
};

}  // namespace

std::span<const SectionRule> SectionRules() {
    return kRules;
}

const SectionRule* DrivenBy(std::string_view control) {
    for (const SectionRule& rule : kRules) {
        if ((!rule.count.empty() && rule.count == control) || rule.totalAreaBox == control) {
            return &rule;
        }
    }
    return nullptr;
}

SectionMove CountMove(const SectionRule& rule, std::int32_t count) {
    const bool open = count != 0;
    SectionMove move;
    move.height = open ? rule.openHeight : kClosedSectionHeight;
    for (std::string_view control : rule.openedByCount) {
        move.writes[move.writeCount++] = {control, open};
    }
    return move;
}

SectionMove TotalAreaMove(const SectionRule& rule, bool checked) {
    SectionMove move;
    move.writes[move.writeCount++] = {rule.totalArea, checked};
    for (std::string_view control : rule.dimensions) {
        move.writes[move.writeCount++] = {control, !checked};
    }
    return move;
}

bool EnabledInState(const SectionRule& rule, std::string_view control, std::int32_t count,
                    bool checked) {
    // The moves along the way a user takes to the state: the window's start
    // (modes first, then the counts), then the count opened, then the box
    // checked, and last a count that reads 0 again.
    SectionControls controls;
    const bool hasCount = !rule.count.empty();
    controls.Apply(TotalAreaMove(rule, false));
    if (hasCount) {
        controls.Apply(CountMove(rule, 0));
        if (count != 0 || checked) {
            controls.Apply(CountMove(rule, count != 0 ? count : 1));
        }
    }
    if (checked) {
        controls.Apply(TotalAreaMove(rule, true));
        if (hasCount && count == 0) {
            controls.Apply(CountMove(rule, 0));
        }
    }
    return controls.Enabled(control);
}

int HeightInState(const SectionRule& rule, std::int32_t count) {
    if (rule.count.empty()) {
        return 0;
    }
    return CountMove(rule, count).height;
}

}  // namespace tavrolen::form
