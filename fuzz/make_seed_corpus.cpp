// Writes the seed corpora under fuzz/corpus/<target>/ from the cases of the
// core's tests (tests/calc): the texts they read, the values they format and
// round, and the forms they run. Run it again after adding cases there:
//   build/fuzz/make_seed_corpus fuzz/corpus

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "calc/float_environment.h"
#include "calc/form_values.h"
#include "calc/numbers.h"
#include "fuzz_value.h"

namespace {

namespace fs = std::filesystem;
using tavrolen::CountField;
using tavrolen::FormValues;
using tavrolen::SwitchField;
using tavrolen::TextField;

// The directory is created on demand, so callers need no setup. An existing file of the same name
// is truncated and replaced, which makes a second run refresh the seeds. Files whose case has been
// dropped or renamed stay behind, since nothing here deletes.
void Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::create_directories(dir);
    // Binary mode matters: on a platform that translates line ends, a byte 0x0A inside a double or
    // between form lines would otherwise grow into two bytes and shift what follows.
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

// The number fuzzers' value encoding (fuzz_value.h): a selector byte, then a
// double or the ten bytes of an extended value.
std::string DoubleBytes(double v, std::uint8_t selector = 0) {
    // Bit 0 of the selector tells the two encodings apart, and it is cleared here to mean a
    // double. The upper bits pass through, so a caller may use them for its own choice: selector 2
    // stays 2, selector 3 becomes 2.
    std::string bytes(1, static_cast<char>(selector & ~1));
    // Copies the object's bytes in the machine's own order, so the sign of -0.0, a NaN and a
    // subnormal survive exactly, which a round trip through text would not ensure.
    bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    return bytes;
}
// Rebuilds the ten-byte x87 layout (a 64-bit significand with an explicit integer bit, then sign
// and 15-bit exponent) from the decoded parts, so the bytes do not depend on how an Extended lies
// in memory. The result is eleven bytes with the selector.
std::string ExtendedBytes(const tavrolen::Extended& v, std::uint8_t selector = 1) {
    const tavrolen::ExtendedParts parts = PartsOf(v);
    std::uint64_t significand = 0;
    unsigned biasedExponent = 0;
    switch (parts.kind) {
        // Every NaN is written as one quiet NaN, with the integer bit and the top fraction bit
        // set; a payload is not kept, but the sign is added below.
        case tavrolen::ExtendedParts::Kind::NaN:
            significand = 0xC000000000000000;
            biasedExponent = 0x7FFF;
            break;
        case tavrolen::ExtendedParts::Kind::Infinity:
            significand = 0x8000000000000000;
            biasedExponent = 0x7FFF;
            break;
        // Significand and exponent keep their initial zeros. The sign is still added below, so -0
        // and +0 give different seeds.
        case tavrolen::ExtendedParts::Kind::Zero:
            break;
        case tavrolen::ExtendedParts::Kind::Finite:
            // A finite value is significand x 2^exponent, while the stored exponent belongs to the
            // top bit, 63 places higher; hence + 63 before the bias 16383. For 1.0 the significand
            // is 2^63 and the exponent -63, giving 16383. For the largest value, 16320 + 63 +
            // 16383 = 32766, one below the 0x7FFF kept for infinity and NaN.
            significand = parts.significand;
            // Subnormals keep the zero biased exponent.
            biasedExponent =
                (significand >> 63) != 0 ? static_cast<unsigned>(parts.exponent + 63 + 16383) : 0;
            break;
    }
    // The sign is bit 15, above the exponent: -1.0 gives 0x3FFF | 0x8000 = 0xBFFF, written below
    // as FF, then BF.
    const unsigned signAndExponent = biasedExponent | (parts.negative ? 0x8000U : 0U);
    std::string bytes(1, static_cast<char>(selector | 1));
    // Lowest byte first, by shifts, so the order is the same on any machine; the cast keeps only
    // the low eight bits of each shifted value.
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<char>(significand >> (8 * i)));
    }
    bytes.push_back(static_cast<char>(signAndExponent & 0xFF));
    bytes.push_back(static_cast<char>(signAndExponent >> 8));
    return bytes;
}

// a / b in extended precision.
tavrolen::Extended Quotient(double a, double b) {
    // Must stay alive until the return, so that the division runs inside the scope.
    const tavrolen::FloatEnvironmentScope scope;
    // Converting a before dividing is what keeps the extra digits: dividing two doubles could
    // round 1/3 to 53 bits first.
    return tavrolen::Extended(a) / b;
}

// A text's position becomes its file number, so new cases belong at the end; one in the middle
// renumbers the rest. The no-break space literal is split because "\xA08" would be read as one hex
// escape. 9007199254740993 is 2^53 + 1, halfway between two doubles. ReferenceParseDecimal keeps
// 19 significant digits, so a tail of .000001 is cut and the tie goes to ...992, while .01 is kept
// and gives ...994.
const char* const kParseTexts[] = {
    "7",
    "2,5",
    " 2.5",
    "2.5 м",
    "1,234.5",
    "1.2.3",
    "1 000",
    ".5",
    "5.",
    "-3",
    "+4",
    "1,5e2",
    "1E-2",
    "0x10",
    "",
    "abc",
    ".",
    "+INF",
    "-INF",
    "INF",
    "+inf",
    "+NAN",
    "-NAN",
    "NAN",
    "1e400",
    "-1e400",
    "1e-400",
    "12abc",
    "12 м",
    "12e",
    "12e+",
    "e5",
    "1.5e-1x",
    "\t\n\v\f\r 8",
    ("\xC2\xA0"
     "8"),  // a no-break space before the number
    "- 3",
    "+.5",
    "00012",
    "0.000",
    "1.90",
    "-",
    "-abc",
    "12345678901234567890123",
    "0.00000000000000000000000001",
    "1e99999999999999999999",
    "1e-99999999999999999999",
    "1.7976931348623157e308",
    "1.7976931348623159e308",
    "4.9e-324",
    "2.4e-324",
    "9007199254740993",
    "9007199254740993.000001",
    "9007199254740993.01",
    "0.125",
    "2.345",
    "2.355",
    "1.005",
    "2.675",
    "-2.345",
    "1234.5678",
    "-0.004",
    "12.5",
    "-2.5",
    "-0.5",
    "0.4999",
    "3.14159",
    "0.0005",
    "0.0004",
    "90.00",
    "2.50",
    "-0.0000001",
    "92233720368547",
    "9.2e16",
};

void WriteParseSeeds(const fs::path& dir) {
    int i = 0;
    for (const char* text : kParseTexts) {
        // These seeds carry no selector byte: the file is the text itself.
        Write(dir, "test-" + std::to_string(i++), text);
    }
}

void WriteFormatSeeds(const fs::path& dir) {
    // Written as doubles, so each case is the nearest double to its literal; 0.1 + 0.2 is
    // 0.30000000000000004, not 0.3. The last two are the largest finite double and the smallest
    // subnormal.
    const double doubles[] = {30,
                              2.34,
                              -3.5,
                              1234567.891,
                              0.1 + 0.2,
                              0.0001234,
                              0.00001234,
                              999999999999999.0,
                              1e15,
                              123456789012345678.0,
                              0.0,
                              -0.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              100,
                              0x1.fffffffffffffp+1023,
                              0x1p-1074};
    using tavrolen::fuzz::ExactExtended;
    // The extended values nearest to the decimals named, by their bits.
    const tavrolen::Extended extended[] = {
        Quotient(1, 3),
        Quotient(2, 3),
        ExactExtended(0xd1b71758e219652c, -77, false),  // 0.0001
        ExactExtended(0xd1b1b8f5298d421d, -77, false),  // 0.00009999
        ExactExtended(0x807357e670e2c12b, -74, false),  // 0.00049
        ExactExtended(0x83126e978d4fdf3b, -74, false),  // 0.0005
        ExactExtended(0xa7c5ac471b478423, -80, false),  // 1e-5
        1e16,
        ExactExtended(0xe35fa9319fffd99a, -14, false),  // 999999999999999.4
        999999999999999.5,
        ExactExtended(0xab70fe17c79ac6ca, -1060, true),    // -1e-300
        ExactExtended(0xbf21e44003acdd2d, 933, false),     // 1e300
        ExactExtended(0x9fffffffffffff8d, -60, false),     // 9.9999999999999999
        ExactExtended(0xffffffffffffff48, -64, false),     // 0.99999999999999999
        ExactExtended(0xFFFFFFFFFFFFFFFF, 16320, false),   // the largest
        ExactExtended(0x8000000000000000, -16445, false),  // the smallest normal
        ExactExtended(1, -16445, false),                   // the smallest subnormal
    };
    int i = 0;
    for (double v : doubles) {
        Write(dir, "test-double-" + std::to_string(i++), DoubleBytes(v));
    }
    // The count can restart because the two series have different name prefixes.
    i = 0;
    for (const tavrolen::Extended& v : extended) {
        Write(dir, "test-extended-" + std::to_string(i++), ExtendedBytes(v));
    }
}

void WriteRoundSeeds(const fs::path& dir) {
    // The selector's upper bits pick the places: 0 -> 0, 1 -> 2, 2 -> 3.
    struct Case {
        // Read by the core's own ParseDecimalText, so the seed is the double a user's text would
        // give. "1.005" becomes a double slightly below 1.005, which is no longer a tie at two
        // places.
        const char* text;
        // An index into the choice of places, not the number of places itself.
        int placesIndex;
    };
    const Case cases[] = {
        {"0.125", 1},          {"2.345", 1},     {"2.355", 1},  {"1.005", 1},   {"2.675", 1},
        {"-2.345", 1},         {"1234.5678", 1}, {"-0.004", 1}, {"12.5", 0},    {"2.5", 0},
        {"-2.5", 0},           {"-0.5", 0},      {"0.4999", 0}, {"3.14159", 2}, {"0.0005", 2},
        {"0.0004", 2},         {"90.00", 1},     {"2.50", 1},   {"-", 1},       {"-0.0000001", 2},
        {"92233720368547", 1}, {"9.2e16", 1},    {"1e17", 1},   {"-1e17", 1},   {"9.3e15", 2},
        {"9.3e18", 0},         {"+INF", 1},      {"-INF", 0},   {"+NAN", 1},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The shift leaves bit 0 free for the type flag: index 2, for three places, gives selector
        // 4.
        const auto selector = static_cast<std::uint8_t>(c.placesIndex << 1);
        Write(dir, "test-" + std::to_string(i++),
              DoubleBytes(tavrolen::ParseDecimalText(c.text), selector));
    }
    using tavrolen::fuzz::ExactExtended;
    Write(dir, "test-ldbl-max",
          ExtendedBytes(ExactExtended(0xFFFFFFFFFFFFFFFF, 16320, false), 1 << 1));
    // -(2^63 - 0.5) and 2^63 - 0.5
    Write(dir, "test-int64-min", ExtendedBytes(ExactExtended(0xFFFFFFFFFFFFFFFF, -1, true), 0));
    // (2^64 - 1) x 2^-1 is 2^63 - 0.5. With places index 0 the half rounds to 2^63, one past the
    // largest int64, whereas the negative twin reaches -2^63, which still fits.
    Write(dir, "test-int64-limit", ExtendedBytes(ExactExtended(0xFFFFFFFFFFFFFFFF, -1, false), 0));
}

// The run fuzzer's input: the texts, the counts, the switches and the mesh
// position, one per line.
std::string FormBytes(const FormValues& v) {
    std::string bytes;
    // Fields are told apart by line position alone, so unchanged ones are written too, and a text
    // holding a newline would shift all later lines.
    for (const std::string& text : v.texts) {
        bytes += text + "\n";
    }
    for (const std::string& count : v.counts) {
        bytes += count + "\n";
    }
    // The switches share a single line, one character each, in the order of v.switches.
    for (bool on : v.switches) {
        bytes += on ? '1' : '0';
    }
    return bytes + "\n" + std::to_string(v.meshIntervalIndex);
}

// A case lists only its differences from a default FormValues, except for mesh, which is set every
// time.
struct FormCase {
    // Also the seed's file name, so it must be unique within the list; a repeated name would
    // overwrite the earlier seed.
    const char* name;
    std::vector<std::pair<TextField, const char*>> texts;
    std::vector<std::pair<CountField, const char*>> counts;
    std::vector<SwitchField> switches;
    int mesh;
};

void WriteRunSeeds(const fs::path& dir) {
    using T = TextField;
    using C = CountField;
    using S = SwitchField;
    const std::vector<std::pair<T, const char*>> openings = {
        {T::GableWidth, "8"},     {T::GableHeight, "2,5"}, {T::WindowHeight, "1.90"},
        {T::WindowWidth, "1.15"}, {T::DoorHeight, "2"},    {T::DoorWidth, "0.8"}};
    const std::vector<std::pair<C, const char*>> openingCounts = {
        {C::GableCount, "2"}, {C::WindowCount, "5"}, {C::DoorCount, "2"}};
    // A copy, so the case without a total area keeps the shorter list.
    auto openingsTotal = openings;
    openingsTotal.push_back({T::TotalWallArea, "120"});
    // Many cases aim at the edges of the arithmetic: two sides of 1e308 sum to 2e308, above the
    // largest double of about 1.8e308, and 1e-311 lies below the smallest normal double of about
    // 2.2e-308.
    const FormCase cases[] = {
        {"start", {}, {}, {}, 5},
        {"gables-windows-doors", openings, openingCounts, {}, 5},
        {"gables-windows-doors-total-area", openingsTotal, openingCounts, {S::UseTotalWallArea}, 5},
        {"walls-two-and-a-half-blocks", {{T::WallThicknessBlocks, "2,5"}}, {}, {}, 5},
        {"small-priced-block",
         {{T::BlockLength, "250"},
          {T::BlockWidth, "120"},
          {T::BlockHeight, "65"},
          {T::BlockWeight, "3.6"},
          {T::BlockPrice, "10"}},
         {},
         {},
         0},
        {"empty-height",
         {{T::WallHeight, ""}, {T::GableWidth, "8"}, {T::GableHeight, "2.5"}},
         {{C::GableCount, "1"}},
         {},
         5},
        {"openings-larger-than-walls",
         {{T::WindowHeight, "3"}, {T::WindowWidth, "4"}},
         {{C::WindowCount, "10"}},
         {},
         5},
        {"count-zero-total-checked", {{T::DoorTotalArea, "50"}}, {}, {S::UseDoorTotalArea}, 5},
        {"count-with-total",
         {{T::DoorTotalArea, "5,5"}, {T::DoorWidth, "9"}},
         {{C::DoorCount, "3"}},
         {S::UseDoorTotalArea},
         5},
        {"negative-count",
         {{T::GableWidth, "8"}, {T::GableHeight, "2.5"}},
         {{C::GableCount, "-2"}},
         {},
         5},
        {"count-not-whole",
         {{T::WindowHeight, "1"}, {T::WindowWidth, "1"}},
         {{C::WindowCount, "2,5"}},
         {},
         5},
        {"count-padded-with-white-space",
         {{T::WindowHeight, "1"}, {T::WindowWidth, "1"}},
         {{C::WindowCount, "\t2\r"}},
         {},
         5},
        {"count-whole-with-decimal-part",
         {{T::GableWidth, "8"}, {T::GableHeight, "2.5"}},
         {{C::GableCount, "2,0"}},
         {},
         5},
        {"lone-minus", {{T::WallHeight, "-"}}, {}, {}, 5},
        {"perimeter-overflows",
         {{T::BuildingLength, "1e308"}, {T::BuildingWidth, "1e308"}},
         {},
         {},
         5},
        {"infinity-times-zero", {{T::BuildingLength, "+INF"}, {T::WallHeight, "0"}}, {}, {}, 5},
        {"wall-area-too-large", {{T::WallHeight, "1e16"}}, {}, {}, 5},
        {"window-total-infinite",
         {{T::WindowTotalArea, "+INF"}},
         {{C::WindowCount, "1"}},
         {S::UseWindowTotalArea},
         5},
        {"infinity-minus-infinity",
         {{T::TotalWallArea, "+INF"}, {T::DoorHeight, "-INF"}, {T::DoorWidth, "1"}},
         {{C::DoorCount, "-1"}},
         {S::UseTotalWallArea},
         5},
        {"wall-thickness-zero", {{T::WallThicknessBlocks, "0"}}, {}, {}, 5},
        {"zero-by-zero-blocks",
         {{T::BlockLength, "0"}, {T::BlockHeight, "0"}, {T::WallHeight, "0"}},
         {},
         {},
         5},
        {"block-width-zero", {{T::BlockWidth, "0"}}, {}, {}, 5},
        {"price-too-large", {{T::BlockPrice, "1e300"}}, {}, {}, 5},
        {"denormal-length", {{T::BuildingLength, "1e-311"}}, {}, {}, 5},
        {"minus-joint-total-area", {{T::BlockHeight, "-10"}}, {}, {S::UseTotalWallArea}, 5},
        {"no-perimeter-with-gables",
         {{T::BuildingLength, "0"},
          {T::BuildingWidth, "0"},
          {T::GableWidth, "8"},
          {T::GableHeight, "2"}},
         {{C::GableCount, "1"}},
         {},
         5},
        {"no-mesh-interval", {}, {}, {}, -1},
        {"mesh-int32-max", {}, {}, {}, std::numeric_limits<std::int32_t>::max()},
    };
    for (const FormCase& c : cases) {
        // Fresh for each case, so no field leaks from one seed into the next.
        FormValues v;
        for (const auto& [field, text] : c.texts) {
            // Assignment replaces the start text, so a case can also empty a field; leaving the
            // field out keeps the start text instead.
            v.text(field) = text;
        }
        for (const auto& [field, text] : c.counts) {
            v.count(field) = text;
        }
        for (SwitchField s : c.switches) {
            // Cases can only turn switches on; one that is not listed keeps its start value.
            v.flag(s) = true;
        }
        // Stored without a range check, so -1 and the int32 maximum reach the seed unchanged.
        v.meshIntervalIndex = c.mesh;
        Write(dir, c.name, FormBytes(v));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before any writing, so a wrong call leaves the disk untouched and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // Each subdirectory gets the input format of its own target, and these formats differ: bare
    // text, selector plus number, or form lines. A writer and its directory name must therefore
    // change together, while the order of the four calls is free.
    WriteParseSeeds(root / "fuzz_parse_decimal");
    WriteFormatSeeds(root / "fuzz_format_number");
    WriteRoundSeeds(root / "fuzz_round_to_places");
    WriteRunSeeds(root / "fuzz_calc_run");
    return 0;
}
