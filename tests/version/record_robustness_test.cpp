// Damaged version records: every lookup stays inside the bytes and ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "record_samples.h"
#include "ui/version/version.h"
#include "ui/version/version_query.h"

namespace tavrolen {
namespace {

using namespace tavrolen::testing;
using Bytes = std::vector<std::uint8_t>;

// The order counts: ProductName comes before FileVersion, so a broken ProductName block can hide
// the version behind it.
Bytes GoodRecord() {
    return RussianRecord({{"ProductName", "Калькулятор"}, {"FileVersion", "1.0.0.1"}});
}

// Where the block with this key starts in a record.
std::size_t BlockAt(const Bytes& record, std::u16string_view key) {
    // Keys are stored as UTF-16 with the low byte first, so 'F' becomes 46 00. The closing zero is
    // not part of the pattern, and the first match is taken.
    Bytes pattern;
    for (char16_t unit : key) {
        pattern.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        pattern.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    const auto found = std::search(record.begin(), record.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, record.end());
    // Three 16-bit fields come before the key: the block length at 0, the value length at 2 and
    // the type at 4. Stepping back over these 6 bytes gives the start of the block, so the key
    // must occur in the record.
    return static_cast<std::size_t>(found - record.begin()) - 6;
}

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    // Damage need not give the empty text: the version may still be readable, or another string
    // may take its place.
    std::string expected;
};

TEST(DamagedRecord, GivesADefinedTextAndNeverReadsOutside) {
    const Damage cases[] = {
        {"undamaged", [](Bytes&) {}, "1.0.0.1"},
        {"one byte", [](Bytes& r) { r.resize(1); }, ""},
        {"header only", [](Bytes& r) { r.resize(6); }, ""},
        {"odd size cut inside the root key", [](Bytes& r) { r.resize(13); }, ""},
        {"cut one byte short", [](Bytes& r) { r.pop_back(); }, ""},
        {"root length 0", [](Bytes& r) { PutU16(r, 0, 0); }, ""},
        {"root length shorter than a header", [](Bytes& r) { PutU16(r, 0, 5); }, ""},
        {"root length past the end", [](Bytes& r) { PutU16(r, 0, 0xFFFF); }, ""},
        {"root key is not VS_VERSION_INFO", [](Bytes& r) { r[6] = 'W'; }, ""},
        {"root key without a terminating zero",
         [](Bytes& r) { std::fill(r.begin() + 6, r.end(), 0x41); }, ""},
        {"root value length past its block", [](Bytes& r) { PutU16(r, 2, 0xFFFF); }, ""},
        {"StringFileInfo length 0, no endless loop",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"StringFileInfo"), 0); }, ""},
        {"StringFileInfo runs past the root",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"StringFileInfo"), 0xFFF0); }, ""},
        {"string table length 0, no endless loop",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"041904E3"), 0); }, ""},
        {"ProductName length 0 hides the strings after it",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"ProductName"), 0); }, ""},
        {"FileVersion value length huge is cut at its block",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"FileVersion") + 2, 0xFFFF); }, "1.0.0.1"},
        {"FileVersion value without its zero ends with the value",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"FileVersion") + 2, 3); }, "1.0"},
        {"FileVersion value length 0",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"FileVersion") + 2, 0); }, ""},
        {"FileVersion key without a terminating zero",
         [](Bytes& r) {
             const std::size_t at = BlockAt(r, u"FileVersion");
             // The 11 letters take 22 bytes after the 6-byte header, so a block of 28 bytes has no
             // room for the closing zero. The key then does not count as FileVersion, and the
             // product name is expected.
             PutU16(r, at, 6 + 22);  // the block ends right after the key's letters
         },
         "Калькулятор"},
        {"Translation value length huge is cut at its block",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"Translation") + 2, 0xFFFF); }, "1.0.0.1"},
        {"Translation block cut inside its value",
         [](Bytes& r) {
             const std::size_t at = BlockAt(r, u"Translation");
             // This relies on Translation being the last block of the record: its length then
             // falls 2 bytes short, and only half of the 4-byte pair of language and code page is
             // left inside.
             PutU16(r, at, static_cast<std::uint16_t>(r.size() - at - 2));
         },
         ""},
        {"VarFileInfo longer than the root",
         [](Bytes& r) { PutU16(r, BlockAt(r, u"VarFileInfo"), 0x1000); }, ""},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes record = GoodRecord();
        c.apply(record);
        // An exact-size copy lets the sanitizers catch any read past the end.
        const auto exact = std::make_unique<std::uint8_t[]>(record.size());
        // Shrinking a vector keeps its allocation, so a read past the end of a cut `record` could
        // still land in memory the vector owns. The new array ends exactly where the data ends.
        std::copy(record.begin(), record.end(), exact.get());
        EXPECT_EQ(VersionTextFromRecord({exact.get(), record.size()}), c.expected);
    }
}

TEST(DamagedRecord, EveryShorterPrefixGivesTheEmptyText) {
    const Bytes record = GoodRecord();
    for (std::size_t size = 0; size < record.size(); ++size) {
        const Bytes prefix(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(size));
        // The root's length field still states the full size, so it points past the end of a
        // shorter record. Below two bytes not even that field is whole.
        EXPECT_EQ(VersionTextFromRecord(prefix), "") << size << " bytes";
    }
}

// Random damage, with a fixed seed: the result may be anything, but every
// lookup must end without touching memory outside the record.
TEST(DamagedRecord, SurvivesRandomDamage) {
    std::mt19937 random(20240601);
    const Bytes good = GoodRecord();
    for (int round = 0; round < 20000; ++round) {
        Bytes record = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // The bytes are changed before the record is cut: here it still has its full size, so
            // the modulo cannot divide by zero.
            record[random() % record.size()] = static_cast<std::uint8_t>(random());
        }
        // The + 1 lets the full length come up as well, so some rounds test changed bytes without
        // a cut.
        record.resize(random() % (record.size() + 1));
        const std::string text = VersionTextFromRecord(record);
        // A 16-bit unit of 2 bytes becomes at most 3 bytes of UTF-8, so a text made from the
        // record stays well below this bound. For an empty record the bound is 0.
        EXPECT_LE(text.size(), 3 * record.size());
        (void)QueryVersionValue(record, "\\");
    }
}

}  // namespace
}  // namespace tavrolen
