#pragma once

// The first stage of a run: the outer perimeter and the walls, the gables
// that add masonry, the windows and doors that take it away, and the net area
// of masonry. It reads its inputs one section at a time and appends each
// section's lines as it goes.

#include "calc/calc_run.h"
#include "calc/report.h"

namespace tavrolen {

// The figures the envelope hands on to the later stages, unrounded.
struct Envelope {
    double Perimeter = 0;   // 0 when the total wall area is given
    double WallHeight = 0;  // the run's working height: 0 then too
    double NetWallArea = 0;
    bool UseTotalWallArea = false;
    // What each opening section added or took away.
    double GablesArea = 0;
    double WindowsArea = 0;
    double DoorsArea = 0;
};

// Reads the wall, gable, window and door inputs into `inputs`, empties the
// report once the wall figures are computed (an error before that leaves the
// previous report as it was) and appends the lines up to the net wall area
// and the empty line after it.
Envelope RunEnvelope(CalcInputSource& source, Report& report, CalcInputs& inputs);

}  // namespace tavrolen
