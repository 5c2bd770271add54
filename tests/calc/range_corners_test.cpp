// The ranges of the input check are chosen so that no accepted input can end
// a run in a floating-point error or a rounding failure. This runs every
// combination of the fields a run reads, each at both ends of its range, in
// every mode of the sections, and demands that each run either finishes or
// is refused only for openings that take up the walls.
//
// The counts take their two ends, 0 (the section closed) and 9999; the mesh
// position its ends 0 and 5; the price its ends 0 and 10 000 and its empty
// text is 0 as well.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calc/float_error.h"
#include "calc/form_values.h"
#include "calc/input_check.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

// Discards the lines: only whether the run finishes matters here.
class NullReport final : public Report {
  public:
    void Clear() override {}
    void Append(ReportLine) override {}
    void AppendParts(std::string_view, std::string_view, std::string_view) override {}
};

// Both ends of a field's range, as the text a user would type.
std::vector<std::string> Ends(const FieldRef& field) {
    const ValueRange range = FieldRow(field).range;
    return {FormatNumber(Extended(range.min)), FormatNumber(Extended(range.max))};
}

// One way of filling a part of the form.
using Setter = std::function<void(FormValues&)>;

// Every combination of the ends of `fields`.
std::vector<Setter> Corners(const std::vector<TextField>& fields) {
    std::vector<Setter> out;
    for (std::size_t mask = 0; mask < (std::size_t{1} << fields.size()); ++mask) {
        out.push_back([fields, mask](FormValues& v) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                v.text(fields[i]) = Ends(fields[i])[(mask >> i) & 1];
            }
        });
    }
    return out;
}

// A section that is either measured or given by its total area.
std::vector<Setter> Section(SwitchField useTotal, TextField total,
                            const std::vector<TextField>& dimensions) {
    std::vector<Setter> out;
    for (const Setter& corner : Corners(dimensions)) {
        out.push_back([=](FormValues& v) {
            v.flag(useTotal) = false;
            corner(v);
        });
    }
    for (const Setter& corner : Corners({total})) {
        out.push_back([=](FormValues& v) {
            v.flag(useTotal) = true;
            corner(v);
        });
    }
    return out;
}

// An opening section: closed (count 0), or 9999 openings in each mode.
std::vector<Setter> Openings(CountField count, SwitchField useTotal, TextField total,
                             TextField first, TextField second) {
    std::vector<Setter> out = {[=](FormValues& v) { v.count(count) = "0"; }};
    for (const Setter& section : Section(useTotal, total, {first, second})) {
        out.push_back([=](FormValues& v) {
            v.count(count) = "9999";
            section(v);
        });
    }
    return out;
}

std::vector<Setter> BlockCorners() {
    std::vector<Setter> out;
    for (const Setter& sizes :
         Corners({TextField::BlockLength, TextField::BlockWidth, TextField::BlockHeight,
                  TextField::BlockWeight, TextField::BlockPrice, TextField::WallThicknessBlocks,
                  TextField::JointThickness})) {
        for (const std::int32_t mesh : {0, 5}) {
            out.push_back([=](FormValues& v) {
                sizes(v);
                v.meshIntervalIndex = mesh;
            });
        }
    }
    return out;
}

// Every field's text, for a failure message.
std::string Describe(const FormValues& v) {
    std::string out;
    for (const InputField& row : InputFields()) {
        out += std::string(row.key) + "=";
        if (const auto* f = std::get_if<TextField>(&row.field)) {
            out += v.text(*f);
        } else if (const auto* f = std::get_if<CountField>(&row.field)) {
            out += v.count(*f);
        } else if (const auto* f = std::get_if<SwitchField>(&row.field)) {
            out += v.flag(*f) ? "true" : "false";
        } else {
            out += std::to_string(v.meshIntervalIndex);
        }
        out += " ";
    }
    return out;
}

TEST(RangeCorners, NoAcceptedInputEndsInAnError) {
    const std::vector<Setter> walls =
        Section(SwitchField::UseTotalWallArea, TextField::TotalWallArea,
                {TextField::BuildingLength, TextField::BuildingWidth, TextField::WallHeight});
    const std::vector<Setter> gables =
        Openings(CountField::GableCount, SwitchField::UseGableTotalArea, TextField::GableTotalArea,
                 TextField::GableWidth, TextField::GableHeight);
    const std::vector<Setter> windows =
        Openings(CountField::WindowCount, SwitchField::UseWindowTotalArea,
                 TextField::WindowTotalArea, TextField::WindowHeight, TextField::WindowWidth);
    const std::vector<Setter> doors =
        Openings(CountField::DoorCount, SwitchField::UseDoorTotalArea, TextField::DoorTotalArea,
                 TextField::DoorHeight, TextField::DoorWidth);
    const std::vector<Setter> blocks = BlockCorners();

    std::int64_t finished = 0, openingsRefused = 0;
    NullReport report;
    for (const Setter& wall : walls) {
        for (const Setter& gable : gables) {
            for (const Setter& window : windows) {
                for (const Setter& door : doors) {
                    for (const Setter& block : blocks) {
                        FormValues values;
                        for (const Setter* set : {&wall, &gable, &window, &door, &block}) {
                            (*set)(values);
                        }
                        FormValueSource source(values);
                        try {
                            CalcRun(source, report, InputCheck::On);
                            ++finished;
                        } catch (const InputRefused& refused) {
                            // Only the openings may be refused: every field is in range.
                            const FieldRef field = refused.refusal().field;
                            ASSERT_TRUE(field == FieldRef(CountField::WindowCount) ||
                                        field == FieldRef(TextField::WindowTotalArea) ||
                                        field == FieldRef(CountField::DoorCount) ||
                                        field == FieldRef(TextField::DoorTotalArea))
                                << refused.what();
                            ++openingsRefused;
                        } catch (const FloatError& error) {
                            FAIL() << error.what() << " for " << Describe(values);
                        }
                    }
                }
            }
        }
    }
    // Both outcomes occur, so the loops did reach the run.
    EXPECT_GT(finished, 0);
    EXPECT_GT(openingsRefused, 0);
    std::printf("%lld runs finished, %lld refused for the openings\n",
                static_cast<long long>(finished), static_cast<long long>(openingsRefused));
}

}  // namespace
}  // namespace tavrolen
