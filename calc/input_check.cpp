#include "calc/input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/message_text.h"
#include "calc/numbers.h"
#include "calc/quoted_text.h"
#include "calc/section_fields.h"

namespace tavrolen {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// What the field accepts; `unitSpace` goes between the upper bound and the
// unit.
std::string AllowedText(const InputField& row, std::string_view unitSpace) {
    const std::string bounds = "от " + DecimalCommaText(Extended(row.range.min)) + " до " +
                               DecimalCommaText(Extended(row.range.max));
    switch (row.kind) {
        case FieldKind::Count:
            return "целое число " + bounds;
        case FieldKind::ListPosition:
            return "номер в списке " + bounds;
        default:
            return "число " + bounds + std::string(unitSpace) + std::string(row.unit);
    }
}

// "<name>: <problem>. Введите <allowed>, например <example>."
std::string Message(const InputField& row, std::string_view problem) {
    const std::string space(kNoBreakSpace);
    std::string text = std::string(row.name) + ": " + std::string(problem) + ". Введите " +
                       AllowedText(row, space) + ", например " + std::string(row.example) + ".";
    if (row.emptyIsZero) {
        text += " Пустое поле" + space + "— 0.";
    }
    return text;
}

// "«<typed>» — <what>", the dash kept with the quote.
std::string Problem(std::string_view typed, std::string_view what) {
    return QuotedText(typed) + std::string(kNoBreakSpace) + "— " + std::string(what);
}

// The value of a text that is a number through and through: ParseDecimalText
// reads all of it but white space. "+INF" and "-NAN" are read, but are no
// amount of anything; digits too large for a double ("1e400", 400 digits)
// read as an infinity and are a number all the same, only out of every
// range, and digits too small for one ("1e-400") read as the 0 they round to.
std::optional<double> DecimalValue(std::string_view text) {
    std::size_t length = 0;
    const double value = ParseDecimalText(text, length);
    if (length == 0 || !Trimmed(text.substr(length)).empty() || std::isnan(value)) {
        return std::nullopt;
    }
    if (std::isinf(value) && text.substr(0, length).find_first_of("0123456789") == text.npos) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> CheckRange(const InputField& row, double value, std::string_view typed) {
    if (value < row.range.min) {
        return Message(row, Problem(typed, "меньше допустимого"));
    }
    if (value > row.range.max) {
        return Message(row, Problem(typed, "больше допустимого"));
    }
    return std::nullopt;
}

// A count or the mesh position: a whole number in digits, as ParseCountText
// reads it (and so the windows). Any other number is refused with what is
// wrong with it: out of range (digits beyond 32 bits and "1e400" too), not
// whole ("1,5"), or whole but not in digits ("2,0", "1e3"), which the windows
// would read as 0.
std::optional<std::string> CheckWholeNumberText(const InputField& row, std::string_view text) {
    const std::string_view typed = Trimmed(text);
    if (typed.empty()) {
        return Message(row, "поле пустое");
    }
    if (const std::optional<std::int32_t> whole = ParseCountText(text)) {
        return CheckRange(row, *whole, typed);
    }
    const std::optional<double> value = DecimalValue(text);
    if (!value || *value != std::trunc(*value)) {
        return Message(row, Problem(typed, "не целое число"));
    }
    if (std::optional<std::string> outOfRange = CheckRange(row, *value, typed)) {
        return outOfRange;
    }
    // Within the range, and so within 32 bits.
    const auto digits = std::to_string(static_cast<std::int32_t>(*value));
    return Message(row, Problem(typed, "целое число пишется одними цифрами: " + digits));
}

std::optional<std::string> CheckDecimalText(const InputField& row, std::string_view text) {
    const std::string_view typed = Trimmed(text);
    if (typed.empty()) {
        return row.emptyIsZero ? std::nullopt : std::optional(Message(row, "поле пустое"));
    }
    const std::optional<double> value = DecimalValue(text);
    if (!value) {
        return Message(row, Problem(typed, "не число"));
    }
    return CheckRange(row, *value, typed);
}

// Collects the first refusal in Tab order.
class FieldChecker {
  public:
    explicit FieldChecker(CalcInputSource& source) : source_(source) {}

    bool Refused() const { return refusal_.has_value(); }
    std::optional<InputRefusal> Take() { return std::move(refusal_); }

    void Text(TextField field) {
        if (!Refused()) {
            Record(field, CheckFieldText(FieldRow(field), source_.ReadText(field)));
        }
    }
    // Checks a section's count; returns whether the count opens the section.
    bool Count(CountField field) {
        if (Refused()) {
            return false;
        }
        const std::string text = source_.ReadCountText(field);
        Record(field, CheckFieldText(FieldRow(field), text));
        return !Refused() && OpensSection(ParseCountText(text).value_or(0));
    }
    void MeshPosition() {
        if (!Refused()) {
            Record(MeshIndexField{},
                   CheckFieldText(FieldRow(MeshIndexField{}), source_.ReadMeshIntervalText()));
        }
    }
    // The dimensions, or the total area when its check box is set.
    void Dimensions(const SectionFields& section) {
        if (Refused()) {
            return;
        }
        if (source_.ReadSwitch(section.useTotalArea)) {
            Text(section.totalArea);
            return;
        }
        for (const TextField field : section.dimensions) {
            Text(field);
        }
    }

  private:
    void Record(FieldRef field, std::optional<std::string> message) {
        if (message) {
            refusal_ = InputRefusal{field, std::move(*message)};
        }
    }

    CalcInputSource& source_;
    std::optional<InputRefusal> refusal_;
};

}  // namespace

std::string AllowedValues(const InputField& row) {
    return AllowedText(row, " ");
}

std::optional<std::string> CheckFieldText(const InputField& row, std::string_view text) {
    switch (row.kind) {
        case FieldKind::Switch:
            return std::nullopt;
        case FieldKind::Count:
        case FieldKind::ListPosition:
            return CheckWholeNumberText(row, text);
        default:
            return CheckDecimalText(row, text);
    }
}

std::optional<InputRefusal> CheckInputFields(CalcInputSource& source) {
    FieldChecker check(source);
    const auto& [walls, gables, windows, doors] = kSectionFields;
    // Walls: the building's sides and height, or the total area.
    check.Dimensions(walls);
    // The block, the wall thickness, the joint and the mesh.
    for (const TextField field :
         {TextField::BlockLength, TextField::BlockWidth, TextField::BlockHeight,
          TextField::BlockWeight, TextField::BlockPrice, TextField::WallThicknessBlocks,
          TextField::JointThickness}) {
        check.Text(field);
    }
    check.MeshPosition();
    // Gables, windows and doors: the count, then what an open section reads.
    for (const SectionFields& section : {gables, windows, doors}) {
        if (check.Count(*section.count)) {
            check.Dimensions(section);
        }
    }
    return check.Take();
}

bool IsTextUsed(CalcInputSource& source, TextField field) {
    for (const SectionFields& section : kSectionFields) {
        const bool isTotal = field == section.totalArea;
        if (!isTotal && std::find(section.dimensions.begin(), section.dimensions.end(), field) ==
                            section.dimensions.end()) {
            continue;
        }
        if (section.count &&
            !OpensSection(ParseCountText(source.ReadCountText(*section.count)).value_or(0))) {
            return false;
        }
        return source.ReadSwitch(section.useTotalArea) == isTotal;
    }
    return true;  // the block, the wall thickness and the joint
}

}  // namespace tavrolen
