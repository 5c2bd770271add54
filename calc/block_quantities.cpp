#include "calc/block_quantities.h"

#include "calc/numbers.h"

namespace tavrolen {
namespace {

// Millimetres to metres: a multiplication by the double nearest 0.001, not a
// division by 1000: the figures of the report depend on that last bit.
constexpr double kMetresPerMillimetre = 0.001;
constexpr double kMortarDensity = 1900;  // kg per cubic metre

double ToMetres(double millimetres) {
    return Store(Extended(millimetres) * kMetresPerMillimetre);
}

}  // namespace

MasonrySizes ToMasonrySizes(const CalcInputs& in) {
    MasonrySizes s;
    s.T = in.WallThicknessBlocks;
    s.L = ToMetres(in.BlockLength);
    s.W = ToMetres(in.BlockWidth);
    s.H = ToMetres(in.BlockHeight);
    s.J = ToMetres(in.JointThickness);
    return s;
}

BlockQuantities ComputeBlockQuantities(const CalcInputs& in, const MasonrySizes& s,
                                       double netWallArea) {
    BlockQuantities q;

    // Mortar per block: a bed and a head joint, plus the share of the joint
    // between the 2T layers of the wall. Here and below, operands that can
    // both fail are computed in statements of their own, in the written
    // order, so that the first error in that order is the one reported.
    const Extended bedJoint = Extended(s.L) * s.J * s.W;
    const Extended bedAndHeadJoints = bedJoint + Extended(s.H) * s.J * s.W;
    const Extended layers = Extended(2) * s.T - 1;
    const Extended layerShare = layers / (Extended(2) * s.T);
    const Extended layerJoint = layerShare * (Extended(s.L) * s.J * s.H);
    q.MortarPerBlock = Store(bedAndHeadJoints + layerJoint);

    const double faceArea = Store(Extended(s.L) * s.H);
    const Extended bedJointArea = Extended(s.L) * s.J;
    const double jointArea = Store(bedJointArea + Extended(s.H) * s.J);
    q.BlockCount =
        Store(RoundToPlaces(Extended(netWallArea) / (Extended(faceArea) + jointArea) * 2 * s.T, 0));
    q.BlocksWeight = Store(Extended(in.BlockWeight) * q.BlockCount);
    q.BlocksPrice = Store(Extended(in.BlockPrice) * q.BlockCount);
    q.MortarVolume = Store(Extended(q.MortarPerBlock) * q.BlockCount);
    q.MortarWeight = Store(Extended(kMortarDensity) * q.MortarVolume);
    q.TotalWeight = Store(Extended(q.BlocksWeight) + q.MortarWeight);
    q.BlocksVolume = Store(Extended(s.L) * s.W * s.H * q.BlockCount);
    q.BlocksPerCubicMetre = Store(RoundToPlaces(Extended(1) / (Extended(s.L) * s.W * s.H), 0));
    q.CubicMetreWeight = Store(Extended(q.BlocksPerCubicMetre) * in.BlockWeight);
    return q;
}

void AppendBlockQuantityLines(Report& report, const MasonrySizes& s, const BlockQuantities& q) {
    {
        // A block of its own: the string's destructor would otherwise cover
        // every line below, and an error there would unwind through it.
        ReportLine blockSize = "Размер блока: ";
        blockSize += FormatNumber(s.L);
        blockSize += "х";  // the Cyrillic letter ha, as a builder writes sizes
        blockSize += FormatNumber(s.W);
        blockSize += "х";
        blockSize += FormatNumber(s.H);
        blockSize += " м";
        report.Append(std::move(blockSize));
    }
    AppendReportLine(report, "Толщина стен: ", s.T, " бл.");
    AppendReportLine(report, "Толщина раствора в кладке: ", s.J, " м");
    AppendReportLine(report);
    AppendRoundedLine(report, "Общее количество блоков: ", q.BlockCount, 0, " шт");
    AppendRoundedLine(report, "Общий вес блоков: ", q.BlocksWeight, 3, " кг");
    AppendRoundedLine(report, "Общий объем блоков: ", q.BlocksVolume, 3, " м3");
    AppendRoundedLine(report, "Количество блоков в 1 м3: ", q.BlocksPerCubicMetre, 0, " шт");
    AppendRoundedLine(report, "Вес 1 м3 блоков: ", q.CubicMetreWeight, 3, " кг");
    AppendRoundedLine(report, "Общая цена блоков: ", q.BlocksPrice, 2, " р");
    AppendReportLine(report);
    AppendRoundedLine(report, "Общее количество раствора: ", q.MortarVolume, 3, " м3");
    AppendRoundedLine(report, "Общий вес раствора: ", q.MortarWeight, 3, " кг");
    AppendReportLine(report);
    AppendRoundedLine(report, "Общий вес: ", q.TotalWeight, 3, " кг");
    AppendReportLine(report);
}

}  // namespace tavrolen
