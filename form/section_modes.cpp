#include "form/section_modes.h"

#include <algorithm>
#include <array>

#include "calc/section_fields.h"
#include "form/field_controls.h"

namespace tavrolen::form {

namespace {

// What the form adds to a section of the field table: its group, its preset
// list ("" for none) and its height when open.
struct SectionFrame {
    std::string_view group;
    std::string_view list;
    int openHeight;
};

// Walls, gables, windows, doors, as kSectionFields.
constexpr std::array<SectionFrame, kSectionFields.size()> kFrames = {{
    {"GroupBox1", "", 0},
    {"GroupBox_Front", "", kGablesOpenHeight},
    {"GroupBox_Window", "ComboBox_Window", kOpeningOpenHeight},
    {"GroupBox_Door", "ComboBox_Door", kOpeningOpenHeight},
}};

// The rules with their control names, made once from the field table: the
// rules' spans point into this object, so it is neither copied nor moved.
class RuleTable {
  public:
    RuleTable() {
        for (std::size_t i = 0; i < kSectionFields.size(); ++i) {
            const SectionFields& fields = kSectionFields[i];
            const SectionFrame& frame = kFrames[i];
            Names& opened = opened_[i];
            Names& dimensions = dimensions_[i];
            const std::string_view count = fields.count ? FieldControlName(*fields.count) : "";
            if (!count.empty()) {
                dimensions.Add(count);
            }
            if (!frame.list.empty()) {
                opened.Add(frame.list);
                dimensions.Add(frame.list);
            }
            for (const TextField field : fields.dimensions) {
                opened.Add(FieldControlName(field));
                dimensions.Add(FieldControlName(field));
            }
            const std::string_view box = FieldControlName(fields.useTotalArea);
            if (!count.empty()) {
                opened.Add(box);  // the walls have no count to open them
            }
            rules_[i] = {frame.group,
                         count,
                         box,
                         FieldControlName(fields.totalArea),
                         opened.Span(),
                         dimensions.Span(),
                         frame.openHeight};
        }
    }
    RuleTable(const RuleTable&) = delete;
    RuleTable& operator=(const RuleTable&) = delete;

    std::span<const SectionRule> Rules() const { return rules_; }

  private:
    // A count, a list, three dimensions at most.
    struct Names {
        std::array<std::string_view, 5> names{};
        std::size_t size = 0;

        void Add(std::string_view name) { names[size++] = name; }
        std::span<const std::string_view> Span() const { return {names.data(), size}; }
    };

    std::array<Names, kSectionFields.size()> opened_{};
    std::array<Names, kSectionFields.size()> dimensions_{};
    std::array<SectionRule, kSectionFields.size()> rules_{};
};

const RuleTable& Table() {
    static const RuleTable table;
    return table;
}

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
    return Table().Rules();
}

const SectionRule* DrivenBy(std::string_view control) {
    for (const SectionRule& rule : SectionRules()) {
        if ((!rule.count.empty() && rule.count == control) || rule.totalAreaBox == control) {
            return &rule;
        }
    }
    return nullptr;
}

SectionMove CountMove(const SectionRule& rule, std::int32_t count) {
    const bool open = OpensSection(count);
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
        if (OpensSection(count) || checked) {
            controls.Apply(CountMove(rule, OpensSection(count) ? count : 1));
        }
    }
    if (checked) {
        controls.Apply(TotalAreaMove(rule, true));
        if (hasCount && !OpensSection(count)) {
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
