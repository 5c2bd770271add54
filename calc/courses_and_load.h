#pragma once

// The last stage of a run: the wall's thickness, the courses in its height,
// the masonry mesh, a wall height and the load of the walls on the
// foundation. Computed right after the block quantities and before any of
// their lines are appended.

#include <cstdint>

#include "calc/block_quantities.h"
#include "calc/envelope.h"
#include "calc/report.h"

namespace tavrolen {

// Each figure stored as a double; none is rounded to decimal places.
struct CoursesAndLoad {
    double WallThicknessMm = 0;
    double CourseCount = 0;        // not a whole number
    double OptimalWallHeight = 0;  // mm: the whole courses that fit the wall height
    double MeshLength = 0;         // m; 0 when the total wall area is given
    double FoundationLoad = 0;     // kg/cm²; 0 then too
};

CoursesAndLoad ComputeCoursesAndLoad(const MasonrySizes& sizes, const Envelope& envelope,
                                     double totalWeight, std::int32_t meshIntervalIndex);

// The five lines and the empty line that ends the report.
void AppendCoursesAndLoadLines(Report& report, const CoursesAndLoad& figures);

}  // namespace tavrolen
