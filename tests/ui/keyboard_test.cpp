// The keyboard: Enter runs the calculation as the default button would, a
// focused button takes Enter itself, Escape leaves the window open, Tab
// follows the order of the input panel, and the report can be selected and copied.

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include "calc/form_values.h"
#include "core_report.h"
#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::test::FocusedControl;
using tavrolen::test::FocusOn;
using tavrolen::test::FormFixture;

namespace {

// The core's report for the window's start values.
QStringList StartReport() {
    // Expected lines come from the core itself, so the tests hold when the report's wording
    // changes, as long as a default FormValues matches the untouched window.
    return tavrolen::test::RunCore(tavrolen::FormValues{}).lines;
}

// The result starts with the control focused before the first Tab, so it holds steps + 1 names,
// and callers pass the expected size less one. The focus widget is asked for again at each step,
// because each Tab has moved it.
QStringList TabWalk(int steps) {
    QStringList visited{FocusedControl()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControl();
    }
    return visited;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // input, a report or errors from another.
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void EnterRunsTheCalculation_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* name : {"Edit_b", "Edit_BrickPrice", "CSpinEdit_FrontCount",
                                 "ComboBox_WallThickness", "ComboBox_Brick", "CheckBox_S"}) {
            // The rows cover edit fields, a count field, lists and a check box, since each kind of
            // widget treats Return in its own way.
            QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::Key_Return);
        }
        QTest::newRow("keypad Enter in Edit_h") << QStringLiteral("Edit_h") << int(Qt::Key_Enter);
    }
    void EnterRunsTheCalculation() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QWidget* widget = fixture_->Get(control.toLatin1().constData());
        QVERIFY(FocusOn(widget));
        // The keypad's Enter arrives as Key_Enter with the keypad modifier, the main one as
        // Key_Return without it; both have to calculate.
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(widget, Qt::Key(key), modifiers);
        QCOMPARE(fixture_->ReportLines(), StartReport());
        QVERIFY(fixture_->errors().isEmpty());
        // The calculation must not move the focus, so the user can go on typing in the same field.
        QCOMPARE(FocusedControl(), control);
    }

    void FocusedButtonTakesEnter() {
        auto* print = fixture_->Get<QPushButton>("ButtonPrint");
        // The spy counts over the whole test, so the second press on this button below brings it
        // to 2.
        QSignalSpy printed(print, &QPushButton::clicked);
        QVERIFY(FocusOn(print));
        QTest::keyClick(print, Qt::Key_Return);
        QCOMPARE(printed.count(), 1);
        // Nothing calculated yet: nothing to print.
        QVERIFY(fixture_->printJobs().isEmpty());
        QCOMPARE(fixture_->errors(),
                 QStringList{
                     QStringLiteral("Отчет пуст: сначала выполните расчет кнопкой «Расчитать».")});
        // Had Enter also reached the default button, a report would stand here.
        QVERIFY(fixture_->ReportLines().isEmpty());

        auto* calc = fixture_->Get<QPushButton>("ButtonCalc");
        QSignalSpy calculated(calc, &QPushButton::clicked);
        QVERIFY(FocusOn(calc));
        QTest::keyClick(calc, Qt::Key_Return);
        QCOMPARE(calculated.count(), 1);
        QCOMPARE(fixture_->ReportLines(), StartReport());

        QVERIFY(FocusOn(print));
        QTest::keyClick(print, Qt::Key_Return);
        QCOMPARE(printed.count(), 2);
        // One title for two presses: the first press, with the report still empty, sent no job.
        QCOMPARE(fixture_->printJobs(), QStringList{QStringLiteral("Расчет")});
    }

    void ReportBoxKeepsEnter() {
        QVERIFY(FocusOn(fixture_->Get("RichEdit")));
        // The key goes to the widget that really has the focus. The empty report shows both that
        // nothing was calculated and that the read-only box took no line break.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(fixture_->ReportLines().isEmpty());
    }

    // A dialog would close on Escape by default, and the typed input would go with it.
    void EscapeLeavesTheWindowOpen() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(fixture_->form().isVisible());
    }

    void TabOrderAtStart() {
        // Disabled controls (Edit_S, the closed sections' rows) are skipped.
        const QStringList expected = {"Edit_b",
                                      "Edit_a",
                                      "Edit_h",
                                      "CheckBox_S",
                                      "ComboBox_Brick",
                                      "Edit_BrickLong",
                                      "Edit_BrickWidth",
                                      "Edit_BrickHeight",
                                      "Edit_BrickWeight",
                                      "Edit_BrickPrice",
                                      "ComboBox_WallThickness",
                                      "ComboBox_SolutionThickness",
                                      "ComboBox_Masonrymesh",
                                      "CSpinEdit_FrontCount",
                                      "CSpinEdit_WindowCount",
                                      "CSpinEdit_DoorCount",
                                      "ButtonCalc",
                                      "ButtonPrint",
                                      "LabelSite",
                                      "RichEdit",
                                      "Edit_b"};
        // Edit_b stands at both ends of the list to show that the order is a ring: 21 names, so 20
        // Tabs.
        QCOMPARE(TabWalk(expected.size() - 1), expected);
    }

    // As in a dialog: the focused button is the default while it has the
    // focus, and "Расчитать" is the default again as soon as the focus has
    // left the buttons, whichever way.
    void DefaultButtonLookFollowsTheFocus() {
        auto* calc = fixture_->Get<QPushButton>("ButtonCalc");
        auto* print = fixture_->Get<QPushButton>("ButtonPrint");
        QVERIFY(calc->isDefault());
        QVERIFY(!print->isDefault());
        QVERIFY(FocusOn(calc));
        QTest::keyClick(calc, Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("ButtonPrint"));
        QVERIFY(print->isDefault());
        QVERIFY(!calc->isDefault());
        // Two Tabs, because the site link lies between the print button and the report box.
        QTest::keyClick(print, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("RichEdit"));
        QVERIFY(calc->isDefault());
        QVERIFY(!print->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));
        QVERIFY(calc->isDefault());
        // Back over both buttons with Shift+Tab, then a click into a field.
        QVERIFY(FocusOn(print));
        // From the print button the first Backtab lands on the calculate button and the second
        // leaves both, so the look must fall back without a button in focus.
        QTest::keyClick(print, Qt::Key_Backtab);
        QTest::keyClick(calc, Qt::Key_Backtab);
        QVERIFY(calc->isDefault());
        QTest::mouseClick(fixture_->Get("Edit_h"), Qt::LeftButton);
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_h"));
        QVERIFY(calc->isDefault());
        QVERIFY(!print->isDefault());
        // The look alone is not enough: after all these moves Return in a field must still
        // calculate.
        QTest::keyClick(fixture_->Get("Edit_h"), Qt::Key_Return);
        QCOMPARE(fixture_->ReportLines(), StartReport());
    }

    // At start the first field's text is selected: typing replaces it.
    void TypingAtStartReplacesTheFirstField() {
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));
        // Typed without Ctrl+A. Were the start value not selected, the characters would be added
        // to it and the text would not be exactly "12,5".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_b")->text(), QStringLiteral("12,5"));
    }

    // The site link comes after the buttons; Enter and Space open it and do
    // not calculate.
    void SiteLinkByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void SiteLinkByKeyboard() {
        QFETCH(int, key);
        QVERIFY(FocusOn(fixture_->Get("ButtonPrint")));
        // The link is reached with Tab from the print button rather than focused directly, so its
        // place in the order is checked as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("LabelSite"));
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCOMPARE(fixture_->openedUrls().size(), 1);
        // The link has to use up the key; passed on to the window, Enter would run the default
        // button and fill the report.
        QVERIFY(fixture_->ReportLines().isEmpty());
        QVERIFY(fixture_->printJobs().isEmpty());
    }

    void TabOrderInOpenSections() {
        // A count of 1 opens each section and enables its rows, which Tab would otherwise pass
        // over. The counts are set by code, so the focus is placed afterwards, at the start of the
        // walk.
        fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_FrontCount")->setText("1");
        fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount")->setText("1");
        fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_DoorCount")->setText("1");
        QVERIFY(FocusOn(fixture_->Get("CSpinEdit_FrontCount")));
        // The height comes before the width although its row stands lower.
        const QStringList expected = {
            "CSpinEdit_FrontCount",  "Edit_FrontWidth",     "Edit_FrontLong",    "CheckBox_FrontS",
            "CSpinEdit_WindowCount", "ComboBox_Window",     "Edit_WindowHeight", "Edit_WindowWidth",
            "CheckBox_WindowS",      "CSpinEdit_DoorCount", "ComboBox_Door",     "Edit_DoorHeight",
            "Edit_DoorWidth",        "CheckBox_DoorS",      "ButtonCalc"};
        // 15 names, so 14 Tabs, from the first count through the three open sections to the
        // calculate button.
        QCOMPARE(TabWalk(expected.size() - 1), expected);
    }

    void BacktabGoesBack() {
        QVERIFY(FocusOn(fixture_->Get("ComboBox_Brick")));
        // Shift is passed along because a keyboard sends Backtab as Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedControl(), QStringLiteral("CheckBox_S"));
    }

    void ReportCanBeSelectedAndCopied() {
        // The focus is still on the first field, so Return fills the report that the rest of the
        // test needs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* report = fixture_->Get<QTextEdit>("RichEdit");
        QVERIFY(report->isReadOnly());
        QVERIFY(FocusOn(report));
        // Emptied first, so that text left on the clipboard from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
        // The clipboard has a plain line break between paragraphs, so joining the expected lines
        // with one gives the same text.
        QCOMPARE(QApplication::clipboard()->text(), StartReport().join(QChar(u'\n')));

        // A click ends the selection and a drag with the mouse selects part of
        // the text; typing changes nothing.
        QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(!report->textCursor().hasSelection());
        tavrolen::test::Drag(report->viewport(), QPoint(5, 10), QPoint(200, 60));
        const QString selected = report->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());
        // A drag that took in the whole text would prove no more than Ctrl+A did.
        QVERIFY(selected.size() < report->toPlainText().size());
        // Part of the text is still selected, so in an editable box the first letter would replace
        // it and Delete would remove more.
        QTest::keyClicks(report, QStringLiteral("xyz"));
        QTest::keyClick(report, Qt::Key_Delete);
        QCOMPARE(fixture_->ReportLines(), StartReport());
    }

  private:
    // Empty between cleanup() and the next init(), so one window is gone before the next is built.
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
