// The block, window and door lists: picking an entry with the mouse writes
// that entry's sizes into the section's fields and changes nothing else.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>

#include "form/presets.h"
#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/list_box.h"

using tavrolen::test::FormFixture;
using tavrolen::test::PickEntry;
using tavrolen::test::TypeOver;

namespace {

// Checks what picking an entry in the block, window and door lists does to the fields, and that
// the lists agree with the preset tables behind them. The data-driven tests pick one entry per row
// and compare the fields' texts; others cover entry 0, which writes nothing, and how long names
// are shown and hinted. Entry numbers are list indexes, so the presets start at 1. The window and
// door lists start disabled, and the tests that pick from them first type a count to open the
// section.
const char* const kBlockFields[] = {"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                    "Edit_BrickWeight", "Edit_BrickPrice"};

// Passes the length along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class PresetsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each data row gets a new form, so a row cannot pass on values that the row before it wrote.
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void BlockEntries_data() {
        QTest::addColumn<int>("entry");
        // The texts stand in the order of kBlockFields, which the test reads with the same index:
        // length, width, height, weight, price.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("1 М50 hollow") << 1 << QStringList{"390", "190", "188", "9", "0"};
        QTest::newRow("2 М75 hollow") << 2 << QStringList{"390", "190", "188", "10.5", "0"};
        QTest::newRow("3 М50 solid") << 3 << QStringList{"390", "190", "188", "15", "0"};
        QTest::newRow("4 М75 solid") << 4 << QStringList{"390", "190", "188", "18", "0"};
        QTest::newRow("5 partition 80") << 5 << QStringList{"390", "190", "80", "3.7", "0"};
        QTest::newRow("6 partition 90") << 6 << QStringList{"390", "190", "90", "4", "0"};
    }
    void BlockEntries() {
        QFETCH(int, entry);
        QFETCH(QStringList, texts);
        TypeOver(fixture_->Get("Edit_BrickPrice"), QStringLiteral("55"));  // overwritten
        // The window opens with entry 1 chosen, so the first row picks the entry that is already
        // current. The 55 must still turn into 0, which means the write may not depend on a change
        // of index.
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Brick"), entry));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(fixture_->Get<QLineEdit>(kBlockFields[i])->text(), texts[i]);
        }
    }

    void OwnSizesKeepTheFields() {
        auto* list = fixture_->Get<QComboBox>("ComboBox_Brick");
        // Entry 5 is used because its height of 80 differs from the 188 the form starts with; if
        // entry 0 restored the start sizes, the check below would notice.
        QVERIFY(tavrolen::test::PickEntryWithMouse(list, 5));
        QVERIFY(PickEntry(list, 0));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_BrickHeight")->text(), QStringLiteral("80"));
        QCOMPARE(list->currentText(), QStringLiteral("Свои размеры"));
        // The list keeps its entry when a field is edited by hand.
        QVERIFY(PickEntry(list, 2));
        TypeOver(fixture_->Get("Edit_BrickWeight"), QStringLiteral("11"));
        // The typed 11 no longer matches the 10.5 of entry 2, yet the index stays.
        QCOMPARE(list->currentIndex(), 2);
    }

    void WindowEntries_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        // Names have a decimal comma, the fields a point and two decimals, so the last zero of
        // 1.90 is part of the expected text. Rows 1 and 3 expect equal sizes; they differ only in
        // the entry picked.
        QTest::newRow("1,15 х 1,90 single") << 1 << "1.15"
                                            << "1.90";
        QTest::newRow("0,85 х 1,15 single") << 2 << "0.85"
                                            << "1.15";
        QTest::newRow("1,15 х 1,90 double") << 3 << "1.15"
                                            << "1.90";
        QTest::newRow("1,30 х 2,20 double") << 4 << "1.30"
                                            << "2.20";
        QTest::newRow("1,50 х 1,90 double") << 5 << "1.50"
                                            << "1.90";
        QTest::newRow("2,40 х 2,10 triple") << 6 << "2.40"
                                            << "2.10";
    }
    void WindowEntries() {
        QFETCH(int, entry);
        QFETCH(QString, width);
        QFETCH(QString, height);
        // The list is disabled while the count is 0, so the section has to be opened before the
        // pick.
        TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("2"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Window"), entry));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowWidth")->text(), width);
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowHeight")->text(), height);
        // Counts, check boxes, total field, heights and enabled states stay.
        QCOMPARE(fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount")->text(),
                 QStringLiteral("2"));
        // 152 is the height of the open group; a pick that reset the count would bring it back to
        // 42.
        QCOMPARE(fixture_->Get("GroupBox_Window")->height(), 152);
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowS")->text(), QStringLiteral("0"));
        QVERIFY(!fixture_->Get("Edit_WindowS")->isEnabled());
        // The door fields have the same kind of content, so this catches sizes written into the
        // wrong section.
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_DoorWidth")->text(), QStringLiteral("0"));
    }

    void DoorEntries_data() {
        QTest::addColumn<int>("entry");
        // There is no column for the height because the three entries share it; the test compares
        // it with 2 directly.
        QTest::addColumn<QString>("width");
        QTest::newRow("0.6 x 2") << 1 << "0.6";
        QTest::newRow("0.7 x 2") << 2 << "0.7";
        QTest::newRow("0.8 x 2") << 3 << "0.8";
    }
    void DoorEntries() {
        QFETCH(int, entry);
        QFETCH(QString, width);
        TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("1"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Door"), entry));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_DoorWidth")->text(), width);
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_DoorHeight")->text(), QStringLiteral("2"));
        QCOMPARE(fixture_->Get("GroupBox_Door")->height(), 152);
        // The counterpart of the check in WindowEntries: a door entry must leave the window's
        // width at 0.
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_WindowWidth")->text(), QStringLiteral("0"));
    }

    void OwnSizesInOpeningsKeepTheFields() {
        TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("1"));
        auto* list = fixture_->Get<QComboBox>("ComboBox_Door");
        // Entry 2 puts 0.7 into the width first, so that keeping the field can be told from
        // leaving it at its start value of 0.
        QVERIFY(PickEntry(list, 2));
        QVERIFY(PickEntry(list, 0));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_DoorWidth")->text(), QStringLiteral("0.7"));
    }

    // The closed box cuts a long name in the middle, so the grade stays in
    // view, and names the entry in full as its hint; the open list shows
    // every entry whole.
    void BlockEntriesCanBeToldApart() {
        auto* list = fixture_->Get<tavrolen::ListBox>("ComboBox_Brick");
        QCOMPARE(list->width(), 222);
        QSet<QString> shown;
        QSet<QString> hints;
        // Starts at 1, as entry 0 is the short text for own sizes and not a block name.
        for (int entry = 1; entry < list->count(); ++entry) {
            QVERIFY(PickEntry(list, entry));
            const QString name = list->itemText(entry);
            shown << list->ShownText();
            hints << list->HintText();
            QCOMPARE(list->HintText(), name);
            // The last four characters hold the grade and the bracket, as in М50). They do not
            // identify an entry alone, since several share a grade; the sets below check that.
            QVERIFY2(list->ShownText().endsWith(name.right(4)), qPrintable(list->ShownText()));
        }
        // A set drops duplicates, so the size reaches the number of presets, 6 of the 7 entries,
        // only if no two texts are equal.
        QCOMPARE(shown.size(), list->count() - 1);
        QCOMPARE(hints.size(), list->count() - 1);

        // Alt+Down is Qt's key for opening a combo box's list; the test then waits until it is on
        // screen.
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        for (int entry = 0; entry < list->count(); ++entry) {
            const QRect item = view->visualRect(view->model()->index(entry, 0));
            // Compares the text's width in the view's own font with the row's width. The strict
            // comparison asks for at least one pixel to spare.
            QVERIFY(view->fontMetrics().horizontalAdvance(list->itemText(entry)) < item.width());
        }
        QVERIFY(view->width() > list->width());
        QTest::keyClick(view, Qt::Key_Escape);
    }

    // A list whose entry fits keeps its own hint, and a list without a
    // hint whose entry fits has none.
    void ShortEntriesKeepTheirHints() {
        auto* windows = fixture_->Get<tavrolen::ListBox>("ComboBox_Window");
        QCOMPARE(windows->HintText(), windows->toolTip());
        // Rules out that the two texts above are equal only because both are empty.
        QVERIFY(!windows->toolTip().isEmpty());
        auto* thickness = fixture_->Get<tavrolen::ListBox>("ComboBox_WallThickness");
        QCOMPARE(thickness->ShownText(), thickness->currentText());
        QVERIFY(thickness->HintText().isEmpty());
    }

    void ListsShowTheTablesEntries() {
        auto* windows = fixture_->Get<QComboBox>("ComboBox_Window");
        // One more than the table, for the entry of own sizes at index 0. This count also keeps i
        // inside the table, so the pointer from the lookup can be used in the loop without a null
        // check.
        QCOMPARE(windows->count(), int(tavrolen::form::WindowPresets.size()) + 1);
        for (int i = 1; i < windows->count(); ++i) {
            QCOMPARE(windows->itemText(i), Text(tavrolen::form::WindowPresetForEntry(i)->entry));
        }
        auto* doors = fixture_->Get<QComboBox>("ComboBox_Door");
        QCOMPARE(doors->count(), int(tavrolen::form::DoorPresets.size()) + 1);
        for (int i = 1; i < doors->count(); ++i) {
            QCOMPARE(doors->itemText(i), Text(tavrolen::form::DoorPresetForEntry(i)->entry));
        }
    }

    void EntriesOutsideTheTables() {
        // -1 is what QComboBox reports when nothing is chosen, 0 is the entry for own sizes, and 7
        // is the first number past the six blocks and six windows.
        for (int entry : {-1, 0, 7}) {
            QVERIFY(tavrolen::form::BlockPresetForEntry(entry) == nullptr);
            QVERIFY(tavrolen::form::WindowPresetForEntry(entry) == nullptr);
        }
        QVERIFY(tavrolen::form::DoorPresetForEntry(4) == nullptr);
        // With the line above, this fixes the edge of the door table: 3 is the last entry and 4 is
        // outside.
        QVERIFY(tavrolen::form::DoorPresetForEntry(3) != nullptr);
        QVERIFY(tavrolen::form::BlockPresetForEntry(6) != nullptr);
    }

  private:
    // Set only between init and cleanup; the tests use it without a null check.
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(PresetsTest)
#include "presets_test.moc"
