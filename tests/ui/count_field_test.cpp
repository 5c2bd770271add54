// The count field: reading its text as a whole number, the reset to "0",
// stepping within 0..9999, the range applied when the focus leaves, and a
// change signal for every change of the text.

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::CountSpinEdit;

namespace {

// A count field in a small window of its own, with a second field to take
// the focus away.
struct CountWindow {
    // Declared before the two fields because their initialisers take its address. As their parent
    // it also deletes them, so the struct needs no destructor.
    QWidget window;
    CountSpinEdit* count = new CountSpinEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    CountWindow() {
        count->setGeometry(10, 10, 102, 22);
        other->setGeometry(10, 40, 102, 21);
        window.show();
        window.activateWindow();
        // Focus and key handling depend on an active window. A QVERIFY here would only return from
        // the constructor and let the test run on, so the whole run is aborted instead.
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the window did not become active");
        }
        // The range tests need the count to hold the focus first: without it, focusing `other`
        // would take nothing away from the count.
        tavrolen::test::FocusOn(count);
    }

    // Asks the widget's own style where the button lies, so the clicks hit it under whatever style
    // the platform uses. The point is in the count's coordinates, as QTest::mouseClick expects.
    QPoint ButtonCentre(QStyle::SubControl button) {
        QStyleOptionSpinBox option;
        option.initFrom(count);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        // Both directions are marked enabled whatever the value is, since the option serves only
        // to compute geometry.
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = count->hasFrame();
        return count->style()->subControlRect(QStyle::CC_SpinBox, &option, button, count).center();
    }
};

}  // namespace

// Each test that needs focus or clicks builds its own CountWindow, so it starts from the text "0"
// and leaves nothing behind for the next one.
class CountFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryChangeOfTheTextSignals() {
        CountWindow w;
        QSignalSpy changed(w.count, &CountSpinEdit::changed);
        // End drops any selection and puts the caret behind the initial "0". The digits then
        // append, giving "01" and "012" with one signal each; the leading zero stays while typing.
        QTest::keyClick(w.count, Qt::Key_End);
        QTest::keyClicks(w.count, QStringLiteral("12"));
        QCOMPARE(w.count->text(), QStringLiteral("012"));
        QCOMPARE(changed.count(), 2);
        QTest::keyClick(w.count, Qt::Key_Backspace);
        QCOMPARE(changed.count(), 3);
        // Text set from code signals just as typed text does.
        w.count->setText(QStringLiteral("5"));
        QCOMPARE(changed.count(), 4);
        w.count->setText(QStringLiteral("5"));  // no change, no signal
        QCOMPARE(changed.count(), 4);
    }

    void ArrowKeysStepByOne() {
        CountWindow w;
        QTest::keyClick(w.count, Qt::Key_Up);
        QTest::keyClick(w.count, Qt::Key_Up);
        QCOMPARE(w.count->text(), QStringLiteral("2"));
        QTest::keyClick(w.count, Qt::Key_Down);
        QCOMPARE(w.count->text(), QStringLiteral("1"));
        // Two presses from "1": the first reaches 0, the second must leave it there.
        QTest::keyClick(w.count, Qt::Key_Down);
        QTest::keyClick(w.count, Qt::Key_Down);
        QCOMPARE(w.count->text(), QStringLiteral("0"));
        w.count->setText(QStringLiteral("9999"));
        QTest::keyClick(w.count, Qt::Key_Up);
        QCOMPARE(w.count->text(), QStringLiteral("9999"));
        // The page keys do not step.
        QTest::keyClick(w.count, Qt::Key_PageDown);
        // A page step down would have room to show here, as 9999 is the top of the range.
        QCOMPARE(w.count->text(), QStringLiteral("9999"));
    }

    // The step is taken first and its result limited: 20000 down is 19999, which becomes 9999, and
    // -5 up is -4, which becomes 0. Limiting before stepping would give 9998 and 1 instead.
    void StepsFromOutsideTheRangeLandInIt() {
        CountWindow w;
        w.count->setText(QStringLiteral("20000"));
        QTest::keyClick(w.count, Qt::Key_Down);
        QCOMPARE(w.count->text(), QStringLiteral("9999"));
        w.count->setText(QStringLiteral("-5"));
        QTest::keyClick(w.count, Qt::Key_Up);
        QCOMPARE(w.count->text(), QStringLiteral("0"));
        // Text that is no number counts as 0, so one step up gives 1.
        w.count->setText(QStringLiteral("abc"));
        QTest::keyClick(w.count, Qt::Key_Up);
        QCOMPARE(w.count->text(), QStringLiteral("1"));
    }

    void ButtonsStepByOne() {
        CountWindow w;
        QTest::mouseClick(w.count, Qt::LeftButton, {}, w.ButtonCentre(QStyle::SC_SpinBoxUp));
        QTest::mouseClick(w.count, Qt::LeftButton, {}, w.ButtonCentre(QStyle::SC_SpinBoxUp));
        QCOMPARE(w.count->text(), QStringLiteral("2"));
        QTest::mouseClick(w.count, Qt::LeftButton, {}, w.ButtonCentre(QStyle::SC_SpinBoxDown));
        QCOMPARE(w.count->text(), QStringLiteral("1"));
    }

    // Rows cover a value beyond each end of the range, the upper limit itself and a value well
    // inside.
    void RangeAppliesWhenTheFocusLeaves_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterFocusLeaves");
        QTest::newRow("10000 -> 9999") << "10000"
                                       << "9999";
        QTest::newRow("-5 -> 0") << "-5"
                                 << "0";
        QTest::newRow("9999 stays") << "9999"
                                    << "9999";
        QTest::newRow("42 stays") << "42"
                                  << "42";
    }
    void RangeAppliesWhenTheFocusLeaves() {
        QFETCH(QString, typed);
        QFETCH(QString, afterFocusLeaves);
        CountWindow w;
        w.count->setText(typed);
        // setText leaves an out-of-range text as it is; only the focus change below may alter it.
        QCOMPARE(w.count->text(), typed);
        QVERIFY(tavrolen::test::FocusOn(w.other));
        QCOMPARE(w.count->text(), afterFocusLeaves);
    }

    // A message box or another program taking the activation is no move to
    // another control: the user comes back to the text as typed.
    void RangeWaitsWhileTheWindowIsInactive() {
        CountWindow w;
        w.count->setText(QStringLiteral("123456"));
        // A plain top-level widget is enough here: what matters is that another window takes the
        // activation.
        QWidget box;
        tavrolen::test::ShowAndActivate(box);
        QVERIFY(!w.window.isActiveWindow());
        QCOMPARE(w.count->text(), QStringLiteral("123456"));
        tavrolen::test::ShowAndActivate(w.window);
        // The count must have the focus back, or the move to `other` would not be the one that
        // applies the range.
        QCOMPARE(QApplication::focusWidget(), w.count);
        QVERIFY(tavrolen::test::FocusOn(w.other));
        QCOMPARE(w.count->text(), QStringLiteral("9999"));
    }

    void DisabledFieldDoesNotStep() {
        CountWindow w;
        // "0" is already within the range, so only a step could change the text from here on.
        w.count->setEnabled(false);
        QTest::mouseClick(w.count, Qt::LeftButton, {}, w.ButtonCentre(QStyle::SC_SpinBoxUp));
        QTest::keyClick(w.count, Qt::Key_Up);
        QCOMPARE(w.count->text(), QStringLiteral("0"));
    }

    // Unlike setText, SetValue applies the range at once, so the field needs neither a window nor
    // a focus change.
    void SetValueKeepsTheRange() {
        CountSpinEdit count;
        count.SetValue(12000);
        QCOMPARE(count.text(), QStringLiteral("9999"));
        count.SetValue(-1);
        QCOMPARE(count.text(), QStringLiteral("0"));
    }
};

TAVROLEN_UI_TEST_MAIN(CountFieldTest)
#include "count_field_test.moc"
