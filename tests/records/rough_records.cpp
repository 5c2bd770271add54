// Records as rough as callers send them, and now and then a line that is no
// record at all.

#include <array>
#include <string>
#include <string_view>

#include "tests/records/record_kinds.h"

namespace tavrolen::records {
namespace {

using namespace std::string_view_literals;

// Exponents at the ends of the integer types the tool might read them into.
constexpr std::array<std::string_view, 13> kWideExponents = {
    "2147483647",          "2147483648",        "4294967296",          "4294967297",
    "-2147483649",         "-4294967296",       "-4294967297",         "999999999999999",
    "1000000000000000",    "-1000000000000000", "9223372036854775807", "-9223372036854775808",
    "99999999999999999999"};

// Texts as JSON string contents: signs alone, infinities and NaN, thousands
// marks, units, hexadecimal, cut exponents, JSON escapes (a tab, a
// no-break space, a carriage return), values beyond a double's range.
constexpr std::array<std::string_view, 34> kSpecialTexts = {""sv,
                                                            "0"sv,
                                                            " "sv,
                                                            "-"sv,
                                                            "+"sv,
                                                            "."sv,
                                                            ",5"sv,
                                                            "5,"sv,
                                                            "+INF"sv,
                                                            "-INF"sv,
                                                            "+NAN"sv,
                                                            "-NAN"sv,
                                                            "INF"sv,
                                                            "NAN"sv,
                                                            "abc"sv,
                                                            "1,234.5"sv,
                                                            "1.2.3"sv,
                                                            "1 000"sv,
                                                            "12 м"sv,
                                                            "2,5 м"sv,
                                                            "0x10"sv,
                                                            "12e"sv,
                                                            "12e+"sv,
                                                            "e5"sv,
                                                            R"(\t7)"sv,
                                                            "1e400"sv,
                                                            "1e-400"sv,
                                                            "-1e400"sv,
                                                            "1,7976931348623159e308"sv,
                                                            "4,9e-324"sv,
                                                            "12345678901234567890123"sv,
                                                            "0,00000000000000000000000001"sv,
                                                            R"(\u00a08)"sv,
                                                            R"(8,5\r)"sv};

// Counts beside the usual 0 to 11: negative, padded with spaces or other
// white space, at the ends of 32 bits, not whole, whole but written with a
// decimal part, empty.
constexpr std::array<std::string_view, 14> kOddCounts = {
    "-1",  "-5", " 2 ", R"(\t2\r)", "2147483647", "2147483648", "-2147483648",
    "abc", "",   "1,5", "2,0",      "+3",         "03",         "1e2"};

// MeshIntervalIndex beside -1 to 6: beyond 32 bits, not whole, not a number.
constexpr std::array<std::string_view, 7> kOddMeshIndexes = {
    "2147483647", "2147483648", "-2147483649", "1.5", "1e1", R"("3")", "null"};

// Lines that are no valid record. Each is one line of the input: the 0x1A
// byte does not end it, and neither does a NUL byte.
constexpr std::array<std::string_view, 15> kBadLines = {"not json"sv,
                                                        "{"sv,
                                                        "[]"sv,
                                                        ""sv,
                                                        R"({"Foo":"1"})"sv,
                                                        R"({"BlockLength":0})"sv,
                                                        R"({"GableCount":true})"sv,
                                                        R"({"UseTotalWallArea":"true"})"sv,
                                                        R"({"WallHeight":"2","WallHeight":"3"})"sv,
                                                        "\x1a"sv,
                                                        "{\"WallHeight\":\"2\"}\x1a"sv,
                                                        "{\"WallHeight\":\"2\0\"}"sv,
                                                        R"({"WallHeight":"2\u0000"})"sv,
                                                        "{\"WallHeight\":\"\xff\"}"sv,
                                                        R"({"WallHeight":"\ud800"})"sv};

// Digits with up to three places after a comma or a point; the whole part
// mostly small.
std::string Decimal(std::mt19937_64& random) {
    std::string text = std::to_string(OneIn(random, 5) ? Pick(random, 100000) : Pick(random, 40));
    const std::size_t places = Pick(random, 4);
    if (places > 0) {
        text += OneIn(random, 2) ? ',' : '.';
        for (std::size_t i = 0; i < places; ++i) {
            text += static_cast<char>('0' + Pick(random, 10));
        }
    }
    return text;
}

std::string Exponent(std::mt19937_64& random) {
    const std::size_t e = Pick(random, 10);
    if (e < 6) {
        return std::to_string(static_cast<int>(Pick(random, 7)) - 3);
    }
    if (e < 8) {
        return std::to_string(static_cast<int>(Pick(random, 801)) - 400);
    }
    return std::string(PickOf(random, kWideExponents));
}

std::string TextValue(std::mt19937_64& random) {
    const std::size_t r = Pick(random, 100);
    if (r < 45) {
        return Decimal(random);
    }
    if (r < 70) {
        return Decimal(random) + (OneIn(random, 2) ? "e" : "E") + Exponent(random);
    }
    if (r < 78) {
        return "-" + Decimal(random);
    }
    return std::string(PickOf(random, kSpecialTexts));
}

std::string CountValue(std::mt19937_64& random) {
    if (Pick(random, 10) < 7) {
        return std::to_string(Pick(random, 12));
    }
    return std::string(PickOf(random, kOddCounts));
}

std::string MeshIndexValue(std::mt19937_64& random) {
    if (Pick(random, 10) < 9) {
        return std::to_string(static_cast<int>(Pick(random, 8)) - 1);
    }
    return std::string(PickOf(random, kOddMeshIndexes));
}

// A record naming a random choice of keys, possibly none, sometimes with an
// id.
void AppendRecord(std::mt19937_64& random, std::string& out, std::string_view lineEnd) {
    JsonLine r(out);
    for (std::string_view key : kTextKeys) {
        if (Pick(random, 100) < 35) {
            r.Text(key, TextValue(random));
        }
    }
    for (std::string_view key : kCountKeys) {
        if (Pick(random, 100) < 30) {
            r.Text(key, CountValue(random));
        }
    }
    for (std::string_view key : kSwitchKeys) {
        if (Pick(random, 100) < 10) {
            r.Raw(key, OneIn(random, 2) ? "true" : "false");
        }
    }
    if (Pick(random, 100) < 20) {
        r.Raw(kMeshIntervalKey, MeshIndexValue(random));
    }
    if (Pick(random, 100) < 5) {
        const std::string number = std::to_string(Pick(random, 1000000));
        r.Raw("id", OneIn(random, 2) ? number : "\"r-" + number + '"');
    }
    r.End(lineEnd);
}

}  // namespace

void AppendRoughLine(std::mt19937_64& random, std::string& out) {
    const std::size_t r = Pick(random, 1000);
    if (r < 10) {
        out += PickOf(random, kBadLines);
        out += '\n';
    } else {
        AppendRecord(random, out, r < 15 ? "\r\n" : "\n");
    }
}

}  // namespace tavrolen::records
