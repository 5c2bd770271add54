#pragma once

// The tool's side of the field table (calc/input_fields.h): the options,
// batch keys, start values and ranges all come from its rows; this adds the
// help text each option shows.

#include <string>

#include "calc/input_fields.h"

namespace tavrolen::cli {

// The description of a field's option in --help, in lines of at most 44
// characters: its name and unit, what the input check accepts, and for a
// total area the switch it needs.
//   Длина строения -> "Длина строения, м:\nчисло от 0,01 до 1000 м"
//   Общая площадь стен -> "Общая площадь стен, м2:\nчисло от 0,01 до 1000000 м2\n"
//                         "(действует с --use-total-wall-area)"
//   Ввести общую площадь стен -> "Ввести общую площадь стен"
std::string FieldHelp(const InputField& row);

}  // namespace tavrolen::cli
