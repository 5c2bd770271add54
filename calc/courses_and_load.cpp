/*
 * Works out the wall's thickness, courses, mesh length and foundation load from the block sizes,
 * the envelope and the total weight, then writes them as the closing lines. The computing function
 * touches no report, so a FloatError thrown in it leaves none of these lines behind.
 */
#include "calc/courses_and_load.h"

#include "calc/numbers.h"

namespace tavrolen {

CoursesAndLoad ComputeCoursesAndLoad(const MasonrySizes& s, const Envelope& envelope,
                                     double totalWeight, std::int32_t meshIntervalIndex) {
    CoursesAndLoad c;
    // T = 2, J = 0.01 and W = 0.2 give 3 x 0.01 x 1000 = 30 here and 2 x 0.2 x 2 x 1000 = 800
    // below, so 830 mm.
    const Extended jointsAcross = (Extended(2) * s.T - 1) * s.J * 1000;
    c.WallThicknessMm = Store(jointsAcross + Extended(s.T) * s.W * 2 * 1000);
    c.CourseCount = Store(Extended(envelope.WallHeight) / (Extended(s.H) + s.J));
    // The height of the whole courses that fit: the course count rounded as
    // its line shows it, times the height of one course.
    const double wholeCourses = Store(RoundToPlaces(Extended(c.CourseCount), 0));
    const Extended blockMm = Extended(s.H) * 1000;
    const Extended courseMm = blockMm + Extended(s.J) * 1000;
    c.OptimalWallHeight = Store(courseMm * wholeCourses);
    // Widened before the addition, so the largest 32-bit index cannot overflow; index 0 divides by
    // 1.
    const double meshDivisor = static_cast<double>(std::int64_t{meshIntervalIndex} + 1);
    // With a total wall area the perimeter is 0 and the load would divide by zero.
    if (!envelope.UseTotalWallArea) {
        c.FoundationLoad =
            Store(Extended(totalWeight) / (Extended(c.WallThicknessMm) * envelope.Perimeter * 10));
        c.MeshLength = Store(Extended(envelope.Perimeter) * c.CourseCount / meshDivisor);
    }
    return c;
}

void AppendCoursesAndLoadLines(Report& report, const CoursesAndLoad& c) {
    AppendRoundedLine(report, "Толщина стены: ", c.WallThicknessMm, 2, " мм");
    AppendRoundedLine(report, "Количество рядов с учетом швов: ", c.CourseCount, 0, " шт");
    AppendRoundedLine(report, "Количество кладочной сетки: ", c.MeshLength, 2, " м");
    AppendRoundedLine(report, "Оптимальная высота стен: ", c.OptimalWallHeight, 0, " мм");
    AppendRoundedLine(report, "Нагрузка на фундамент от стен: ", c.FoundationLoad, 3, " кг/см2");
    AppendReportLine(report);
}

}  // namespace tavrolen
