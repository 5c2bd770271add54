// Full records typed the way users type, a third of them failing.

#include <array>
#include <string>

#include "tests/records/record_kinds.h"

namespace tavrolen::records {
namespace {

// A decimal with two places, from minCents/100 to maxCents/100: with a comma
// or a point, without the fraction when it is whole.
std::string DecimalText(std::mt19937_64& random, int minCents, int maxCents) {
    // Both ends are included: 200 and 450 leave 251 choices, from 2 to 4,5. It needs 0 <= minCents
    // <= maxCents, as a reversed pair would reach Pick as zero or a huge unsigned count.
    const int cents = minCents + static_cast<int>(Pick(random, maxCents - minCents + 1));
    std::string text = std::to_string(cents / 100);
    if (cents % 100 != 0) {
        text += OneIn(random, 2) ? ',' : '.';
        // The two digits are written apart to keep a leading zero: 305 becomes 3,05 or 3.05, and
        // 350 becomes 3,50 or 3.50.
        text += std::to_string(cents % 100 / 10);
        text += std::to_string(cents % 10);
    }
    return text;
}

// True about once in `oneIn` draws. The result is bare JSON, meant for Raw, since Text would quote
// it.
const char* Bool(std::mt19937_64& random, std::size_t oneIn) {
    return OneIn(random, oneIn) ? "true" : "false";
}

// Kept as texts, so that the comma in 3,6 reaches the record unchanged.
struct Block {
    const char *length, *width, *height, *weight, *price;
};
constexpr std::array<Block, 3> kBlocks = {{{"390", "190", "188", "9", "0"},
                                           {"250", "120", "65", "3,6", "10"},
                                           {"390", "90", "188", "5", "35"}}};
constexpr std::array<const char*, 5> kThickness = {"0,5", "1", "1,5", "2", "2,5"};
constexpr std::array<const char*, 6> kJoint = {"2", "5", "7", "10", "15", "20"};

}  // namespace

void AppendTypedRecord(std::mt19937_64& random, std::string& out) {
    const Block& block = PickOf(random, kBlocks);
    // Copies, because the failing cases below overwrite them and the entries of kBlocks are
    // constant.
    std::string blockLength = block.length, blockHeight = block.height;
    std::string wallHeight = DecimalText(random, 200, 450);
    std::string blockWeight = block.weight;
    // A third of the records fail, each way about as often.
    switch (Pick(random, 9)) {
        // Three cases out of nine make the third. They only replace texts already chosen, so the
        // case taken does not shift the random draws that follow.
        case 0:
            blockLength = "0";  // division by zero
            blockHeight = "0";
            break;
        case 1:
            wallHeight = "+INF";  // invalid operation
            break;
        case 2:
            blockWeight = "1e305";  // overflow
            break;
        default:
            break;
    }
    // Separate statements fix the order of the draws below; moving a field changes the bytes a
    // seed gives.
    JsonLine r(out);
    r.Text("BuildingLength", DecimalText(random, 300, 3000));
    r.Text("BuildingWidth", DecimalText(random, 300, 3000));
    r.Text("WallHeight", wallHeight);
    r.Text("TotalWallArea", DecimalText(random, 1000, 50000));
    // The total above is written even when this switch is false, about nine times in ten.
    r.Raw("UseTotalWallArea", Bool(random, 10));
    r.Text("GableCount", std::to_string(Pick(random, 3)));
    r.Text("GableWidth", DecimalText(random, 400, 1200));
    r.Text("GableHeight", DecimalText(random, 100, 400));
    r.Text("GableTotalArea", DecimalText(random, 0, 4000));
    r.Raw("UseGableTotalArea", Bool(random, 8));
    r.Text("WindowCount", std::to_string(Pick(random, 12)));
    r.Text("WindowHeight", DecimalText(random, 50, 200));
    r.Text("WindowWidth", DecimalText(random, 50, 200));
    r.Text("WindowTotalArea", DecimalText(random, 0, 3000));
    r.Raw("UseWindowTotalArea", Bool(random, 8));
    r.Text("DoorCount", std::to_string(Pick(random, 4)));
    r.Text("DoorHeight", "2");
    r.Text("DoorWidth", DecimalText(random, 60, 90));
    r.Text("DoorTotalArea", DecimalText(random, 0, 1000));
    r.Raw("UseDoorTotalArea", Bool(random, 8));
    r.Text("WallThicknessBlocks", PickOf(random, kThickness));
    r.Text("JointThickness", PickOf(random, kJoint));
    r.Text("BlockLength", blockLength);
    r.Text("BlockWidth", block.width);
    r.Text("BlockHeight", blockHeight);
    r.Text("BlockWeight", blockWeight);
    r.Text("BlockPrice", block.price);
    // Raw, because this key takes a JSON integer, here 0 to 5.
    r.Raw(kMeshIntervalKey, std::to_string(Pick(random, 6)));
    r.End();
}

}  // namespace tavrolen::records
