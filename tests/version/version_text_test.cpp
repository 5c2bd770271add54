// Which string of a version record becomes the version text.

#include <gtest/gtest.h>

#include <functional>

#include "record_samples.h"
#include "ui/version/version.h"

namespace tavrolen {
namespace {

using namespace tavrolen::testing;

// Runs VersionTextFromRecord over records that differ in one respect each and compares the text.
// The first translation pair forms the key of a string table; in that table FileVersion decides,
// and ProductName counts just when FileVersion is absent. A record that breaks this chain at some
// point gives an empty text, not an error. The last test pins how the key itself is spelled.
struct TextCase {
    const char* name;
    // A function and not a finished record, so a case can change the block tree before serializing
    // it, and the building runs under the case's own trace.
    std::function<std::vector<std::uint8_t>()> record;
    std::string expected;
};

TEST(VersionTextFromRecord, FollowsTheRulesOfTheFirstTranslation) {
    const TextCase cases[] = {
        {"FileVersion wins over ProductName",
         [] {
             return RussianRecord({{"ProductName", "Калькулятор"}, {"FileVersion", "1.0.0.1"}});
         },
         "1.0.0.1"},
        {"FileVersion wins even when it comes first",
         [] {
             return RussianRecord({{"FileVersion", "1.0.0.1"}, {"ProductName", "Калькулятор"}});
         },
         "1.0.0.1"},
        {"ProductName alone, Cyrillic read as UTF-8",
         [] {
             return RussianRecord({{"ProductName", "Калькулятор"}});
         },
         "Калькулятор"},
        {"an empty FileVersion still replaces ProductName",
         [] {
             // Being present is what counts, not having text: the empty string wins over the
             // product name.
             return RussianRecord({{"ProductName", "Калькулятор"}, {"FileVersion", ""}});
         },
         ""},
        {"neither string",
         [] {
             return RussianRecord({{"CompanyName", "Tavrolen"}});
         },
         ""},
        {"empty string table", [] { return RussianRecord({}); }, ""},
        {"several pairs: only the first counts",
         [] {
             // The table of the first pair is stored second here, so the order of the tables must
             // not matter.
             return Record({kRussian, kEnglish}, {{"040904B0", {{"FileVersion", "2.0"}}},
                                                  {"041904E3", {{"FileVersion", "1.0.0.1"}}}});
         },
         "1.0.0.1"},
        {"a non-Russian first pair forms its own key",
         [] {
             return Record({kEnglish, kRussian}, {{"040904B0", {{"FileVersion", "2.0"}}},
                                                  {"041904E3", {{"FileVersion", "1.0.0.1"}}}});
         },
         "2.0"},
        {"first pair without a table, second with one",
         [] {
             // The second pair has a table with a version, but it is not tried once the first pair
             // finds none.
             return Record({kEnglish, kRussian}, {{"041904E3", {{"FileVersion", "1.0.0.1"}}}});
         },
         ""},
        {"no string table for the key",
         [] {
             return Record({kRussian}, {{"040904B0", {{"FileVersion", "1.0.0.1"}}}});
         },
         ""},
        {"no StringFileInfo at all", [] { return Record({kRussian}, {}); }, ""},
        {"no translation pair", [] { return RecordWithTranslationBytes({}); }, ""},
        {"translation of 2 bytes",
         [] {
             // A language with no code page: a pair needs 4 bytes.
             return RecordWithTranslationBytes({0x19, 0x04});
         },
         ""},
        {"translation of 3 bytes",
         [] {
             return RecordWithTranslationBytes({0x19, 0x04, 0xE3});
         },
         ""},
        {"translation of 5 bytes uses its first pair",
         [] {
             // The first four bytes read as 0x0419 and 0x04E3, which gives the key 041904E3; the
             // fifth byte is left over and ignored.
             return RecordWithTranslationBytes({0x19, 0x04, 0xE3, 0x04, 0x09});
         },
         "1.0.0.1"},
        {"no Translation value",
         [] {
             VersionBlock root = MakeVersionInfo(FixedFileInfo{}, {kRussian},
                                                 {{"041904E3", {{"FileVersion", "1.0.0.1"}}}});
             // The VarFileInfo block stays, with nothing in it, unlike the next case, where the
             // block itself is gone.
             root.Child("VarFileInfo")->children.clear();
             return SerializeVersionBlock(root);
         },
         ""},
        {"no VarFileInfo",
         [] {
             VersionBlock root = MakeVersionInfo(FixedFileInfo{}, {kRussian},
                                                 {{"041904E3", {{"FileVersion", "1.0.0.1"}}}});
             // Relies on VarFileInfo being the last child of the root; in another order this would
             // take away the string tables instead.
             root.children.pop_back();
             return SerializeVersionBlock(root);
         },
         ""},
        {"empty record", [] { return std::vector<std::uint8_t>{}; }, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VersionTextFromRecord(c.record()), c.expected);
    }
}

TEST(VersionTextFromRecord, KeysAreTheLanguageThenTheCodePageInUpperCaseHex) {
    // 0x00EF shows that each half is padded to four digits, and the letters show the upper case.
    const TranslationPair pair{0xABCD, 0x00EF};
    ASSERT_EQ(StringTableKey(pair), "ABCD00EF");
    EXPECT_EQ(VersionTextFromRecord(Record({pair}, {{"ABCD00EF", {{"FileVersion", "3"}}}})), "3");
    // With the halves swapped the table exists but is not found.
    EXPECT_EQ(VersionTextFromRecord(Record({pair}, {{"EFABCD00", {{"FileVersion", "3"}}}})), "");
}

}  // namespace
}  // namespace tavrolen
