/*
 * Builds JSON text, one object per line, from one seeded random generator. The loop picks a block,
 * may replace some of its values with failing ones, then appends the keys in a fixed order. The
 * helpers that draw take the generator by reference and share its sequence, so adding, dropping or
 * moving a draw shifts the values that follow. The helpers that write rely on the opening brace
 * already being in the record.
 */
#include "batch_records.h"

#include <array>
#include <random>

namespace tavrolen::bench {
namespace {

// A decimal text with two places: sometimes with a comma, sometimes without
// the fraction.
std::string DecimalText(std::mt19937& random, int minCents, int maxCents) {
    // Drawn in hundredths, both limits included. The limits must not be negative, or the
    // remainders below would put minus signs inside the text.
    const int cents = std::uniform_int_distribution<int>(minCents, maxCents)(random);
    std::string text = std::to_string(cents / 100);
    if (cents % 100 != 0) {
        text += random() % 2 == 0 ? ',' : '.';
        // The two digits are written separately to keep a leading zero: 1205 gives 12,05 or 12.05.
        // A final zero stays too, so 1250 gives 12,50.
        text += std::to_string(cents % 100 / 10);
        text += std::to_string(cents % 10);
    }
    return text;
}

const char* Bool(std::mt19937& random, unsigned oneIn) {
    return random() % oneIn == 0 ? "true" : "false";
}

void AddText(std::string& record, const char* key, const std::string& value) {
    // A size of 1 means the record holds just the brace, so the first key gets no comma. Values
    // are not escaped and must hold no quotes or backslashes.
    record += record.size() > 1 ? ",\"" : "\"";
    record += key;
    record += "\":\"";
    record += value;
    record += '"';
}

void AddRaw(std::string& record, const char* key, const std::string& value) {
    // The comma is unconditional, so a key written with AddText has to come first.
    record += ",\"";
    record += key;
    record += "\":";
    record += value;
}

}  // namespace

std::string GenerateBatchRecords(int count) {
    struct Block {
        const char *length, *width, *height, *weight, *price;
    };
    static const std::array<Block, 3> kBlocks = {{{"390", "190", "188", "9", "0"},
                                                  {"250", "120", "65", "3,6", "10"},
                                                  {"390", "90", "188", "5", "35"}}};
    // The draws below use the literal moduli 3, 5 and 6, which must match the sizes of these
    // arrays.
    static const std::array<const char*, 5> kThickness = {"0,5", "1", "1,5", "2", "2,5"};
    static const std::array<const char*, 6> kJoint = {"2", "5", "7", "10", "15", "20"};

    std::mt19937 random(20240611);  // fixed: every run measures the same records
    std::string records;
    for (int i = 0; i < count; ++i) {
        const Block& block = kBlocks[random() % 3];
        std::string blockLength = block.length, blockHeight = block.height;
        std::string wallHeight = DecimalText(random, 200, 450);
        std::string gableWidth = DecimalText(random, 400, 1200), blockWeight = block.weight;
        // A third of the records fail, each way about as often.
        switch (random() % 9) {
            case 0:
                // Both sizes must be zero: the block count divides by L*H + L*J + H*J, and with
                // the joint above zero one remaining size would keep that sum positive.
                blockLength = "0";  // division by zero
                blockHeight = "0";
                break;
            case 1:
                wallHeight = "+INF";  // invalid operation
                break;
            case 2:
                // This still fits a double; its product with the block count passes the largest
                // one, about 1.8e308, from 1798 blocks on.
                blockWeight = "1e305";  // overflow
                break;
            default:
                break;
        }
        std::string r = "{";
        AddText(r, "BuildingLength", DecimalText(random, 300, 3000));
        AddText(r, "BuildingWidth", DecimalText(random, 300, 3000));
        AddText(r, "WallHeight", wallHeight);
        AddText(r, "TotalWallArea", DecimalText(random, 1000, 50000));
        AddRaw(r, "UseTotalWallArea", Bool(random, 10));
        AddText(r, "GableCount", std::to_string(random() % 3));
        AddText(r, "GableWidth", gableWidth);
        AddText(r, "GableHeight", DecimalText(random, 100, 400));
        AddText(r, "GableTotalArea", DecimalText(random, 0, 4000));
        AddRaw(r, "UseGableTotalArea", Bool(random, 8));
        AddText(r, "WindowCount", std::to_string(random() % 12));
        AddText(r, "WindowHeight", DecimalText(random, 50, 200));
        AddText(r, "WindowWidth", DecimalText(random, 50, 200));
        AddText(r, "WindowTotalArea", DecimalText(random, 0, 3000));
        AddRaw(r, "UseWindowTotalArea", Bool(random, 8));
        AddText(r, "DoorCount", std::to_string(random() % 4));
        AddText(r, "DoorHeight", "2");
        AddText(r, "DoorWidth", DecimalText(random, 60, 90));
        AddText(r, "DoorTotalArea", DecimalText(random, 0, 1000));
        AddRaw(r, "UseDoorTotalArea", Bool(random, 8));
        AddText(r, "WallThicknessBlocks", kThickness[random() % 5]);
        AddText(r, "JointThickness", kJoint[random() % 6]);
        AddText(r, "BlockLength", blockLength);
        AddText(r, "BlockWidth", block.width);
        AddText(r, "BlockHeight", blockHeight);
        AddText(r, "BlockWeight", blockWeight);
        AddText(r, "BlockPrice", block.price);
        AddRaw(r, "MeshIntervalIndex", std::to_string(random() % 6));
        r += "}\n";
        records += r;
    }
    return records;
}

}  // namespace tavrolen::bench
