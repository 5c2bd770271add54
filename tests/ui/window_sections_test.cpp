// Opening and closing the gable, window and door sections with their counts,
// and the total-area mode of every section, driven by typing and clicking.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::CountSpinEdit;
using tavrolen::test::FormFixture;
using tavrolen::test::TypeOver;

namespace {

// One row of the state table that Sections() and AllOpenStackHeights() run through. The strings
// are widget names looked up with FormFixture::Get() in each test, so the table stays valid while
// forms come and go. A closed section is 42 high in every case, which is why just the open height
// is kept here.
struct Section {
    const char* group;
    const char* count;
    const char* box;
    const char* total;
    std::vector<const char*> rows;  // list and dimensions, enabled while open
    int openHeight;
    std::vector<const char*> below;  // containers that move with the height
};

// The order is top to bottom in the panel, and Sections_data() refers to the entries by index.
// Each `below` list holds the containers after that section, down to Panel1.
const Section kSections[] = {
    {"GroupBox_Front",
     "CSpinEdit_FrontCount",
     "CheckBox_FrontS",
     "Edit_FrontS",
     {"Edit_FrontWidth", "Edit_FrontLong"},
     125,
     {"GroupBox_Window", "GroupBox_Door", "Panel1"}},
    {"GroupBox_Window",
     "CSpinEdit_WindowCount",
     "CheckBox_WindowS",
     "Edit_WindowS",
     {"ComboBox_Window", "Edit_WindowWidth", "Edit_WindowHeight"},
     152,
     {"GroupBox_Door", "Panel1"}},
    {"GroupBox_Door",
     "CSpinEdit_DoorCount",
     "CheckBox_DoorS",
     "Edit_DoorS",
     {"ComboBox_Door", "Edit_DoorWidth", "Edit_DoorHeight"},
     152,
     {"Panel1"}},
};

}  // namespace

class SectionModesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function and every data row, so each run starts from a
    // new form with its sections closed.
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void Sections_data() {
        // The value is an index into kSections: a reordered table needs these rows changed with
        // it.
        QTest::addColumn<int>("section");
        QTest::newRow("gables") << 0;
        QTest::newRow("windows") << 1;
        QTest::newRow("doors") << 2;
    }

    // Closed -> open by dimensions -> open by total area -> open by
    // dimensions -> closed, each step checked against the state table.
    void Sections() {
        QFETCH(int, section);
        const Section& s = kSections[section];
        auto* count = fixture_->Get<CountSpinEdit>(s.count);
        auto* box = fixture_->Get<QCheckBox>(s.box);
        QWidget* group = fixture_->Get(s.group);

        // Taken before the first count is typed, since expect() measures every later shift from
        // these closed positions.
        std::vector<int> closedY;
        for (const char* name : s.below) {
            closedY.push_back(fixture_->Get(name)->y());
        }
        // The flags stand for the count field, the rows, the box and the total field, in that
        // order. A failed check returns from this lambda and marks the test as failed.
        const auto expect = [&](int height, bool countOn, bool rowsOn, bool boxOn, bool totalOn) {
            QCOMPARE(group->height(), height);
            QCOMPARE(count->isEnabled(), countOn);
            for (const char* row : s.rows) {
                QVERIFY2(fixture_->Get(row)->isEnabled() == rowsOn, row);
            }
            QCOMPARE(box->isEnabled(), boxOn);
            QCOMPARE(fixture_->Get(s.total)->isEnabled(), totalOn);
            for (std::size_t i = 0; i < s.below.size(); ++i) {
                // What lies below shifts by the growth over the closed height of 42: open gables
                // give 125 - 42 = 83, open windows or doors 152 - 42 = 110, and a closed section
                // 0.
                QCOMPARE(fixture_->Get(s.below[i])->y(), closedY[i] + height - 42);
            }
        };

        TypeOver(count, QStringLiteral("1"));
        expect(s.openHeight, true, true, true, false);

        TypeOver(count, QStringLiteral("25"));  // 2 -> 25: the state stays
        expect(s.openHeight, true, true, true, false);

        // The click lands near the left edge, on the box's indicator. A QCheckBox reacts to its
        // indicator and label, so the centre of a wide one could miss both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        // By total area the section keeps its open height, but the count is locked along with the
        // dimensions.
        expect(s.openHeight, false, false, true, true);

        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(!box->isChecked());
        expect(s.openHeight, true, true, true, false);
        QCOMPARE(count->text(), QStringLiteral("25"));

        TypeOver(count, QStringLiteral("0"));
        // A count of 0 also disables the box, so the total-area mode can't be entered while the
        // section is closed.
        expect(42, true, false, false, false);
    }

    // What counts as open is a count other than zero, not a positive one. The 3 opens the section
    // first; Home then puts the cursor before the digit, so that the minus makes -3 and the
    // section has to stay open.
    void NegativeCountOpens() {
        auto* count = fixture_->Get<CountSpinEdit>("CSpinEdit_DoorCount");
        TypeOver(count, QStringLiteral("3"));
        QTest::keyClick(count, Qt::Key_Home);
        QTest::keyClick(count, Qt::Key_Minus);
        QCOMPARE(count->text(), QStringLiteral("-3"));
        QCOMPARE(fixture_->Get("GroupBox_Door")->height(), 152);
        QVERIFY(fixture_->Get("Edit_DoorWidth")->isEnabled());
    }

    // Covers a letter typed over the count and a count erased completely; both leave the text 0.
    // The second 4 reopens the section so that erasing has something to close.
    void TextThatIsNoNumberClosesTheSection() {
        auto* count = fixture_->Get<CountSpinEdit>("CSpinEdit_FrontCount");
        TypeOver(count, QStringLiteral("4"));
        QCOMPARE(fixture_->Get("GroupBox_Front")->height(), 125);
        TypeOver(count, QStringLiteral("x"));
        QCOMPARE(count->text(), QStringLiteral("0"));
        QCOMPARE(fixture_->Get("GroupBox_Front")->height(), 42);
        TypeOver(count, QStringLiteral("4"));
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(count, Qt::Key_Backspace);
        QCOMPARE(count->text(), QStringLiteral("0"));
        QCOMPARE(fixture_->Get("GroupBox_Front")->height(), 42);
    }

    void ArrowKeyOpensAndCloses() {
        auto* count = fixture_->Get<CountSpinEdit>("CSpinEdit_WindowCount");
        QVERIFY(tavrolen::test::FocusOn(count));
        const int panelY = fixture_->Get("Panel1")->y();
        QTest::keyClick(count, Qt::Key_Up);
        // One step from 0 to 1 opens the windows: 152 - 42 = 110.
        QCOMPARE(fixture_->Get("Panel1")->y(), panelY + 110);
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(fixture_->Get("Panel1")->y(), panelY);
    }

    void WallsTotalArea() {
        auto* box = fixture_->Get<QCheckBox>("CheckBox_S");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        for (const char* name : {"Edit_b", "Edit_a", "Edit_h"}) {
            QVERIFY2(!fixture_->Get(name)->isEnabled(), name);
        }
        QVERIFY(fixture_->Get("Edit_S")->isEnabled());
        // The walls have no count and don't fold, so the height is the same in both modes.
        QCOMPARE(fixture_->Get("GroupBox1")->height(), 125);
        // The way back goes through the keyboard, so both means of switching the box are covered.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        for (const char* name : {"Edit_b", "Edit_a", "Edit_h"}) {
            QVERIFY2(fixture_->Get(name)->isEnabled(), name);
        }
        QVERIFY(!fixture_->Get("Edit_S")->isEnabled());
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_b")->text(), QStringLiteral("7"));
    }

    // The order matters: the width can be typed into only while the count is open and the box
    // clear, the total only while the box is set. Afterwards the total keeps its 12 although its
    // field is disabled again.
    void ClearingTheBoxKeepsTheTexts() {
        TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("3"));
        TypeOver(fixture_->Get("Edit_WindowWidth"), QStringLiteral("1,2"));
        auto* box = fixture_->Get<QCheckBox>("CheckBox_WindowS");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        TypeOver(fixture_->Get("Edit_WindowS"), QStringLiteral("12"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowWidth")->text(), QStringLiteral("1,2"));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowS")->text(), QStringLiteral("12"));
        QCOMPARE(fixture_->Get<CountSpinEdit>("CSpinEdit_WindowCount")->text(),
                 QStringLiteral("3"));
    }

    void AllOpenStackHeights() {
        for (const Section& s : kSections) {
            TypeOver(fixture_->Get(s.count), QStringLiteral("1"));
        }
        // With all three open the tops add up without gaps: 395 + 125 = 520, 520 + 152 = 672, 672
        // + 152 = 824. A changed open height in kSections therefore moves every later top here
        // too.
        const std::pair<const char*, int> tops[] = {{"GroupBox_Front", 395},
                                                    {"GroupBox_Window", 520},
                                                    {"GroupBox_Door", 672},
                                                    {"Panel1", 824}};
        for (const auto& [name, y] : tops) {
            QCOMPARE(fixture_->Get(name)->y(), y);
        }
    }

  private:
    // Holds a form only between init() and cleanup().
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(SectionModesTest)
#include "window_sections_test.moc"
