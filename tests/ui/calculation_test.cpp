// "Расчитать": the report box shows the core's report for the controls'
// values, each count is read at its step, and a failing run shows its error
// and keeps the lines written before it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "calc/form_values.h"
#include "core_report.h"
#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::CountField;
using tavrolen::FormValues;
using tavrolen::TextField;
using tavrolen::test::CoreReport;
using tavrolen::test::FormFixture;
using tavrolen::test::PickEntry;
using tavrolen::test::RunCore;
using tavrolen::test::TypeOver;

namespace {

// What a message box showed, noted while it was open.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool okClicked = false;
};

}  // namespace

class CalculationTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void StartValues() {
        ClickCalc();
        QCOMPARE(fixture_->ReportLines(), RunCore(FormValues{}).lines);
        QCOMPARE(fixture_->ReportLines().mid(0, 5),
                 QStringList({"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "",
                              "Общая площадь стен: 90 м2", ""}));
        QVERIFY(fixture_->errors().isEmpty());
    }

    // A house with gables, windows and doors, typed and picked by hand.
    void AllSectionsOpen() {
        TypeOver(fixture_->Get("CSpinEdit_FrontCount"), QStringLiteral("2"));
        TypeOver(fixture_->Get("Edit_FrontWidth"), QStringLiteral("8"));
        TypeOver(fixture_->Get("Edit_FrontLong"), QStringLiteral("2,5"));
        TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("5"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Window"), 1));
        TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("2"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Door"), 3));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Masonrymesh"), 2));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_WallThickness"), 3));
        ClickCalc();

        FormValues values;
        values.count(CountField::GableCount) = "2";
        values.text(TextField::GableWidth) = "8";
        values.text(TextField::GableHeight) = "2,5";
        values.count(CountField::WindowCount) = "5";
        values.text(TextField::WindowWidth) = "1.15";
        values.text(TextField::WindowHeight) = "1.90";
        values.count(CountField::DoorCount) = "2";
        values.text(TextField::DoorWidth) = "0.8";
        values.text(TextField::DoorHeight) = "2";
        values.text(TextField::WallThicknessBlocks) = "2";
        values.meshIntervalIndex = 2;
        const QStringList lines = fixture_->ReportLines();
        QCOMPARE(lines, RunCore(values).lines);
        for (const char* line :
             {"Окна: 5 шт", "Площадь окна: 2.18 м2", "Общая площадь окон: 10.92 м2",
              "Площадь фронтона: 10 м2", "Общая площадь стен: 95.88 м2"}) {
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        }
    }

    void TotalAreaModes() {
        auto* walls = fixture_->Get<QCheckBox>("CheckBox_S");
        QTest::mouseClick(walls, Qt::LeftButton, {}, QPoint(8, walls->height() / 2));
        TypeOver(fixture_->Get("Edit_S"), QStringLiteral("120"));
        TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("3"));
        auto* doors = fixture_->Get<QCheckBox>("CheckBox_DoorS");
        QTest::mouseClick(doors, Qt::LeftButton, {}, QPoint(8, doors->height() / 2));
        TypeOver(fixture_->Get("Edit_DoorS"), QStringLiteral("4,5"));
        ClickCalc();

        FormValues values;
        values.flag(tavrolen::SwitchField::UseTotalWallArea) = true;
        values.text(TextField::TotalWallArea) = "120";
        values.count(CountField::DoorCount) = "3";
        values.flag(tavrolen::SwitchField::UseDoorTotalArea) = true;
        values.text(TextField::DoorTotalArea) = "4,5";
        QCOMPARE(fixture_->ReportLines(), RunCore(values).lines);
        QVERIFY(fixture_->ReportLines().contains(QStringLiteral("Общая площадь стен: 115.5 м2")));
    }

    void PressingTwiceShowsTheReportOnce() {
        ClickCalc();
        const QStringList once = fixture_->ReportLines();
        ClickCalc();
        QCOMPARE(fixture_->ReportLines(), once);
    }

    void ReportLinesArePlainParagraphs() {
        ClickCalc();
        auto* box = fixture_->Get<QTextEdit>("RichEdit");
        QCOMPARE(box->document()->blockCount(), fixture_->ReportLines().size());
        QCOMPARE(QFontInfo(box->font()).pixelSize(), 16);
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QVERIFY(!it.fragment().charFormat().hasProperty(QTextFormat::FontFamilies));
                QVERIFY(!it.fragment().charFormat().hasProperty(QTextFormat::FontPixelSize));
                QVERIFY(!it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
            }
        }
    }

    // Block length and height 0 divide by zero after the first block.
    void FailingRunKeepsTheFirstBlock() {
        TypeOver(fixture_->Get("Edit_BrickLong"), QStringLiteral("0"));
        TypeOver(fixture_->Get("Edit_BrickHeight"), QStringLiteral("0"));
        ClickCalc();
        QCOMPARE(fixture_->errors(), QStringList({"Floating point division by zero."}));

        FormValues values;
        values.text(TextField::BlockLength) = "0";
        values.text(TextField::BlockHeight) = "0";
        const CoreReport core = RunCore(values);
        QCOMPARE(core.error.value_or(QString()), QStringLiteral("Floating point division by zero"));
        QCOMPARE(fixture_->ReportLines(), core.lines);
        QCOMPARE(core.lines.last(), QString());
        QCOMPARE(core.lines.at(core.lines.size() - 2), QStringLiteral("Общая площадь стен: 90 м2"));

        // The window goes on: a corrected block calculates normally.
        TypeOver(fixture_->Get("Edit_BrickLong"), QStringLiteral("390"));
        TypeOver(fixture_->Get("Edit_BrickHeight"), QStringLiteral("188"));
        ClickCalc();
        QCOMPARE(fixture_->errors().size(), 1);
        QCOMPARE(fixture_->ReportLines(), RunCore(FormValues{}).lines);
    }

    void ErrorBeforeTheReportIsEmptiedKeepsThePreviousOne() {
        ClickCalc();
        const QStringList previous = fixture_->ReportLines();
        TypeOver(fixture_->Get("Edit_b"), QStringLiteral("1e308"));
        TypeOver(fixture_->Get("Edit_a"), QStringLiteral("1e308"));
        ClickCalc();
        QCOMPARE(fixture_->errors(), QStringList({"Floating point overflow."}));
        QCOMPARE(fixture_->ReportLines(), previous);
    }

    void CountThatIsNoNumberReadsAsZero() {
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount");
        TypeOver(count, QStringLiteral("3"));
        {
            // Put the text in place without the change handler, as a count
            // can hold it before anything reads it.
            const QSignalBlocker quiet(count);
            count->setText(QStringLiteral("abc"));
        }
        QCOMPARE(fixture_->Get("GroupBox_Window")->height(), 152);
        ClickCalc();
        QCOMPARE(count->text(), QStringLiteral("0"));
        // The reset ran the count's handler in the middle of the run.
        QCOMPARE(fixture_->Get("GroupBox_Window")->height(), 42);
        QCOMPARE(fixture_->ReportLines(), RunCore(FormValues{}).lines);
    }

    // A count typed outside the range is used as typed when Enter runs the
    // calculation with the focus still in the count.
    void CountOutsideTheRangeWithEnter() {
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_FrontCount");
        TypeOver(count, QStringLiteral("2"));
        TypeOver(fixture_->Get("Edit_FrontWidth"), QStringLiteral("8"));
        TypeOver(fixture_->Get("Edit_FrontLong"), QStringLiteral("2,5"));
        TypeOver(count, QStringLiteral("2"));
        QTest::keyClick(count, Qt::Key_Home);
        QTest::keyClick(count, Qt::Key_Minus);
        QCOMPARE(count->text(), QStringLiteral("-2"));
        QTest::keyClick(count, Qt::Key_Return);
        // No gable lines, yet -2 gables of 10 m2 count: 90 - 20.
        QCOMPARE(fixture_->ReportLines().mid(0, 5),
                 QStringList({"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "",
                              "Общая площадь стен: 70 м2", ""}));

        auto* windows = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount");
        TypeOver(windows, QStringLiteral("20000"));
        QTest::keyClick(windows, Qt::Key_Return);
        QVERIFY(fixture_->ReportLines().contains(QStringLiteral("Окна: 20000 шт")));
        // Leaving the field applies the range.
        QVERIFY(tavrolen::test::FocusOn(fixture_->Get("Edit_b")));
        QCOMPARE(windows->text(), QStringLiteral("9999"));
    }

    // The real message box, answered from a timer. The timer only notes what
    // the box shows and answers it; the checks come after the box is gone.
    void ErrorShowsInTheMessageBox() {
        fixture_->form().SetErrorDisplay(tavrolen::ShowErrorBox);
        TypeOver(fixture_->Get("Edit_BrickLong"), QStringLiteral("0"));
        TypeOver(fixture_->Get("Edit_BrickHeight"), QStringLiteral("0"));
        SeenBox seen;
        const QObject timerOwner;  // a timer still waiting dies with the test
        QTimer::singleShot(0, &timerOwner, [&] {
            // Any box still open when the answer is done is closed, so that a
            // box that does not take the click cannot hold the test.
            const auto closeBoxes = qScopeGuard([] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                        box->done(QMessageBox::Cancel);
                    }
                }
            });
            QMessageBox* box = nullptr;
            if (!QTest::qWaitFor([&] {
                    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return box != nullptr;
                })) {
                return;
            }
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                seen.okClicked = true;
            }
        });
        ClickCalc();
        QVERIFY2(seen.seen, "no message box was open");
        QCOMPARE(seen.title, QStringLiteral("Tavrolen"));
        QCOMPARE(seen.text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY2(seen.okClicked, "the box has no OK button");
        QVERIFY(fixture_->form().isVisible());
        QVERIFY(!fixture_->ReportLines().isEmpty());
    }

    void ErrorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("full stop") << "Готово."
                                   << "Готово.";
        QTest::newRow("bracket, below '.'") << "(1)"
                                            << "(1)";
        QTest::newRow("hyphen, below '.'") << "a-"
                                           << "a-";
        QTest::newRow("slash, above '.'") << "a/"
                                          << "a/.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void ErrorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(tavrolen::ErrorBoxText(message), shown);
    }

    void ForeignExceptionShowsAnEmptyMessage() {
        QStringList shown;
        tavrolen::RunGuarded([] { throw 42; },
                             [&](QWidget*, const QString& text) { shown << text; }, nullptr);
        tavrolen::RunGuarded([] {}, [&](QWidget*, const QString& text) { shown << text; }, nullptr);
        QCOMPARE(shown, QStringList({QString()}));
    }

  private:
    void ClickCalc() {
        QTest::mouseClick(fixture_->Get<QPushButton>("ButtonCalc"), Qt::LeftButton);
    }

    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(CalculationTest)
#include "calculation_test.moc"
