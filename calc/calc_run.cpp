#include "calc/calc_run.h"

#include "calc/block_quantities.h"
#include "calc/courses_and_load.h"
#include "calc/envelope.h"
#include "calc/float_environment.h"
#include "calc/input_check.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

// The block, wall-thickness, joint and mesh inputs, in the order the window
// lists them.
void ReadBlockInputs(CalcInputSource& source, CalcInputs& in) {
    in.WallThicknessBlocks = ReadNumber(source, TextField::WallThicknessBlocks);
    in.JointThickness = ReadNumber(source, TextField::JointThickness);
    in.BlockLength = ReadNumber(source, TextField::BlockLength);
    in.BlockWidth = ReadNumber(source, TextField::BlockWidth);
    in.BlockHeight = ReadNumber(source, TextField::BlockHeight);
    in.BlockWeight = ReadNumber(source, TextField::BlockWeight);
    in.BlockPrice = ReadNumber(source, TextField::BlockPrice);
    in.MeshIntervalIndex = source.ReadMeshIntervalIndex();
}

// A checked run's view of the form: the texts the run computes with but then
// throws away read as "0". The check has not looked at them, and whatever
// they hold (an infinity in a closed section) must not end the run; for every
// finite text the report is the same.
class UsedTextsOnly final : public CalcInputSource {
  public:
    explicit UsedTextsOnly(CalcInputSource& inner) : inner_(inner) {}
    std::string ReadText(TextField field) override {
        return IsTextUsed(inner_, field) ? inner_.ReadText(field) : std::string(1, '0');
    }
    std::int32_t ReadCount(CountField field) override { return inner_.ReadCount(field); }
    std::string ReadCountText(CountField field) override { return inner_.ReadCountText(field); }
    bool ReadSwitch(SwitchField field) override { return inner_.ReadSwitch(field); }
    std::int32_t ReadMeshIntervalIndex() override { return inner_.ReadMeshIntervalIndex(); }
    std::string ReadMeshIntervalText() override { return inner_.ReadMeshIntervalText(); }

  private:
    CalcInputSource& inner_;
};

// The walls and gables before the openings are taken away, for a message.
double WallsArea(const Envelope& envelope, const CalcInputs& in) {
    return in.UseTotalWallArea
               ? in.TotalWallArea
               : Store(Extended(envelope.Perimeter) * envelope.WallHeight + envelope.GablesArea);
}

}  // namespace

double ReadNumber(CalcInputSource& source, TextField field) {
    return ParseDecimalText(source.ReadText(field));
}

CalcInputs CalcRun(CalcInputSource& given, Report& report, InputCheck check) {
    // The input check computes too (a text read as a number below the
    // smallest normal double raises the denormal flag when it is compared),
    // so the run's own environment starts before it.
    const FloatEnvironmentScope environment;
    UsedTextsOnly usedTexts(given);
    CalcInputSource& source = check == InputCheck::On ? usedTexts : given;
    if (check == InputCheck::On) {
        if (std::optional<InputRefusal> refusal = CheckInputFields(given)) {
            throw InputRefused(std::move(*refusal));
        }
    }
    CalcInputs inputs;
    const Envelope envelope = RunEnvelope(source, report, inputs);
    if (check == InputCheck::On && !(envelope.NetWallArea > 0)) {
        throw InputRefused(NetWallAreaRefusal(inputs, WallsArea(envelope, inputs),
                                              envelope.WindowsArea, envelope.DoorsArea));
    }

    // Every figure of the blocks, mortar, courses, mesh and foundation load
    // comes before the first of their lines, so a failing division leaves the
    // report as the envelope left it.
    ReadBlockInputs(source, inputs);
    const MasonrySizes sizes = ToMasonrySizes(inputs);
    const BlockQuantities quantities = ComputeBlockQuantities(inputs, sizes, envelope.NetWallArea);
    const CoursesAndLoad courses =
        ComputeCoursesAndLoad(sizes, envelope, quantities.TotalWeight, inputs.MeshIntervalIndex);

    AppendBlockQuantityLines(report, sizes, quantities);
    AppendCoursesAndLoadLines(report, courses);
    return inputs;
}

}  // namespace tavrolen
