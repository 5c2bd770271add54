// The refusal of a checked run whose windows and doors take up all of the
// walls (declared in calc/input_check.h).

#include <utility>

#include "calc/input_check.h"
#include "calc/message_text.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

// The openings' area and the walls' as the message shows them: with 2
// places, or with as many more as it takes to tell them apart and to show
// neither as 0 (0,01 x 0,04 m of window is 0,0004 m2); areas that are still
// the same at 6 places, closer than a square millimetre, in full. No more
// than 6 places: RoundToPlaces needs the scaled area in 64 bits, and the
// largest the ranges allow (2e8 m2 of openings) times 1e6 fits.
std::pair<std::string, std::string> AreaTexts(double openings, double walls) {
    for (int places = 2; places <= 6; ++places) {
        std::string first = DecimalCommaText(RoundToPlaces(Extended(openings), places));
        std::string second = DecimalCommaText(RoundToPlaces(Extended(walls), places));
        if (first != second && first != "0" && second != "0") {
            return {std::move(first), std::move(second)};
        }
    }
    return {DecimalCommaText(Extended(openings)), DecimalCommaText(Extended(walls))};
}

}  // namespace

InputRefusal NetWallAreaRefusal(const CalcInputs& inputs, double wallsArea, double windowsArea,
                                double doorsArea) {
    const bool windows = windowsArea > 0;
    const bool doors = doorsArea > 0;
    std::string what, whose;
    double openingsArea = windowsArea;
    if (windows && doors) {
        what = "Окна и двери";
        whose = "окон и дверей";
        openingsArea = Store(Extended(windowsArea) + doorsArea);
    } else if (doors) {
        what = "Двери";
        whose = "дверей";
        openingsArea = doorsArea;
    } else {
        what = "Окна";
        whose = "окон";
    }
    const auto [openingsText, wallsText] = AreaTexts(openingsArea, wallsArea);
    FieldRef field = CountField::WindowCount;
    if (windows) {
        field = inputs.UseWindowTotalArea ? FieldRef(TextField::WindowTotalArea)
                                          : FieldRef(CountField::WindowCount);
    } else if (doors) {
        field = inputs.UseDoorTotalArea ? FieldRef(TextField::DoorTotalArea)
                                        : FieldRef(CountField::DoorCount);
    }
    const std::string squareMetres = std::string(kNoBreakSpace) + "м2";
    return {field, what + " (" + openingsText + squareMetres + ") занимают всю площадь стен (" +
                       wallsText + squareMetres +
                       "): класть блоки негде. Уменьшите количество или размеры " + whose + "."};
}

}  // namespace tavrolen
