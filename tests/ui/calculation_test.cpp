// "Расчитать": the report box shows the core's report for the controls'
// values, each count is read at its step, and a refused field empties the
// report box, shows the core's message and gets the focus with its text
// selected.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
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
#include "refused_inputs.h"
#include "tests/common/report_lines.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::CountField;
using tavrolen::FormValues;
using tavrolen::TextField;
using tavrolen::test::CoreReport;
using tavrolen::test::FocusedControl;
using tavrolen::test::FormFixture;
using tavrolen::test::LineEditOf;
using tavrolen::test::PickEntry;
using tavrolen::test::RunCheckedCore;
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
        std::vector<std::string> lines;
        for (const QString& line : fixture_->ReportLines()) {
            lines.push_back(line.toStdString());
        }
        QCOMPARE(tavrolen::test::LineWithLabel(lines, "Оптимальная высота стен"),
                 std::string("Оптимальная высота стен: 2970 мм"));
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

    // The README's estimate typed into the window, its report written as the
    // headless tool writes one (each line and a line feed, UTF-8) into the
    // file that TAVROLEN_WINDOW_REPORT names: scripts/test-windows compares
    // it with the tools' and the Win32 window's byte for byte.
    void TypedEstimateAsTheToolWritesIt() {
        TypeOver(fixture_->Get("Edit_b"), QStringLiteral("12,5"));
        TypeOver(fixture_->Get("Edit_a"), QStringLiteral("9"));
        TypeOver(fixture_->Get("Edit_h"), QStringLiteral("2,8"));
        TypeOver(fixture_->Get("CSpinEdit_FrontCount"), QStringLiteral("2"));
        TypeOver(fixture_->Get("Edit_FrontWidth"), QStringLiteral("8"));
        TypeOver(fixture_->Get("Edit_FrontLong"), QStringLiteral("2,5"));
        TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("5"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Window"), 4));
        TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("2"));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Door"), 3));
        QVERIFY(PickEntry(fixture_->Get<QComboBox>("ComboBox_Brick"), 2));
        ClickCalc();

        FormValues values;
        values.text(TextField::BuildingLength) = "12,5";
        values.text(TextField::BuildingWidth) = "9";
        values.text(TextField::WallHeight) = "2,8";
        values.count(CountField::GableCount) = "2";
        values.text(TextField::GableWidth) = "8";
        values.text(TextField::GableHeight) = "2,5";
        values.count(CountField::WindowCount) = "5";
        values.text(TextField::WindowWidth) = "1.30";
        values.text(TextField::WindowHeight) = "2.20";
        values.count(CountField::DoorCount) = "2";
        values.text(TextField::DoorWidth) = "0.8";
        values.text(TextField::DoorHeight) = "2";
        values.text(TextField::BlockLength) = "390";
        values.text(TextField::BlockWidth) = "190";
        values.text(TextField::BlockHeight) = "188";
        values.text(TextField::BlockWeight) = "10.5";
        values.text(TextField::BlockPrice) = "0";
        const QStringList lines = fixture_->ReportLines();
        QCOMPARE(lines, RunCore(values).lines);

        const QString path = qEnvironmentVariable("TAVROLEN_WINDOW_REPORT");
        if (!path.isEmpty()) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
            for (const QString& line : lines) {
                file.write(line.toUtf8() + '\n');
            }
            QVERIFY(file.flush());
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

    // Each refused input, after a full report: the report box is emptied, the
    // error box shows the checked core's message, the field keeps its text,
    // has the focus and its whole text selected, "Печать" prints nothing
    // and says why; the corrected field calculates normally.
    void RefusedInput_data() { tavrolen::test::AddRefusedInputRows(); }
    void RefusedInput() {
        QFETCH(const tavrolen::test::RefusedInput*, input);
        ClickCalc();
        QVERIFY(!fixture_->ReportLines().isEmpty());
        tavrolen::test::TypeAndPressEnter(*fixture_, *input);

        const CoreReport core = RunCheckedCore(tavrolen::test::ValuesWith(*input));
        QVERIFY(core.refused == input->field);
        QCOMPARE(fixture_->errors(), QStringList({*core.error}));
        QVERIFY2(core.error->startsWith(QString::fromUtf8(input->messageStart)),
                 qPrintable(*core.error));
        QVERIFY(fixture_->ReportLines().isEmpty());
        QCOMPARE(FocusedControl(), QLatin1String(input->control));
        QLineEdit* edit = LineEditOf(fixture_->Get(input->control));
        QCOMPARE(edit->text(), QString::fromUtf8(input->typed));
        QCOMPARE(edit->selectedText(), edit->text());

        QTest::mouseClick(fixture_->Get<QPushButton>("ButtonPrint"), Qt::LeftButton);
        QVERIFY(fixture_->printJobs().isEmpty());
        QCOMPARE(fixture_->errors().size(), 2);
        QCOMPARE(fixture_->errors().last(),
                 QStringLiteral("Отчет пуст: сначала выполните расчет кнопкой «Расчитать»."));

        const std::string_view start = tavrolen::FieldRow(input->field).startText;
        TypeOver(fixture_->Get(input->control),
                 QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size())));
        ClickCalc();
        QCOMPARE(fixture_->errors().size(), 2);
        QCOMPARE(fixture_->ReportLines(), RunCore(FormValues{}).lines);
    }

    // The click moves the focus to the button; the refusal puts it back in
    // the field.
    void RefusalAfterAClickFocusesTheField() {
        TypeOver(fixture_->Get("Edit_h"), QStringLiteral("2,,8"));
        ClickCalc();
        QCOMPARE(fixture_->errors().size(), 1);
        QVERIFY2(fixture_->errors().front().startsWith(
                     QStringLiteral("Высота конструкции по углам: «2,,8»\u00A0— не число.")),
                 qPrintable(fixture_->errors().front()));
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_h"));
        QCOMPARE(fixture_->Get<QLineEdit>("Edit_h")->selectedText(), QStringLiteral("2,,8"));
    }

    // The core writes the area lines before it finds that nothing is left
    // of the walls; the window shows none of them.
    void WindowsLargerThanTheWallsAreRefused() {
        ClickCalc();
        TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("1"));
        TypeOver(fixture_->Get("Edit_WindowHeight"), QStringLiteral("10"));
        TypeOver(fixture_->Get("Edit_WindowWidth"), QStringLiteral("10"));
        ClickCalc();

        FormValues values;
        values.count(CountField::WindowCount) = "1";
        values.text(TextField::WindowHeight) = "10";
        values.text(TextField::WindowWidth) = "10";
        const CoreReport core = RunCheckedCore(values);
        QVERIFY(core.refused == tavrolen::FieldRef(CountField::WindowCount));
        QCOMPARE(fixture_->errors(), QStringList({*core.error}));
        QVERIFY2(core.error->startsWith(
                     QStringLiteral("Окна (100\u00A0м2) занимают всю площадь стен (90\u00A0м2)")),
                 qPrintable(*core.error));
        QVERIFY(fixture_->ReportLines().isEmpty());
        QCOMPARE(FocusedControl(), QStringLiteral("CSpinEdit_WindowCount"));
        QCOMPARE(LineEditOf(fixture_->Get("CSpinEdit_WindowCount"))->selectedText(),
                 QStringLiteral("1"));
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

    // A count typed below the range is refused when Enter runs the
    // calculation with the focus still in the count; it keeps the text until
    // the user leaves the field, which applies the range.
    void CountOutsideTheRangeWithEnterIsRefused() {
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_FrontCount");
        TypeOver(count, QStringLiteral("2"));
        TypeOver(fixture_->Get("Edit_FrontWidth"), QStringLiteral("8"));
        TypeOver(fixture_->Get("Edit_FrontLong"), QStringLiteral("2,5"));
        TypeOver(count, QStringLiteral("2"));
        QTest::keyClick(count, Qt::Key_Home);
        QTest::keyClick(count, Qt::Key_Minus);
        QCOMPARE(count->text(), QStringLiteral("-2"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(fixture_->errors().size(), 1);
        QVERIFY2(fixture_->errors().front().startsWith(
                     QStringLiteral("Количество фронтонов: «-2»\u00A0— меньше допустимого.")),
                 qPrintable(fixture_->errors().front()));
        QVERIFY(fixture_->ReportLines().isEmpty());
        QCOMPARE(count->text(), QStringLiteral("-2"));

        QVERIFY(tavrolen::test::FocusOn(fixture_->Get("Edit_b")));
        QCOMPARE(count->text(), QStringLiteral("0"));
    }

    // The real message box, answered from a timer. The timer only notes what
    // the box shows and answers it; the checks come after the box is gone.
    // The box takes the focus from the count, which must not limit the
    // refused text to the range behind the user's back.
    void ErrorShowsInTheMessageBox() {
        fixture_->form().SetErrorDisplay(tavrolen::ShowErrorBox);
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_DoorCount");
        TypeOver(count, QStringLiteral("123456"));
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
        QTest::keyClick(count, Qt::Key_Return);
        QVERIFY2(seen.seen, "no message box was open");
        QCOMPARE(seen.title, QStringLiteral("Тавролен"));
        QVERIFY2(seen.text.startsWith(
                     QStringLiteral("Количество дверей: «123456»\u00A0— больше допустимого.")),
                 qPrintable(seen.text));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY2(seen.okClicked, "the box has no OK button");
        QVERIFY(fixture_->form().isVisible());
        QCOMPARE(count->text(), QStringLiteral("123456"));
        // The offscreen platform does not hand the activation back when the
        // box closes: the count is the window's focus, to get it then.
        QCOMPARE(fixture_->form().focusWidget(), count);
        QCOMPARE(LineEditOf(count)->selectedText(), QStringLiteral("123456"));
    }

    // A refusal of another field moves the focus out of the count while the
    // real error box holds the activation: the count applies its range as it
    // does when the user moves on, so it cannot stay out of range where a
    // total-area box may later lock it.
    void CountLeftByARefusalAppliesItsRange() {
        fixture_->form().SetErrorDisplay([](QWidget* parent, const QString& text) {
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            });
            tavrolen::ShowErrorBox(parent, text);
        });
        TypeOver(fixture_->Get("Edit_b"), QStringLiteral("abc"));
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_DoorCount");
        TypeOver(count, QStringLiteral("123456"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(fixture_->form().focusWidget(), fixture_->Get("Edit_b"));
        QCOMPARE(count->text(), QStringLiteral("9999"));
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
