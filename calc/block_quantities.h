#pragma once

// The second stage of a run: from the net area of masonry and the block,
// wall-thickness and joint inputs, the number of blocks, their weight, volume
// and price, the mortar and the total weight. The run computes these figures
// and those of the courses before it appends the lines of either, so a
// failing division leaves the report as the envelope left it.

#include "calc/calc_run.h"
#include "calc/report.h"

namespace tavrolen {

// The shorthand of the block formulas: the wall thickness in blocks and the
// block's length, width and height and the joint, in metres.
struct MasonrySizes {
    double T = 0;
    double L = 0;
    double W = 0;
    double H = 0;
    double J = 0;
};

// Each figure stored as a double; BlockCount and BlocksPerCubicMetre are
// stored rounded to whole numbers, and the later figures use those.
struct BlockQuantities {
    double MortarPerBlock = 0;  // m³
    double BlockCount = 0;
    double BlocksWeight = 0;  // kg
    double BlocksPrice = 0;
    double MortarVolume = 0;  // m³
    double MortarWeight = 0;  // kg
    double TotalWeight = 0;   // kg, handed on to the foundation load
    double BlocksVolume = 0;  // m³
    double BlocksPerCubicMetre = 0;
    double CubicMetreWeight = 0;  // kg
};

// Millimetres to metres for the block and the joint.
MasonrySizes ToMasonrySizes(const CalcInputs& inputs);

BlockQuantities ComputeBlockQuantities(const CalcInputs& inputs, const MasonrySizes& sizes,
                                       double netWallArea);

// The block size, wall thickness and joint, the blocks, the mortar and the
// total weight, with the empty lines between them.
void AppendBlockQuantityLines(Report& report, const MasonrySizes& sizes,
                              const BlockQuantities& quantities);

}  // namespace tavrolen
