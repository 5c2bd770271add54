// The mouse wheel: over a list or count field that does not have the
// keyboard focus it changes nothing, gives no focus and scrolls the input
// panel; over the focused one it steps the value. The wheel events come in
// through the window as the window system's own would (spontaneous), so
// Qt's focus-on-wheel and the passing on to the panel run as for a real
// mouse.

#include <QtTest/qtestspontaneevent.h>
#include <algorithm>

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::CountSpinEdit;
using tavrolen::test::FocusedControl;
using tavrolen::test::FocusOn;
using tavrolen::test::FormFixture;

namespace {

// One notch of the wheel with the pointer at the centre of `over`; positive
// turns away from the user (up).
void TurnWheel(QWidget* over, int notches) {
    QWidget* window = over->window();
    const QPoint centre = over->rect().center();
    QWheelEvent event(over->mapTo(window, centre), over->mapToGlobal(centre), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Straight to notify(), as QTest does for keys: sendEvent() would make
    // the event a synthetic one again.
    qApp->notify(window->windowHandle(), &event);
    QApplication::processEvents();
}

QString ShownValue(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText();
    }
    return static_cast<CountSpinEdit*>(control)->text();
}

// The lists and counts that can be used at start, and those of the open
// sections.
const char* const kControls[] = {
    "ComboBox_Brick",       "ComboBox_WallThickness", "ComboBox_SolutionThickness",
    "ComboBox_Masonrymesh", "CSpinEdit_FrontCount",   "CSpinEdit_WindowCount",
    "ComboBox_Window",      "CSpinEdit_DoorCount",    "ComboBox_Door",
};

}  // namespace

class WheelTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fixture_ = std::make_unique<FormFixture>();
        // Open windows and doors, so the panel has room to scroll and their
        // lists are enabled; the focus stays in the first field.
        fixture_->Get<CountSpinEdit>("CSpinEdit_WindowCount")->setText(QStringLiteral("2"));
        fixture_->Get<CountSpinEdit>("CSpinEdit_DoorCount")->setText(QStringLiteral("1"));
        panel_ = fixture_->Get<QScrollArea>("ScrollBox1")->verticalScrollBar();
        QTRY_VERIFY(panel_->maximum() > 0);
        QVERIFY(FocusOn(fixture_->Get("Edit_b")));
    }
    void cleanup() { fixture_.reset(); }

    void UnfocusedControlsScrollThePanel_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : kControls) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void UnfocusedControlsScrollThePanel() {
        QFETCH(QString, control);
        QWidget* widget = fixture_->Get(control.toLatin1().constData());
        const QString before = ShownValue(widget);
        // The control near the middle of the panel, with room to scroll one
        // notch down and back while it stays under the pointer.
        auto* panel = fixture_->Get<QScrollArea>("ScrollBox1");
        const int centre = widget->mapTo(panel->widget(), widget->rect().center()).y();
        const int notch = 3 * panel_->singleStep();
        panel_->setValue(
            std::clamp(centre - panel->viewport()->height() / 2, 0, panel_->maximum() - notch));
        const int top = panel_->value();

        TurnWheel(widget, -1);
        QCOMPARE(ShownValue(widget), before);
        QVERIFY2(panel_->value() > top, "the panel did not scroll down");
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));

        const int lower = panel_->value();
        TurnWheel(widget, 1);
        QCOMPARE(ShownValue(widget), before);
        QVERIFY2(panel_->value() < lower, "the panel did not scroll up");
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));
        QVERIFY(fixture_->errors().isEmpty());
    }

    void FocusedControlsStep_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("afterDown");
        QTest::addColumn<QString>("afterUp");
        // A turn towards the user (down) moves to the next entry or the
        // next smaller count.
        QTest::newRow("block list") << "ComboBox_Brick"
                                    << "390*190*188 (стеновой пустотелый М75)"
                                    << "390*190*188 (стеновой пустотелый М50)";
        QTest::newRow("joint list") << "ComboBox_SolutionThickness"
                                    << "15"
                                    << "10";
        QTest::newRow("window count") << "CSpinEdit_WindowCount"
                                      << "1"
                                      << "2";
        QTest::newRow("door list") << "ComboBox_Door"
                                   << "0.6 x 2"
                                   << "Свои размеры";
    }
    void FocusedControlsStep() {
        QFETCH(QString, control);
        QFETCH(QString, afterDown);
        QFETCH(QString, afterUp);
        QWidget* widget = fixture_->Get(control.toLatin1().constData());
        fixture_->Get<QScrollArea>("ScrollBox1")->ensureWidgetVisible(widget);
        QVERIFY(FocusOn(widget));
        const int top = panel_->value();
        TurnWheel(widget, -1);
        QCOMPARE(ShownValue(widget), afterDown);
        TurnWheel(widget, 1);
        QCOMPARE(ShownValue(widget), afterUp);
        QCOMPARE(panel_->value(), top);
        QCOMPARE(FocusedControl(), control);
    }

    // The wheel over an edit scrolls the panel too, as it always did.
    void EditsScrollThePanel() {
        QWidget* edit = fixture_->Get("Edit_BrickPrice");
        panel_->setValue(0);
        TurnWheel(edit, -1);
        QVERIFY(panel_->value() > 0);
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
    QScrollBar* panel_ = nullptr;
};

TAVROLEN_UI_TEST_MAIN(WheelTest)
#include "wheel_test.moc"
