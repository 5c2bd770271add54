// The window's geometry and fonts: the two panes, the stack of sections, the
// grid of the rows, clipping of closed groups, resizing and scrolling.

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/form_fonts.h"
#include "ui/window/screen_placement.h"

using tavrolen::test::FormFixture;

namespace {

// Checks the window's pixel geometry and fonts against fixed numbers. Tests look widgets up by
// object name through the fixture, and several first resize the form, press a button or write a
// count, then read what the layout made of it. The numbers hang together across tests: the stacked
// containers and their margins take 563 pixels, which fits the 567 of the window, and the same sum
// is the base of the scroll range once a section opens. Results that may arrive through the event
// loop are awaited with the QTRY macros.
const char* const kStack[] = {"GroupBox1",       "GroupBox6",     "GroupBox_Front",
                              "GroupBox_Window", "GroupBox_Door", "Panel1"};

// Detects a widget that is shown but lies outside its parent's rectangle: visibleRegion takes the
// clipping by ancestors into account, while isVisible would still return true. A hidden widget
// gives an empty region too.
bool Clipped(QWidget* control) {
    return control->visibleRegion().isEmpty();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each test and before each data row, so a resize or an opened
    // section does not leak into the next one.
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void WindowSizeAndPosition() {
        // size() leaves the window frame out, pos() includes it. With the frame used in
        // PlacementOnTheScreen, 828 + 1 + 1 by 567 + 22 + 1 gives the 830 x 590 found there.
        QCOMPARE(fixture_->form().size(), QSize(828, 567));
        QCOMPARE(fixture_->form().pos(), QPoint(549, 309));
    }

    void TwoPanes() {
        auto* left = fixture_->Get<QScrollArea>("ScrollBox1");
        auto* right = fixture_->Get<QScrollArea>("ScrollBox2");
        // The panes share the width without a gap: 389 + 439 = 828.
        QCOMPARE(left->geometry(), QRect(0, 0, 389, 567));
        QCOMPARE(right->geometry(), QRect(389, 0, 439, 567));
        QCOMPARE(left->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!left->verticalScrollBar()->isVisible());
        // The report box fills the right pane inside its margins.
        auto* report = fixture_->Get<QTextEdit>("RichEdit");
        // The margins are 0 on the left and 5 on the other sides, hence 439 - 5 = 434 and 567 - 5
        // - 5 = 557.
        QCOMPARE(report->mapTo(right, QPoint(0, 0)), QPoint(0, 5));
        QCOMPARE(report->size(), QSize(434, 557));
    }

    void StackWithoutGaps() {
        int y = 5;
        // The array must list the containers from top to bottom, since each one has to start where
        // the one before it ends.
        for (const char* name : kStack) {
            QWidget* container = fixture_->Get(name);
            QCOMPARE(container->geometry().topLeft(), QPoint(5, y));
            QCOMPARE(container->width(), 379);
            y += container->height();
        }
        // The start heights 125 + 265 + 3 * 42 + 37 make 553; with the top margin y is 558 here,
        // and the bottom margin brings it to 563.
        QCOMPARE(y + 5, 563);
    }

    void ResizingKeepsTheInputPanelWidth() {
        fixture_->form().resize(1100, 700);
        // The extra width goes to the report alone. Waiting here lets the layout settle before the
        // report is compared without a wait.
        QTRY_COMPARE(fixture_->Get("ScrollBox1")->size(), QSize(389, 700));
        QCOMPARE(fixture_->Get("RichEdit")->size(), QSize(1100 - 389 - 5, 700 - 10));
        // Never smaller than the minimum size.
        fixture_->form().resize(600, 400);
        // Qt bounds a resize by the minimum size, so the 600 x 400 asked for is not reached.
        QTRY_COMPARE(fixture_->form().size(), fixture_->form().minimumSize());
        QTRY_COMPARE(fixture_->Get("ScrollBox1")->size(),
                     QSize(389, fixture_->form().minimumHeight()));
    }

    // At the minimum size the input panel is whole and no line of the start
    // report wraps; the minimum fits an 800 x 600 screen with a frame.
    void MinimumSizeKeepsTheReportReadable() {
        const QSize minimum = fixture_->form().minimumSize();
        // Leaves 4 pixels at each side and 32 in height for the frame, so the limit is 792 x 568.
        QVERIFY(minimum.width() <= 800 - 2 * 4 && minimum.height() <= 600 - 32);
        fixture_->form().resize(minimum);
        QTRY_COMPARE(fixture_->form().size(), minimum);
        QCOMPARE(fixture_->Get("ScrollBox1")->width(), 389);
        QVERIFY(!fixture_->Get<QScrollArea>("ScrollBox1")->verticalScrollBar()->isVisible());
        QTest::mouseClick(fixture_->Get<QPushButton>("ButtonCalc"), Qt::LeftButton);
        // Without this check an empty report would pass the loop below, which would have no long
        // line to look at.
        QVERIFY(fixture_->ReportLines().size() > 20);
        const QTextDocument* report = fixture_->Get<QTextEdit>("RichEdit")->document();
        for (QTextBlock line = report->begin(); line.isValid(); line = line.next()) {
            // lineCount is the number of visual lines the layout made of one paragraph; 2 or more
            // means that it wrapped.
            QVERIFY2(line.layout()->lineCount() <= 1, qPrintable(line.text()));
        }
    }

    void PlacementOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        // Rectangles in this table include the frame. A window that would pass the right or bottom
        // edge is moved back by just enough: at 1366 x 768 x becomes 1366 - 830 = 536 and y
        // becomes 768 - 590 = 178.
        const QRect usual(549, 309, 830, 590);
        QTest::newRow("large screen keeps the usual place and size")
            << QRect(0, 0, 1920, 1080) << usual;
        QTest::newRow("1366x768 moves up and left")
            << QRect(0, 0, 1366, 768) << QRect(536, 178, 830, 590);
        QTest::newRow("1024x768 moves") << QRect(0, 0, 1024, 768) << QRect(194, 178, 830, 590);
        QTest::newRow("800x600 shrinks the width only")
            << QRect(0, 0, 800, 600) << QRect(0, 10, 800, 590);
        QTest::newRow("panel above the area")
            << QRect(0, 30, 1366, 738) << QRect(536, 178, 830, 590);
        // The minimum is given without the frame, so 760 + 2 by 542 + 23 makes 762 x 565. It is
        // larger than the screen, and the window then starts at the top left corner.
        QTest::newRow("640x480 stops at the minimum")
            << QRect(0, 0, 640, 480) << QRect(0, 0, 762, 565);
        QTest::newRow("second screen on the right")
            << QRect(1920, 0, 1366, 768) << QRect(1920, 178, 830, 590);
    }
    void PlacementOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        // A frame of 1 pixel at the sides and the bottom and 22 at the top.
        const QMargins frame(1, 22, 1, 1);
        QCOMPARE(
            tavrolen::PlacedFrame(QRect(549, 309, 830, 590), frame, available, QSize(760, 542)),
            placed);
    }

    void OpenSectionsScrollVertically() {
        auto* left = fixture_->Get<QScrollArea>("ScrollBox1");
        fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount")->setText("1");
        QTRY_VERIFY(left->verticalScrollBar()->isVisible());
        QVERIFY(!left->horizontalScrollBar()->isVisible());
        // Opening the section takes its group from 42 to 152 pixels, 110 more. The content is then
        // 673 high and the range is what exceeds the window: 673 - 567 = 106.
        QCOMPARE(left->verticalScrollBar()->maximum(), 563 + 110 - 567);
    }

    void RowGrid() {
        // Every input ends at x 302; captions and check boxes start at x 18.
        const char* inputs[] = {"Edit_b",
                                "Edit_S",
                                "ComboBox_Brick",
                                "Edit_BrickPrice",
                                "ComboBox_Masonrymesh",
                                "CSpinEdit_FrontCount",
                                "Edit_FrontS",
                                "ComboBox_Window",
                                "Edit_WindowWidth",
                                "ComboBox_Door",
                                "Edit_DoorS"};
        for (const char* name : inputs) {
            // QRect::right() is x + width - 1, so 1 is added to get the edge: 200 + 102 and 80 +
            // 222 both give 302.
            QCOMPARE(fixture_->Get(name)->geometry().right() + 1, 302);
        }
        QCOMPARE(fixture_->Get("Edit_a")->geometry(), QRect(200, 45, 102, 21));
        QCOMPARE(fixture_->Get("CSpinEdit_DoorCount")->geometry(), QRect(200, 16, 102, 22));
        QCOMPARE(fixture_->Get("ComboBox_Brick")->geometry(), QRect(80, 18, 222, 19));
        QCOMPARE(fixture_->Get("ComboBox_Window")->geometry(), QRect(80, 43, 222, 22));
        QCOMPARE(fixture_->Get("ComboBox_Door")->geometry(), QRect(200, 43, 102, 19));
        QCOMPARE(fixture_->Get("CheckBox_WindowS")->geometry(), QRect(18, 126, 176, 17));
        QCOMPARE(fixture_->Get("Bevel1")->geometry(), QRect(18, 182, 284, 2));
        QCOMPARE(fixture_->Get("ButtonCalc")->geometry(), QRect(10, 8, 75, 25));
        QCOMPARE(fixture_->Get("ButtonPrint")->geometry(), QRect(95, 8, 75, 25));
        for (QLabel* label : fixture_->form().findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QLatin1String("Label")) &&
                label->objectName() != QLatin1String("LabelSite")) {
                const int x = label->x();
                // Labels stand either in the caption column or 6 pixels right of the inputs' edge,
                // at 302 + 6 = 308. LabelSite is left out because it has a place of its own.
                QVERIFY2(x == 18 || (x == 308 && label->width() == 48),
                         qPrintable(label->objectName()));
            }
        }
        // Label1 to Label46, each once.
        for (int n = 1; n <= 46; ++n) {
            QVERIFY(fixture_->form().findChild<QLabel*>(QStringLiteral("Label%1").arg(n)));
        }
        QVERIFY(!fixture_->form().findChild<QLabel*>(QStringLiteral("Label47")));
    }

    void ClosedGroupsClipTheirLowerRows() {
        QVERIFY(!Clipped(fixture_->Get("CSpinEdit_FrontCount")));
        QVERIFY(Clipped(fixture_->Get("Edit_FrontWidth")));
        // A closed group is 42 high and this list starts at y 43, while the count field above it
        // ends at 16 + 22 = 38 and stays in view.
        QVERIFY(Clipped(fixture_->Get("ComboBox_Door")));
        fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_FrontCount")->setText("1");
        // Checked without waiting, so the group must have grown by the time setText returns.
        QVERIFY(!Clipped(fixture_->Get("Edit_FrontWidth")));
        QVERIFY(!Clipped(fixture_->Get("Edit_FrontS")));
    }

    void Fonts() {
        if (!tavrolen::RegisterTahoma()) {
            QSKIP("Tahoma is not installed (package fonts-wine)");
        }
        QVERIFY(QFontDatabase::writingSystems(QStringLiteral("Tahoma"))
                    .contains(QFontDatabase::Cyrillic));
        const std::pair<const char*, int> fonts[] = {
            {"Edit_b", 11},     {"Label1", 11},    {"GroupBox6", 11},
            {"ButtonCalc", 11}, {"LabelSite", 11}, {"RichEdit", 16},
        };
        for (const auto& [name, pixels] : fonts) {
            // QFontInfo describes the font really used, not the one requested, so a substitute for
            // Tahoma would be noticed.
            const QFontInfo font(fixture_->Get(name)->font());
            QCOMPARE(font.family(), QStringLiteral("Tahoma"));
            QCOMPARE(font.pixelSize(), pixels);
            QVERIFY(!font.bold() && !font.italic());
        }
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
