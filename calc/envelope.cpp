/*
 * Computes the net masonry area from the walls, gables, windows and doors, reading inputs and
 * appending report lines in turn. The three opening sections share one routine, driven by a
 * constant table entry that names the inputs and labels of each. That routine returns what it read
 * along with its areas; the caller copies the inputs into CalcInputs and combines the areas into
 * the net figure. Because reading and writing alternate, the order of the calls is also the order
 * of the report.
 */
#include "calc/envelope.h"

#include <string_view>

namespace tavrolen {
namespace {

// Units begin with a space.
constexpr std::string_view kSquareMetres = " м2";
constexpr std::string_view kPieces = " шт";

// One opening section (gables, windows or doors): the inputs it reads and the
// labels of its lines.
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

// In all three tables, `first` and `second` fix the order in which the inputs are read. Gables
// take the width first, windows and doors the height, so swapping the two changes the reading
// order even though the area stays the same.
constexpr OpeningSection kGables{.count = CountField::GableCount,
                                 .first = TextField::GableWidth,
                                 .second = TextField::GableHeight,
                                 .total = TextField::GableTotalArea,
                                 .useTotal = SwitchField::UseGableTotalArea,
                                 .firstFactor = 0.5,
                                 .countLabel = "Фронтоны: ",
                                 .areaLabel = "Площадь фронтона: ",
                                 .totalLabel = "Общая площадь фронтонов: "};
constexpr OpeningSection kWindows{.count = CountField::WindowCount,
                                  .first = TextField::WindowHeight,
                                  .second = TextField::WindowWidth,
                                  .total = TextField::WindowTotalArea,
                                  .useTotal = SwitchField::UseWindowTotalArea,
                                  .firstFactor = 1,
                                  .countLabel = "Окна: ",
                                  .areaLabel = "Площадь окна: ",
                                  .totalLabel = "Общая площадь окон: "};
constexpr OpeningSection kDoors{.count = CountField::DoorCount,
                                .first = TextField::DoorHeight,
                                .second = TextField::DoorWidth,
                                .total = TextField::DoorTotalArea,
                                .useTotal = SwitchField::UseDoorTotalArea,
                                .firstFactor = 1,
                                .countLabel = "Двери: ",
                                .areaLabel = "Площадь двери: ",
                                .totalLabel = "Общая площадь дверей: "};

// What one opening section read and the areas it computed.
struct OpeningFigures {
    std::int32_t count = 0;
    double first = 0;
    double second = 0;
    double totalArea = 0;
    // Stays false for a section without openings, even if its box is ticked, because the switch is
    // then not read.
    bool useTotalArea = false;  // read only when the count is positive
    double area = 0;            // one gable, window or door
    double sectionArea = 0;     // all of them: what the section adds or takes away
};

// Reads one opening section and appends its lines when the count is positive.
OpeningFigures RunOpeningSection(const OpeningSection& section, CalcInputSource& source,
                                 Report& report) {
    OpeningFigures figures;
    // The count and all three texts are read before the count is tested, so the returned figures
    // hold the inputs of an unused section too.
    figures.count = source.ReadCount(section.count);
    figures.first = ReadNumber(source, section.first);
    figures.second = ReadNumber(source, section.second);
    figures.totalArea = ReadNumber(source, section.total);

    // Computed whatever the count is, so sides of 1e200 overflow the stored double and end the run
    // even with no windows. Two gables 8 wide and 3 high give 0.5 x 8 x 3 = 12 each and 24
    // together.
    figures.area = Store(Extended(section.firstFactor) * figures.first * figures.second);
    // Starts from the area already rounded to a double, not from the extended product. A count of
    // 0 makes the section area 0, so an unused section leaves the net area unchanged.
    figures.sectionArea = Store(Extended(figures.area) * figures.count);
    if (figures.count > 0) {
        figures.useTotalArea = source.ReadSwitch(section.useTotal);
        // A given total replaces the product of count and dimensions, so the lines for the count
        // and the single area, which need not agree with it, are left out.
        if (figures.useTotalArea) {
            figures.sectionArea = figures.totalArea;
        } else {
            AppendReportLine(report, section.countLabel, figures.count, kPieces);
            AppendRoundedLine(report, section.areaLabel, figures.area, 2, kSquareMetres);
        }
        AppendRoundedLine(report, section.totalLabel, figures.sectionArea, 2, kSquareMetres);
        AppendReportLine(report);
    }
    return figures;
}

}  // namespace

Envelope RunEnvelope(CalcInputSource& source, Report& report, CalcInputs& in) {
    in.BuildingLength = ReadNumber(source, TextField::BuildingLength);
    in.BuildingWidth = ReadNumber(source, TextField::BuildingWidth);
    in.WallHeight = ReadNumber(source, TextField::WallHeight);
    in.TotalWallArea = ReadNumber(source, TextField::TotalWallArea);

    Envelope envelope;
    // A building of 10 by 8 has a perimeter of 36; at a height of 3 its walls come to 108.
    envelope.Perimeter = Store((Extended(in.BuildingWidth) + in.BuildingLength) * 2);
    double wallArea = Store(Extended(envelope.Perimeter) * in.WallHeight);
    envelope.WallHeight = in.WallHeight;

    // Read after both products are stored, so dimensions that overflow stop the run even when a
    // total area would replace them.
    in.UseTotalWallArea = source.ReadSwitch(SwitchField::UseTotalWallArea);
    envelope.UseTotalWallArea = in.UseTotalWallArea;
    if (in.UseTotalWallArea) {
        // Zeroes only the working figures: `in` keeps the values as read, while the first two
        // report lines show 0 and the later stage gets a course count of 0.
        wallArea = 0;
        envelope.Perimeter = 0;
        envelope.WallHeight = 0;
    }

    report.Clear();
    AppendRoundedLine(report, "Периметр ограждающих конструкций: ", envelope.Perimeter, 2, " м");
    AppendRoundedLine(report, "Площадь стен: ", wallArea, 2, kSquareMetres);
    AppendReportLine(report);

    const OpeningFigures gables = RunOpeningSection(kGables, source, report);
    in.GableCount = gables.count;
    in.GableWidth = gables.first;
    in.GableHeight = gables.second;
    in.GableTotalArea = gables.totalArea;
    in.UseGableTotalArea = gables.useTotalArea;

    const OpeningFigures windows = RunOpeningSection(kWindows, source, report);
    in.WindowCount = windows.count;
    in.WindowHeight = windows.first;
    in.WindowWidth = windows.second;
    in.WindowTotalArea = windows.totalArea;
    in.UseWindowTotalArea = windows.useTotalArea;

    const OpeningFigures doors = RunOpeningSection(kDoors, source, report);
    in.DoorCount = doors.count;
    in.DoorHeight = doors.first;
    in.DoorWidth = doors.second;
    in.DoorTotalArea = doors.totalArea;
    in.UseDoorTotalArea = doors.useTotalArea;

    // Without a total area the wall product is formed again in extended
    // precision rather than taken from the stored wall area.
    envelope.NetWallArea =
        in.UseTotalWallArea
            ? Store(Extended(in.TotalWallArea) - windows.sectionArea - doors.sectionArea)
            : Store(Extended(envelope.Perimeter) * envelope.WallHeight + gables.sectionArea -
                    windows.sectionArea - doors.sectionArea);
    // Handed on even when a total wall area is given, although gables do not enter the net area
    // then. Otherwise walls of 108 with gables 24, windows 6 and doors 4 leave 122.
    envelope.GablesArea = gables.sectionArea;
    envelope.WindowsArea = windows.sectionArea;
    envelope.DoorsArea = doors.sectionArea;
    // No range check is made here: openings as large as the walls or larger give a figure of 0 or
    // less, which is printed and returned as it is.
    AppendRoundedLine(report, "Общая площадь стен: ", envelope.NetWallArea, 2, kSquareMetres);
    AppendReportLine(report);
    return envelope;
}

}  // namespace tavrolen
