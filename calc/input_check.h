#pragma once

// The input check that comes before a run: every field the run will read is
// looked at in the window's Tab order, and the first one that cannot be read
// or lies outside its range is refused with a message in Russian that names
// the field, says what is wrong and what is allowed. Fields the run will not
// read (a closed section, the dimensions when a total area is used, the
// total area when it is not) are not looked at.
//
// A text is accepted when ParseDecimalText reads all of it (white space
// around it, a decimal comma or point and an exponent are fine) and its value
// is within the field's range; an empty text only where it means 0 (the
// price). "+INF" and "-NAN" are not numbers; digits beyond the range of a
// double are: "1e400" is above every range, "-1e400" below, and "1e-400"
// is the 0 it reads as. A count is a whole number from 0 to 9999 and the
// mesh position one from 0 to 5, both written in digits as ParseCountText
// reads them (the windows read them so): "2,0" is refused with what to type.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/calc_run.h"
#include "calc/input_fields.h"

namespace tavrolen {

struct InputRefusal {
    FieldRef field;  // where the user has to look
    std::string message;  // "Длина строения: «abc» — не число. Введите ..."
};

// Thrown by a checked run; what() is the message.
class InputRefused : public std::runtime_error {
  public:
    explicit InputRefused(InputRefusal refusal)
        : std::runtime_error(refusal.message), refusal_(std::move(refusal)) {}
    const InputRefusal& refusal() const noexcept { return refusal_; }

  private:
    InputRefusal refusal_;
};

// What a field accepts, as the tool's help lists it; its messages put it
// after "Введите" with a no-break space before the unit (kNoBreakSpace):
//   Длина строения -> "число от 0,01 до 1000 м"
//   Количество окон -> "целое число от 0 до 9999"
//   Кладочная сетка -> "номер в списке от 0 до 5"
std::string AllowedValues(const InputField& row);

// The message for one field's text, none when it is accepted. For a count
// the text is the count field's text, for the mesh position its number (or
// the tool's option as typed). A no-break space (U+00A0, written "~" here)
// stands before the dash and the unit:
//   Длина строения, "abc" -> "Длина строения: «abc»~— не число. Введите число
//                             от 0,01 до 1000~м, например 10 или 10,5."
//   Количество фронтонов, "2,0" -> "Количество фронтонов: «2,0»~— целое число
//                 пишется одними цифрами: 2. Введите целое число от 0 до 9999,
//                 например 2."
//   Длина строения, "12,5" -> none        Цена блока, "" -> none
std::optional<std::string> CheckFieldText(const InputField& row, std::string_view text);

// The first refused field that a run would read from `source`, in Tab order;
// none when every such field is accepted. Changes nothing in the source.
std::optional<InputRefusal> CheckInputFields(CalcInputSource& source);

// Whether a run uses the value of `field`: false for the texts of a closed
// section (count 0), for the dimensions behind a total area that is used and
// for a total area that is not. The check does not look at those texts, and a
// checked run reads them as 0 (see CalcRun).
bool IsTextUsed(CalcInputSource& source, TextField field);

// The refusal when the windows and doors take up all of the walls: the
// net wall area came out 0 or less. Names the first opening section with an
// area (its count, or its total area when that is used) and shows both areas
// with a decimal comma, to 2 places or to as many more as tell them apart:
//   windows 90.25, walls 90 -> "Окна (90,25~м2) занимают всю площадь стен
//                               (90~м2): класть блоки негде. ..."
//   windows 0.0004, walls 0.0004 -> "Окна (0,0004~м2) ... (0,0004~м2) ..."
InputRefusal NetWallAreaRefusal(const CalcInputs& inputs, double wallsArea, double windowsArea,
                                double doorsArea);

}  // namespace tavrolen
