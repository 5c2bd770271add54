#include "calc/calc_run.h"

#include "calc/float_environment.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

// Millimetres to metres: a multiplication by the double nearest 0.001, not a
// division by 1000, so that the figures match the designed results.
constexpr double kMetresPerMillimetre = 0.001;
constexpr double kMortarDensity = 1900;  // kg per cubic metre

// Labels end with ": ", units begin with a space.
constexpr std::string_view kSquareMetres = " м2";
constexpr std::string_view kPieces = " шт";

// The figures of the envelope handed on to the quantities and courses.
struct Envelope {
    double perimeter;
    double wallHeight;  // the working height: 0 when the total area is given
    double netWallArea;
    bool useTotalWallArea;
};

double ReadNumber(CalcInputSource& source, TextField field) {
    return ParseDecimalText(source.ReadText(field));
}

void AppendRounded(Report& report, std::string_view label, double value, int places,
                   std::string_view unit) {
    AppendReportLine(report, label, RoundToPlaces(value, places), unit);
}

// One opening section (gables, windows or doors): its total area, appending
// its lines when the count is positive.
struct OpeningSection {
    CountField count;
    TextField first;   // the first dimension read and multiplied
    TextField second;  // the second one
    TextField total;
    SwitchField useTotal;
    double firstFactor;  // 0.5 for a triangular gable, 1 for a rectangle
    std::string_view countLabel;
    std::string_view areaLabel;
    std::string_view totalLabel;
};

double RunOpeningSection(const OpeningSection& section, CalcInputSource& source, Report& report,
                         std::int32_t& count, double& first, double& second, double& total,
                         bool& useTotal) {
    count = source.ReadCount(section.count);
    first = ReadNumber(source, section.first);
    second = ReadNumber(source, section.second);
    total = ReadNumber(source, section.total);

    const double area = Store(Extended(section.firstFactor) * first * second);
    double sectionArea = Store(Extended(area) * count);
    if (count > 0) {
        useTotal = source.ReadSwitch(section.useTotal);
        if (useTotal) {
            sectionArea = total;
        } else {
            AppendReportLine(report, section.countLabel, count, kPieces);
            AppendRounded(report, section.areaLabel, area, 2, kSquareMetres);
        }
        AppendRounded(report, section.totalLabel, sectionArea, 2, kSquareMetres);
        AppendReportLine(report);
    }
    return sectionArea;
}

// The outer perimeter, the walls, gables, windows and doors, and the net area
// of masonry. The report is emptied only once the wall figures are computed,
// so an error before that leaves the previous report as it was.
Envelope RunEnvelope(CalcInputSource& source, Report& report, CalcInputs& in) {
    in.BuildingLength = ReadNumber(source, TextField::BuildingLength);
    in.BuildingWidth = ReadNumber(source, TextField::BuildingWidth);
    in.WallHeight = ReadNumber(source, TextField::WallHeight);
    in.TotalWallArea = ReadNumber(source, TextField::TotalWallArea);

    double perimeter = Store((Extended(in.BuildingWidth) + in.BuildingLength) * 2);
    double wallArea = Store(Extended(perimeter) * in.WallHeight);
    double wallHeight = in.WallHeight;

    in.UseTotalWallArea = source.ReadSwitch(SwitchField::UseTotalWallArea);
    if (in.UseTotalWallArea) {
        wallArea = 0;
        perimeter = 0;
        wallHeight = 0;
    }

    report.Clear();
    AppendRounded(report, "Периметр ограждающих конструкций: ", perimeter, 2, " м");
    AppendRounded(report, "Площадь стен: ", wallArea, 2, kSquareMetres);
    AppendReportLine(report);

    static constexpr OpeningSection kGables{.count = CountField::GableCount,
                                            .first = TextField::GableWidth,
                                            .second = TextField::GableHeight,
                                            .total = TextField::GableTotalArea,
                                            .useTotal = SwitchField::UseGableTotalArea,
                                            .firstFactor = 0.5,
                                            .countLabel = "Фронтоны: ",
                                            .areaLabel = "Площадь фронтона: ",
                                            .totalLabel = "Общая площадь фронтонов: "};
    static constexpr OpeningSection kWindows{.count = CountField::WindowCount,
                                             .first = TextField::WindowHeight,
                                             .second = TextField::WindowWidth,
                                             .total = TextField::WindowTotalArea,
                                             .useTotal = SwitchField::UseWindowTotalArea,
                                             .firstFactor = 1,
                                             .countLabel = "Окна: ",
                                             .areaLabel = "Площадь окна: ",
                                             .totalLabel = "Общая площадь окон: "};
    static constexpr OpeningSection kDoors{.count = CountField::DoorCount,
                                           .first = TextField::DoorHeight,
                                           .second = TextField::DoorWidth,
                                           .total = TextField::DoorTotalArea,
                                           .useTotal = SwitchField::UseDoorTotalArea,
                                           .firstFactor = 1,
                                           .countLabel = "Двери: ",
                                           .areaLabel = "Площадь двери: ",
                                           .totalLabel = "Общая площадь дверей: "};

    const double gablesArea =
        RunOpeningSection(kGables, source, report, in.GableCount, in.GableWidth, in.GableHeight,
                          in.GableTotalArea, in.UseGableTotalArea);
    const double windowsArea =
        RunOpeningSection(kWindows, source, report, in.WindowCount, in.WindowHeight, in.WindowWidth,
                          in.WindowTotalArea, in.UseWindowTotalArea);
    const double doorsArea = RunOpeningSection(kDoors, source, report, in.DoorCount, in.DoorHeight,
                                               in.DoorWidth, in.DoorTotalArea, in.UseDoorTotalArea);

    // Without a total area the wall product is formed again in extended
    // precision rather than taken from the stored wall area.
    const double netWallArea =
        in.UseTotalWallArea
            ? Store(Extended(in.TotalWallArea) - windowsArea - doorsArea)
            : Store(Extended(perimeter) * wallHeight + gablesArea - windowsArea - doorsArea);
    AppendRounded(report, "Общая площадь стен: ", netWallArea, 2, kSquareMetres);
    AppendReportLine(report);

    return {perimeter, wallHeight, netWallArea, in.UseTotalWallArea};
}

// Blocks, mortar, courses, mesh and the foundation load: all computed before
// the first of their lines is appended, so a failing division leaves the
// report as the envelope left it.
void RunQuantities(CalcInputSource& source, Report& report, CalcInputs& in, const Envelope& env) {
    in.WallThicknessBlocks = ReadNumber(source, TextField::WallThicknessBlocks);
    in.JointThickness = ReadNumber(source, TextField::JointThickness);
    in.BlockLength = ReadNumber(source, TextField::BlockLength);
    in.BlockWidth = ReadNumber(source, TextField::BlockWidth);
    in.BlockHeight = ReadNumber(source, TextField::BlockHeight);
    in.BlockWeight = ReadNumber(source, TextField::BlockWeight);
    in.BlockPrice = ReadNumber(source, TextField::BlockPrice);
    in.MeshIntervalIndex = source.ReadMeshIntervalIndex();

    const double t = in.WallThicknessBlocks;
    const double l = Store(Extended(in.BlockLength) * kMetresPerMillimetre);
    const double w = Store(Extended(in.BlockWidth) * kMetresPerMillimetre);
    const double h = Store(Extended(in.BlockHeight) * kMetresPerMillimetre);
    const double j = Store(Extended(in.JointThickness) * kMetresPerMillimetre);

    // Mortar per block: a bed and a head joint, plus the share of the joint
    // between the 2T layers of the wall. Here and below, operands that can
    // both fail are computed in statements of their own, in the written
    // order, so that the first error in that order is the one reported.
    const Extended bedJoint = Extended(l) * j * w;
    const Extended bedAndHeadJoints = bedJoint + Extended(h) * j * w;
    const Extended layers = Extended(2) * t - 1;
    const Extended layerShare = layers / (Extended(2) * t);
    const Extended layerJoint = layerShare * (Extended(l) * j * h);
    const double mortarPerBlock = Store(bedAndHeadJoints + layerJoint);

    const double faceArea = Store(Extended(l) * h);
    const Extended bedJointArea = Extended(l) * j;
    const double jointArea = Store(bedJointArea + Extended(h) * j);
    const double blockCount = Store(
        RoundToPlaces(Extended(env.netWallArea) / (Extended(faceArea) + jointArea) * 2 * t, 0));
    const double blocksWeight = Store(Extended(in.BlockWeight) * blockCount);
    const double blocksPrice = Store(Extended(in.BlockPrice) * blockCount);
    const double mortarVolume = Store(Extended(mortarPerBlock) * blockCount);
    const double mortarWeight = Store(Extended(kMortarDensity) * mortarVolume);
    const double totalWeight = Store(Extended(blocksWeight) + mortarWeight);
    const double blocksVolume = Store(Extended(l) * w * h * blockCount);
    const double blocksPerCubicMetre = Store(RoundToPlaces(Extended(1) / (Extended(l) * w * h), 0));
    const double cubicMetreWeight = Store(Extended(blocksPerCubicMetre) * in.BlockWeight);

    const Extended jointsAcross = (Extended(2) * t - 1) * j * 1000;
    const double wallThicknessMm = Store(jointsAcross + Extended(t) * w * 2 * 1000);
    const double courseCount = Store(Extended(env.wallHeight) / (Extended(h) + j));
    const Extended blockMm = Extended(h) * 1000;
    const Extended courseMm = blockMm + Extended(j) * 1000;
    const double optimalWallHeight = Store(courseMm * courseCount);
    const double meshDivisor = static_cast<double>(std::int64_t{in.MeshIntervalIndex} + 1);
    double foundationLoad = 0;
    double meshLength = 0;
    if (!env.useTotalWallArea) {
        foundationLoad =
            Store(Extended(totalWeight) / (Extended(wallThicknessMm) * env.perimeter * 10));
        meshLength = Store(Extended(env.perimeter) * courseCount / meshDivisor);
    }

    {
        // A block of its own: the string's destructor would otherwise cover
        // every line below, and an error there would unwind through it.
        ReportLine blockSize = "Размер блока: ";
        blockSize += FormatNumber(l);
        blockSize += "х";  // the Cyrillic letter ha, as a builder writes sizes
        blockSize += FormatNumber(w);
        blockSize += "х";
        blockSize += FormatNumber(h);
        blockSize += " м";
        report.Append(std::move(blockSize));
    }
    AppendReportLine(report, "Толщина стен: ", t, " бл.");
    AppendReportLine(report, "Толщина раствора в кладке: ", j, " м");
    AppendReportLine(report);
    AppendRounded(report, "Общее количество блоков: ", blockCount, 0, kPieces);
    AppendRounded(report, "Общий вес блоков: ", blocksWeight, 3, " кг");
    AppendRounded(report, "Общий объем блоков: ", blocksVolume, 3, " м3");
    AppendRounded(report, "Количество блоков в 1 м3: ", blocksPerCubicMetre, 0, kPieces);
    AppendRounded(report, "Вес 1 м3 блоков: ", cubicMetreWeight, 3, " кг");
    AppendRounded(report, "Общая цена блоков: ", blocksPrice, 2, " р");
    AppendReportLine(report);
    AppendRounded(report, "Общее количество раствора: ", mortarVolume, 3, " м3");
    AppendRounded(report, "Общий вес раствора: ", mortarWeight, 3, " кг");
    AppendReportLine(report);
    AppendRounded(report, "Общий вес: ", totalWeight, 3, " кг");
    AppendReportLine(report);

    AppendRounded(report, "Толщина стены: ", wallThicknessMm, 2, " мм");
    AppendRounded(report, "Количество рядов с учетом швов: ", courseCount, 0, kPieces);
    AppendRounded(report, "Количество кладочной сетки: ", meshLength, 2, " м");
    AppendRounded(report, "Оптимальная высота стен: ", optimalWallHeight, 0, " мм");
    AppendRounded(report, "Нагрузка на фундамент от стен: ", foundationLoad, 3, " кг/см2");
    AppendReportLine(report);
}

}  // namespace

CalcInputs CalcRun(CalcInputSource& source, Report& report) {
    const FloatEnvironmentScope environment;
    CalcInputs inputs;
    const Envelope envelope = RunEnvelope(source, report, inputs);
    RunQuantities(source, report, inputs, envelope);
    return inputs;
}

}  // namespace tavrolen
