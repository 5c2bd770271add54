// The input check: which texts a field accepts, the message for each kind
// of refusal, which fields a run looks at and in what order, and a checked
// run that refuses walls taken up by windows and doors.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/form_values.h"
#include "calc/input_check.h"
#include "tests/common/core_run.h"
#include "tests/common/report_lines.h"

namespace tavrolen {
namespace {

// One row of the table below: `text` is checked as if typed into `field`. The texts are plain
// pointers, so whatever they point to must outlive the tests; literals and the constants at
// namespace scope do.
struct TextCase {
    const char* name;
    FieldRef field;
    const char* text;
    const char* message;  // nullptr: accepted
};

class CheckFieldTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(CheckFieldTextTest, AcceptsOrExplains) {
    const TextCase& c = GetParam();
    const std::optional<std::string> message = CheckFieldText(FieldRow(c.field), c.text);
    // The two kinds of row need separate comparisons: a null `message` can't be compared as text,
    // and it stands for the absence of a message.
    if (c.message == nullptr) {
        EXPECT_EQ(message, std::nullopt) << c.text;
    } else {
        // value_or turns a wrongly accepted text into "(accepted)", so the failure prints both
        // sides instead of reading an empty optional. The left side is a std::string, so the texts
        // are compared, not the pointers.
        EXPECT_EQ(message.value_or("(accepted)"), c.message) << c.text;
    }
}

// The tails start with the period that ends the head, so a head passed to Msg has none. A no-break
// space (U+00A0) keeps the unit on the number's line; an ordinary space here would make the
// comparison fail.
constexpr const char* kLength = ". Введите число от 0,01 до 1000\u00A0м, например 10 или 10,5.";
// An empty price counts as 0, so this tail says so; the row EmptyPriceIsZero holds the other half
// of that rule, that "" is accepted here while an empty length is refused.
constexpr const char* kPrice =
    ". Введите число от 0 до 10000\u00A0р, например 55 или 0. Пустое поле\u00A0— 0.";
constexpr const char* kWindows = ". Введите целое число от 0 до 9999, например 5.";
constexpr const char* kGables = ". Введите целое число от 0 до 9999, например 2.";

// Joins what is wrong with the text to the advice for the field. Callers that build the head from
// a std::string pass c_str() of a temporary, which lives until the joined copy has been made.
std::string Msg(const char* head, const char* tail) {
    return std::string(head) + tail;
}

// These constants are objects at namespace scope because the table keeps only their c_str()
// pointers: a local or temporary string would leave the rows pointing at freed memory.
const std::string kLengthAbc = Msg("Длина строения: «abc»\u00A0— не число", kLength);
const std::string kLengthEmpty = Msg("Длина строения: поле пустое", kLength);
// INF and NAN are words that FormatNumber writes, yet as input they are refused as no number, not
// as too large or too small.
const std::string kLengthInf = Msg("Длина строения: «+INF»\u00A0— не число", kLength);
const std::string kLengthNan = Msg("Длина строения: «-NAN»\u00A0— не число", kLength);
const std::string kLengthUnit = Msg("Длина строения: «10 м»\u00A0— не число", kLength);
const std::string kLengthTwoMarks = Msg("Длина строения: «1,5,5»\u00A0— не число", kLength);
const std::string kLengthExponentOnly = Msg("Длина строения: «1e»\u00A0— не число", kLength);
const std::string kLengthNegative = Msg("Длина строения: «-10»\u00A0— меньше допустимого", kLength);
const std::string kLengthTooSmall =
    Msg("Длина строения: «0,0099»\u00A0— меньше допустимого", kLength);
const std::string kLengthTooLarge =
    Msg("Длина строения: «1000,01»\u00A0— больше допустимого", kLength);
// Numbers beyond a double are out of range, not "не число"; below its
// smallest they are the 0 they read as.
const std::string kLengthHuge = Msg("Длина строения: «1e400»\u00A0— больше допустимого", kLength);
// The sign picks the side: -1e400 is beyond a double and counts as too small, where 1e400 counts
// as too large.
const std::string kLengthHugeNegative =
    Msg("Длина строения: «-1e400»\u00A0— меньше допустимого", kLength);
const std::string kLength401Digits = "1" + std::string(400, '0');
// The quoted text is cut to 30 characters and an ellipsis: the 1 and 29 of the 400 zeros.
const std::string kLengthManyDigits =
    Msg(("Длина строения: «1" + std::string(29, '0') + "…»\u00A0— больше допустимого").c_str(),
        kLength);
// Read as 0, which is below 0,01. The same text is accepted for the joint thickness, whose range
// starts at 0.
const std::string kLengthTiny = Msg("Длина строения: «1e-400»\u00A0— меньше допустимого", kLength);
const std::string kLengthLoneMinus = Msg("Длина строения: «-»\u00A0— не число", kLength);
const std::string kPriceSpace = Msg("Цена блока: «1 200»\u00A0— не число", kPrice);
const std::string kPriceNegative = Msg("Цена блока: «-1»\u00A0— меньше допустимого", kPrice);
const std::string kBlockHeightZero =
    "Высота блока: «0»\u00A0— меньше допустимого. Введите число от 10 до 1000\u00A0мм, например "
    "188.";
const std::string kWindowsTooMany =
    Msg("Количество окон: «123456»\u00A0— больше допустимого", kWindows);
// Too big for 32 bits, yet still refused as too large: digits that overflow an int must not turn
// into a wrapped value or into the message for a text that isn't a whole number.
const std::string kWindowsHuge =
    Msg("Количество окон: «99999999999»\u00A0— больше допустимого", kWindows);
const std::string kWindowsNegative =
    Msg("Количество окон: «-1»\u00A0— меньше допустимого", kWindows);
const std::string kWindowsFraction = Msg("Количество окон: «1,5»\u00A0— не целое число", kWindows);
const std::string kWindowsEmpty = Msg("Количество окон: поле пустое", kWindows);
// A whole number that is not written in digits reads as 0 in the windows:
// the message says how to write it.
const std::string kGablesWholeWithComma =
    Msg("Количество фронтонов: «2,0»\u00A0— целое число пишется одними цифрами: 2", kGables);
const std::string kGablesWholeWithPoint =
    Msg("Количество фронтонов: «2.»\u00A0— целое число пишется одними цифрами: 2", kGables);
// The advice spells out the value, not the typed digits: 1e3 is 1000, inside the range, so the
// head ends in 1000.
const std::string kGablesExponent =
    Msg("Количество фронтонов: «1e3»\u00A0— целое число пишется одними цифрами: 1000", kGables);
// The suggested spelling drops the sign of zero. Plain "-0" is accepted as a count, so it is the
// decimal part that causes the refusal.
const std::string kGablesMinusZero =
    Msg("Количество фронтонов: «-0,0»\u00A0— целое число пишется одними цифрами: 0", kGables);
// The range is judged before the spelling: -2,0 is whole, but advising "-2" would send the user to
// another refusal.
const std::string kGablesNegativeWhole =
    Msg("Количество фронтонов: «-2,0»\u00A0— меньше допустимого", kGables);
const std::string kGablesHuge =
    Msg("Количество фронтонов: «1e400»\u00A0— больше допустимого", kGables);
// A fraction is judged before the range: -0,5 is also below 0, but the message says it isn't
// whole.
const std::string kGablesNegativeFraction =
    Msg("Количество фронтонов: «-0,5»\u00A0— не целое число", kGables);
const std::string kGablesLetters =
    Msg("Количество фронтонов: «abc»\u00A0— не целое число", kGables);
const std::string kGablesInfinity =
    Msg("Количество фронтонов: «+INF»\u00A0— не целое число", kGables);
constexpr const char* kMesh = ". Введите номер в списке от 0 до 5, например 5.";
const std::string kMeshWholeWithPoint =
    Msg("Кладочная сетка: «3.0»\u00A0— целое число пишется одними цифрами: 3", kMesh);
const std::string kMeshFraction = Msg("Кладочная сетка: «2.5»\u00A0— не целое число", kMesh);
// 2147483648 is 2 to the 31st, one more than a signed 32-bit int holds; it must be refused as too
// large and not wrap to a negative position.
const std::string kMeshBeyond32Bits =
    Msg("Кладочная сетка: «2147483648»\u00A0— больше допустимого", kMesh);
// 1e2 is whole, but 100 is above 5, so the range message wins over the advice to write digits; 1e3
// gables are in range and get the advice.
const std::string kMeshExponent = Msg("Кладочная сетка: «1e2»\u00A0— больше допустимого", kMesh);
const std::string kMeshEmpty = Msg("Кладочная сетка: поле пустое", kMesh);
const std::string kMeshSeven =
    "Кладочная сетка: «7»\u00A0— больше допустимого. Введите номер в списке от 0 до 5, например 5.";
const std::string kJointNegative =
    "Толщина раствора в кладке: «-2»\u00A0— меньше допустимого. "
    "Введите число от 0 до 50\u00A0мм, например 10.";
const std::string kControlCharacters = Msg("Длина строения: «1<U+001B>2»\u00A0— не число", kLength);
// Works on whole strings because the repeated character takes several bytes in UTF-8, where
// std::string(count, char) repeats a single byte. Zero or fewer `times` gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}
// 40 letters typed, 30 shown.
const std::string kLongTyped = Repeat("а", 40);
// The limit counts characters, not bytes: the Cyrillic letter takes two bytes, so the 30 letters
// shown are 60 bytes and the cut falls between letters.
const std::string kLongText =
    Msg(("Длина строения: «" + Repeat("а", 30) + "…»\u00A0— не число").c_str(), kLength);
// "5" and 100 000 bytes that are no UTF-8: each shown as U+FFFD and cut as
// any other text.
const std::string kNotUtf8Typed = "5" + std::string(100000, '\x80');
// The 5 uses one of the 30 places, which leaves 29 replacement characters from the 100 000 stray
// bytes.
const std::string kNotUtf8 =
    Msg(("Длина строения: «5" + Repeat("\uFFFD", 29) + "…»\u00A0— не число").c_str(), kLength);
// Characters that show nothing or act on the rest of the message.
const std::string kZeroWidthSpace = Msg("Длина строения: «5<U+200B>»\u00A0— не число", kLength);
const std::string kRightToLeftOverride =
    Msg("Длина строения: «<U+202E>5»\u00A0— не число", kLength);
const std::string kByteOrderMark = Msg("Длина строения: «<U+FEFF>5»\u00A0— не число", kLength);
const std::string kSoftHyphen = Msg("Длина строения: «5<U+00AD>»\u00A0— не число", kLength);
const std::string kC1Control = Msg("Длина строения: «5<U+009B>»\u00A0— не число", kLength);
const std::string kLineSeparator = Msg("Длина строения: «5<U+2028>0»\u00A0— не число", kLength);

INSTANTIATE_TEST_SUITE_P(
    Table, CheckFieldTextTest,
    testing::Values(
        TextCase{"Whole", TextField::BuildingLength, "10", nullptr},
        TextCase{"DecimalComma", TextField::BuildingLength, "12,5", nullptr},
        TextCase{"SpacesAround", TextField::BuildingLength, " \t12.5 ", nullptr},
        TextCase{"Exponent", TextField::BuildingLength, "1e2", nullptr},
        TextCase{"TrailingPoint", TextField::BuildingLength, "5.", nullptr},
        TextCase{"LeadingPoint", TextField::BuildingLength, ".5", nullptr},
        TextCase{"LowEnd", TextField::BuildingLength, "0,01", nullptr},
        TextCase{"HighEnd", TextField::BuildingLength, "1000", nullptr},
        TextCase{"Letters", TextField::BuildingLength, "abc", kLengthAbc.c_str()},
        TextCase{"Empty", TextField::BuildingLength, "", kLengthEmpty.c_str()},
        TextCase{"OnlySpaces", TextField::BuildingLength, "   ", kLengthEmpty.c_str()},
        TextCase{"Infinity", TextField::BuildingLength, "+INF", kLengthInf.c_str()},
        TextCase{"NotANumber", TextField::BuildingLength, "-NAN", kLengthNan.c_str()},
        TextCase{"Unit", TextField::BuildingLength, "10 м", kLengthUnit.c_str()},
        TextCase{"SecondMark", TextField::BuildingLength, "1,5,5", kLengthTwoMarks.c_str()},
        TextCase{"ExponentWithoutDigits", TextField::BuildingLength, "1e",
                 kLengthExponentOnly.c_str()},
        TextCase{"LoneMinus", TextField::BuildingLength, "-", kLengthLoneMinus.c_str()},
        TextCase{"BeyondADouble", TextField::BuildingLength, "1e400", kLengthHuge.c_str()},
        TextCase{"BeyondADoubleNegative", TextField::BuildingLength, "-1e400",
                 kLengthHugeNegative.c_str()},
        TextCase{"FourHundredAndOneDigits", TextField::BuildingLength, kLength401Digits.c_str(),
                 kLengthManyDigits.c_str()},
        TextCase{"BelowADoubleIsZero", TextField::BuildingLength, "1e-400", kLengthTiny.c_str()},
        TextCase{"BelowADoubleIsAZeroJoint", TextField::JointThickness, "1e-400", nullptr},
        TextCase{"BelowADoubleIsAZeroJointNegative", TextField::JointThickness, "-1e-400", nullptr},
        TextCase{"Negative", TextField::BuildingLength, "-10", kLengthNegative.c_str()},
        TextCase{"BelowTheLowEnd", TextField::BuildingLength, "0,0099", kLengthTooSmall.c_str()},
        TextCase{"AboveTheHighEnd", TextField::BuildingLength, "1000,01", kLengthTooLarge.c_str()},
        TextCase{"ControlCharactersWrittenOut", TextField::BuildingLength,
                 "1\x1b"
                 "2",
                 kControlCharacters.c_str()},
        TextCase{"LongTextCut", TextField::BuildingLength, kLongTyped.c_str(), kLongText.c_str()},
        TextCase{"NotUtf8ShownAsReplacementCharactersAndCut", TextField::BuildingLength,
                 kNotUtf8Typed.c_str(), kNotUtf8.c_str()},
        TextCase{"ZeroWidthSpaceWrittenOut", TextField::BuildingLength, "5\u200B",
                 kZeroWidthSpace.c_str()},
        TextCase{"RightToLeftOverrideWrittenOut", TextField::BuildingLength, "\u202E5",
                 kRightToLeftOverride.c_str()},
        TextCase{"ByteOrderMarkWrittenOut", TextField::BuildingLength, "\uFEFF5",
                 kByteOrderMark.c_str()},
        TextCase{"SoftHyphenWrittenOut", TextField::BuildingLength, "5\u00AD", kSoftHyphen.c_str()},
        TextCase{"C1ControlWrittenOut", TextField::BuildingLength, "5\u009B", kC1Control.c_str()},
        TextCase{"LineSeparatorWrittenOut", TextField::BuildingLength, "5\u20280",
                 kLineSeparator.c_str()},
        TextCase{"EmptyPriceIsZero", TextField::BlockPrice, "", nullptr},
        TextCase{"PriceZero", TextField::BlockPrice, "0", nullptr},
        TextCase{"PriceWithSpace", TextField::BlockPrice, "1 200", kPriceSpace.c_str()},
        TextCase{"NegativePrice", TextField::BlockPrice, "-1", kPriceNegative.c_str()},
        TextCase{"ZeroBlockHeight", TextField::BlockHeight, "0", kBlockHeightZero.c_str()},
        TextCase{"ZeroJoint", TextField::JointThickness, "0", nullptr},
        TextCase{"NegativeJoint", TextField::JointThickness, "-2", kJointNegative.c_str()},
        TextCase{"CountZero", CountField::WindowCount, "0", nullptr},
        TextCase{"CountHighEndWithSpaces", CountField::WindowCount, " 9999 ", nullptr},
        TextCase{"CountBeforeATab", CountField::DoorCount, "0\t", nullptr},
        TextCase{"CountAfterACarriageReturn", CountField::DoorCount, "\r7", nullptr},
        TextCase{"CountMinusZeroBeforeANewline", CountField::DoorCount, "-0\n", nullptr},
        TextCase{"CountTooMany", CountField::WindowCount, "123456", kWindowsTooMany.c_str()},
        TextCase{"CountBeyond32Bits", CountField::WindowCount, "99999999999", kWindowsHuge.c_str()},
        TextCase{"CountNegative", CountField::WindowCount, "-1", kWindowsNegative.c_str()},
        TextCase{"CountFraction", CountField::WindowCount, "1,5", kWindowsFraction.c_str()},
        TextCase{"CountEmpty", CountField::WindowCount, "", kWindowsEmpty.c_str()},
        TextCase{"CountWholeWithADecimalComma", CountField::GableCount, "2,0",
                 kGablesWholeWithComma.c_str()},
        TextCase{"CountWholeWithATrailingPoint", CountField::GableCount, "2.",
                 kGablesWholeWithPoint.c_str()},
        TextCase{"CountWholeWithAnExponent", CountField::GableCount, "1e3",
                 kGablesExponent.c_str()},
        TextCase{"CountMinusZeroWithADecimalPart", CountField::GableCount, "-0,0",
                 kGablesMinusZero.c_str()},
        TextCase{"CountNegativeWholeWithADecimalPart", CountField::GableCount, "-2,0",
                 kGablesNegativeWhole.c_str()},
        TextCase{"CountBeyondADouble", CountField::GableCount, "1e400", kGablesHuge.c_str()},
        TextCase{"CountNegativeFraction", CountField::GableCount, "-0,5",
                 kGablesNegativeFraction.c_str()},
        TextCase{"CountLetters", CountField::GableCount, "abc", kGablesLetters.c_str()},
        TextCase{"CountInfinity", CountField::GableCount, "+INF", kGablesInfinity.c_str()},
        TextCase{"MeshInTheList", MeshIndexField{}, "0", nullptr},
        TextCase{"MeshOutOfList", MeshIndexField{}, "7", kMeshSeven.c_str()},
        TextCase{"MeshWholeWithADecimalPart", MeshIndexField{}, "3.0", kMeshWholeWithPoint.c_str()},
        TextCase{"MeshFraction", MeshIndexField{}, "2.5", kMeshFraction.c_str()},
        TextCase{"MeshBeyond32Bits", MeshIndexField{}, "2147483648", kMeshBeyond32Bits.c_str()},
        TextCase{"MeshExponent", MeshIndexField{}, "1e2", kMeshExponent.c_str()},
        TextCase{"MeshEmpty", MeshIndexField{}, "", kMeshEmpty.c_str()},
        TextCase{"SwitchNeverRefused", SwitchField::UseTotalWallArea, "", nullptr}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The field of the first refusal, or none.
std::optional<FieldRef> FirstRefused(FormValues values) {
    // `values` is a copy, so nothing the source might write reaches the caller's form, and one
    // test can call this again after changing a single field.
    FormValueSource source(values);
    const std::optional<InputRefusal> refusal = CheckInputFields(source);
    // The explicit std::optional gives both branches a common type; the field and nullopt alone
    // have none.
    return refusal ? std::optional(refusal->field) : std::nullopt;
}

TEST(CheckInputFields, TheStartValuesAreAccepted) {
    EXPECT_EQ(FirstRefused(FormValues{}), std::nullopt);
}

TEST(CheckInputFields, LooksOnlyAtWhatTheRunReads) {
    // Closed sections and the dimensions behind a total area are not read.
    FormValues closed = test::With({{TextField::GableWidth, "abc"},
                                    {TextField::WindowHeight, ""},
                                    {TextField::DoorTotalArea, "-1"},
                                    {TextField::TotalWallArea, "x"}});
    EXPECT_EQ(FirstRefused(closed), std::nullopt);

    FormValues total =
        test::With({{TextField::BuildingLength, "abc"}, {TextField::TotalWallArea, "120"}});
    // Switching to the total area swaps which fields count: the bad length is no longer looked at,
    // and TotalWallArea now is.
    total.flag(SwitchField::UseTotalWallArea) = true;
    EXPECT_EQ(FirstRefused(total), std::nullopt);
    // Shows that the switch does more than skip the dimensions: the area itself is checked, and 0
    // is refused.
    total.text(TextField::TotalWallArea) = "0";
    EXPECT_EQ(FirstRefused(total), FieldRef(TextField::TotalWallArea));

    FormValues gables = test::With({{TextField::GableWidth, "abc"}});
    gables.count(CountField::GableCount) = "1";
    EXPECT_EQ(FirstRefused(gables), FieldRef(TextField::GableWidth));
    gables.flag(SwitchField::UseGableTotalArea) = true;
    gables.text(TextField::GableTotalArea) = "20";
    EXPECT_EQ(FirstRefused(gables), std::nullopt);
}

TEST(CheckInputFields, ReportsTheFirstInTabOrder) {
    // Tab order: walls, block, gables, windows, doors.
    FormValues values = test::With(
        {{TextField::BlockHeight, "0"}, {TextField::DoorHeight, "2"}, {TextField::DoorWidth, "x"}});
    // Block height, gable count and door width are now all refusable; the steps below repair them
    // one at a time and expect the next in order. The door count of 1 opens that section, and its
    // height of 2 is good, so the width is the first refusal among the doors.
    values.count(CountField::GableCount) = "x";
    values.count(CountField::DoorCount) = "1";
    EXPECT_EQ(FirstRefused(values), FieldRef(TextField::BlockHeight));
    values.text(TextField::BlockHeight) = "188";
    EXPECT_EQ(FirstRefused(values), FieldRef(CountField::GableCount));
    values.count(CountField::GableCount) = "0";
    EXPECT_EQ(FirstRefused(values), FieldRef(TextField::DoorWidth));
    values.text(TextField::BuildingLength) = "";
    EXPECT_EQ(FirstRefused(values), FieldRef(TextField::BuildingLength));
}

// The tool's mesh position as typed is refused in the mesh's place in Tab
// order: after the block, before the gables.
TEST(CheckInputFields, ATypedMeshPositionIsCheckedInItsPlace) {
    // The bad block height and gable count enclose the mesh, so the three checks pin its place
    // from both sides.
    FormValues values = test::With({{TextField::BlockHeight, "0"}});
    values.meshIntervalText = "3.0";
    values.count(CountField::GableCount) = "x";
    EXPECT_EQ(FirstRefused(values), FieldRef(TextField::BlockHeight));
    values.text(TextField::BlockHeight) = "188";
    EXPECT_EQ(FirstRefused(values), FieldRef(MeshIndexField{}));
    // Without a typed text the mesh raises no refusal, and the search goes on to the gables.
    values.meshIntervalText.reset();
    EXPECT_EQ(FirstRefused(values), FieldRef(CountField::GableCount));
}

TEST(CheckInputFields, ChangesNothingItReads) {
    // Unlike a run, the check leaves a count's text as typed.
    FormValues values;
    values.count(CountField::WindowCount) = "abc";
    // Built on `values` directly, not through FirstRefused, whose copy would hide a change. A
    // run's ReadCount would turn this "abc" into "0".
    FormValueSource source(values);
    // The refusal shows that the check did look at the count; otherwise an unchanged text would
    // prove nothing.
    ASSERT_TRUE(CheckInputFields(source).has_value());
    EXPECT_EQ(values.count(CountField::WindowCount), "abc");
}

// A checked run on `values`: its lines, or the refusal.
struct CheckedRun {
    // The report after the run, filled in for a refused run too, so tests can see what a refusal
    // left there.
    std::vector<std::string> lines;
    std::optional<InputRefusal> refusal;
};
// Both parameters are copies: the caller's form and report stay as they were, and a test can
// compare its own report with the lines returned.
CheckedRun RunChecked(FormValues values, ReportBuffer report = {}) {
    FormValueSource source(values);
    CheckedRun run;
    try {
        // With the check on, a refusal arrives as an InputRefused exception. Unrelated exceptions
        // are not caught here and fail the test, so an arithmetic error can't pass as a refusal.
        CalcRun(source, report, InputCheck::On);
    } catch (const InputRefused& refused) {
        run.refusal = refused.refusal();
    }
    run.lines = report.lines();
    return run;
}

TEST(CheckedCalcRun, AcceptedInputGivesTheUncheckedReport) {
    FormValues values = test::With({{TextField::GableWidth, "8"},
                                    {TextField::GableHeight, "2,5"},
                                    {TextField::WindowHeight, "1.90"},
                                    {TextField::WindowWidth, "1.15"}});
    values.count(CountField::GableCount) = "2";
    values.count(CountField::WindowCount) = "5";
    const CheckedRun checked = RunChecked(values);
    EXPECT_EQ(checked.refusal.has_value(), false);
    EXPECT_EQ(checked.lines, test::RunForm(values).lines);
}

TEST(CheckedCalcRun, ARefusedFieldLeavesTheReportAlone) {
    // The report is given a line beforehand, so a run that cleared it or added to it before
    // refusing would show up in the comparison.
    ReportBuffer before;
    before.Append("Периметр ограждающих конструкций: 30 м");
    const CheckedRun run = RunChecked(test::With({{TextField::BlockLength, "0"}}), before);
    ASSERT_TRUE(run.refusal.has_value());
    EXPECT_EQ(run.refusal->field, FieldRef(TextField::BlockLength));
    EXPECT_EQ(run.lines, before.lines());
}

TEST(CheckedCalcRun, TextsTheRunThrowsAwayCannotEndIt) {
    // An infinity in a closed section, and sides that overflow behind a total
    // area: without the check both runs fail on a value nobody sees.
    FormValues closed = test::With({{TextField::GableWidth, "+INF"}});
    // Confirms first that the unchecked run does fail on this form; without that, the checked
    // run's success would show nothing.
    EXPECT_EQ(test::RunForm(closed).error, "Invalid floating point operation");
    CheckedRun run = RunChecked(closed);
    EXPECT_FALSE(run.refusal.has_value());
    // The closed section's text leaves no trace: the report is the one the start values give.
    EXPECT_EQ(run.lines, test::RunForm(FormValues{}).lines);

    // Each side fits in a double, but 1e308 + 1e308 = 2e308 is past the largest, about 1.8e308.
    FormValues total = test::With({{TextField::BuildingLength, "1e308"},
                                   {TextField::BuildingWidth, "1e308"},
                                   {TextField::TotalWallArea, "90"}});
    total.flag(SwitchField::UseTotalWallArea) = true;
    EXPECT_EQ(test::RunForm(total).error, "Floating point overflow");
    run = RunChecked(total);
    EXPECT_FALSE(run.refusal.has_value());
    // The area is the typed 90, not a value worked out from the sides.
    EXPECT_EQ(test::LineWithLabel(run.lines, "Общая площадь стен"), "Общая площадь стен: 90 м2");
}

// Openings that take up the walls: the field named, and both areas with a
// decimal comma and as many places as tell them apart.
struct NetAreaCase {
    const char* name;
    // Changes to a form that otherwise holds its start values, so a row lists just what matters to
    // it.
    std::vector<test::Field> texts;
    std::vector<std::pair<CountField, const char*>> counts;
    std::vector<SwitchField> switches;
    // The field the refusal should point at. In these rows it is the window count when windows are
    // involved, and the total-area field when the doors are given by their total.
    FieldRef field;
    std::string message;
};

FormValues ValuesOf(const NetAreaCase& c) {
    FormValues values;
    for (const test::Field& f : c.texts) {
        values.text(f.field) = f.text;
    }
    for (const auto& [field, text] : c.counts) {
        values.count(field) = text;
    }
    for (const SwitchField field : c.switches) {
        values.flag(field) = true;
    }
    return values;
}

class NetAreaRefusalTest : public testing::TestWithParam<NetAreaCase> {};

TEST_P(NetAreaRefusalTest, NamesTheOpeningsAndBothAreas) {
    const NetAreaCase& c = GetParam();
    const CheckedRun run = RunChecked(ValuesOf(c));
    ASSERT_TRUE(run.refusal.has_value());
    EXPECT_EQ(run.refusal->field, c.field);
    // Compares the whole message, so the areas, their number of decimal places and the closing
    // advice are all pinned.
    EXPECT_EQ(run.refusal->message, c.message);
}

using T = TextField;
using C = CountField;

// The areas can be worked by hand. The start sides 7 and 8 give a perimeter of 30 m, so 90 m2 at a
// height of 3 m. Two gables add 2 x 8 x 2,5 / 2 = 20, which makes 110; doors of exactly 110 are
// refused too. Two windows of 100 and a door of 2 x 0,8 make 201,6. Two places are enough for 9,5
// x 9,5 = 90,25, while 9,0001 x 10 = 90,001 needs a third and the 1 cm building, 4 x 0,01 x 0,01 =
// 0,0004, a fourth.
INSTANTIATE_TEST_SUITE_P(
    Table, NetAreaRefusalTest,
    testing::Values(
        // 90 m2 of walls; two windows of 10 x 10 m.
        NetAreaCase{
            "TwoLargeWindows",
            {{T::WindowHeight, "10"}, {T::WindowWidth, "10"}},
            {{C::WindowCount, "2"}},
            {},
            CountField::WindowCount,
            "Окна (200\u00A0м2) занимают всю площадь стен (90\u00A0м2): класть блоки негде. "
            "Уменьшите количество или размеры окон."},
        // Doors by their total area, exactly as large as the walls with gables.
        NetAreaCase{
            "DoorsAsLargeAsWallsWithGables",
            {{T::GableWidth, "8"}, {T::GableHeight, "2,5"}, {T::DoorTotalArea, "110"}},
            {{C::GableCount, "2"}, {C::DoorCount, "1"}},
            {SwitchField::UseDoorTotalArea},
            TextField::DoorTotalArea,
            "Двери (110\u00A0м2) занимают всю площадь стен (110\u00A0м2): класть блоки негде. "
            "Уменьшите количество или размеры дверей."},
        // Both, with the wall area given as a total.
        NetAreaCase{
            "WindowsAndDoorsOverATotalArea",
            {{T::WindowHeight, "10"},
             {T::WindowWidth, "10"},
             {T::TotalWallArea, "150"},
             {T::DoorHeight, "2"},
             {T::DoorWidth, "0,8"}},
            {{C::WindowCount, "2"}, {C::DoorCount, "1"}},
            {SwitchField::UseTotalWallArea},
            CountField::WindowCount,
            "Окна и двери (201,6\u00A0м2) занимают всю площадь стен (150\u00A0м2): класть блоки "
            "негде. Уменьшите количество или размеры окон и дверей."},
        NetAreaCase{
            "DecimalComma",
            {{T::WindowHeight, "9,5"}, {T::WindowWidth, "9,5"}},
            {{C::WindowCount, "1"}},
            {},
            CountField::WindowCount,
            "Окна (90,25\u00A0м2) занимают всю площадь стен (90\u00A0м2): класть блоки негде. "
            "Уменьшите количество или размеры окон."},
        // 90,001 m2 is not shown as the 90 m2 of the walls.
        NetAreaCase{
            "ThreePlacesTellTheAreasApart",
            {{T::WindowHeight, "9,0001"}, {T::WindowWidth, "10"}},
            {{C::WindowCount, "1"}},
            {},
            CountField::WindowCount,
            "Окна (90,001\u00A0м2) занимают всю площадь стен (90\u00A0м2): класть блоки негде. "
            "Уменьшите количество или размеры окон."},
        // A building of 1 cm: 0,0004 m2 of walls is not shown as 0.
        NetAreaCase{
            "TinyWallsAndAWindowJustAsLarge",
            {{T::BuildingLength, "0,01"},
             {T::BuildingWidth, "0,01"},
             {T::WallHeight, "0,01"},
             {T::WindowHeight, "0,01"},
             {T::WindowWidth, "0,04"}},
            {{C::WindowCount, "1"}},
            {},
            CountField::WindowCount,
            "Окна (0,0004\u00A0м2) занимают всю площадь стен (0,0004\u00A0м2): класть блоки "
            "негде. Уменьшите количество или размеры окон."},
        NetAreaCase{
            "TinyWallsAndALargerWindow",
            {{T::BuildingLength, "0,01"},
             {T::BuildingWidth, "0,01"},
             {T::WallHeight, "0,01"},
             {T::WindowHeight, "0,1"},
             {T::WindowWidth, "0,1"}},
            {{C::WindowCount, "1"}},
            {},
            CountField::WindowCount,
            "Окна (0,01\u00A0м2) занимают всю площадь стен (0,0004\u00A0м2): класть блоки негде. "
            "Уменьшите количество или размеры окон."}),
    [](const testing::TestParamInfo<NetAreaCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrolen
