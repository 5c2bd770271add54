// The real window on an X screen with a window manager (run by run-on-xvfb):
// it opens wholly on the screen, frame, buttons and link included; a real
// mouse wheel turned over the lists and counts that do not have the focus
// changes no input; a calculation's notice reaches Qt's screen-reader bridge
// and a refused run's does not; and a refused input shows the real error box,
// answered with a real key, after which the window manager gives the window
// back and the focus is in the refused field with its text selected. The
// input comes back in the next window; an estimate saved through Qt's real
// file dialog gives in tavrolen-calc --input the window's report byte for
// byte, and the program opens it from its command line.

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "../ui/core_report.h"
#include "../ui/form_fixture.h"
#include "../ui/refused_inputs.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/error_box.h"
#include "ui/window/estimate_files.h"

using tavrolen::CountSpinEdit;
using tavrolen::test::FocusedControl;
using tavrolen::test::FocusOn;
using tavrolen::test::FormFixture;
using tavrolen::test::LineEditOf;

namespace {

bool Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Counts the wheel events Qt hands to the window's widgets, so that a test
// can wait until a turn of the real wheel has arrived.
class WheelWatcher final : public QObject {
  public:
    WheelWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~WheelWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

// Moves the real pointer to the centre of `widget`, turns the wheel one
// notch (button 4 is up, 5 is down) and waits until the window has it.
bool TurnRealWheel(QWidget* widget, int button, const WheelWatcher& wheel) {
    const int before = wheel.count();
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                    QString::number(centre.y())}) &&
           Xdotool({QStringLiteral("click"), QString::number(button)}) &&
           QTest::qWaitFor([&] { return wheel.count() > before; });
}

QString ShownValue(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText();
    }
    return static_cast<CountSpinEdit*>(control)->text();
}

bool Inside(const QRect& outer, const QRect& inner) {
    return outer.contains(inner);
}

// The real error box, answered with a real Enter once the window manager has
// given it the keyboard. Notes each text shown and anything that went wrong;
// a box that never takes the key is closed after 10 s, so nothing hangs.
struct RealErrorBox {
    QStringList shown;
    QStringList problems;

    void Show(QWidget* parent, const QString& text) {
        shown << text;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isActiveWindow()) {
                poll.stop();
                if (!Xdotool({QStringLiteral("key"), QStringLiteral("Return")})) {
                    problems << QStringLiteral("xdotool could not press Enter");
                }
                return;
            }
            if (clock.elapsed() > 10'000) {
                poll.stop();
                problems << QStringLiteral("the box for \"%1\" never had the keyboard").arg(text);
                if (box != nullptr) {
                    box->done(0);
                }
            }
        });
        poll.start(20);
        tavrolen::ShowErrorBox(parent, text);
        if (poll.isActive()) {
            poll.stop();
        }
    }
};

// Answers Qt's file dialog with real keys once it has the keyboard: the
// whole name replaced by `path`, then Enter.
class RealFileDialogAnswer {
  public:
    explicit RealFileDialogAnswer(const QString& path) {
        QObject::connect(&poll_, &QTimer::timeout, [this, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isActiveWindow()) {
                return;
            }
            poll_.stop();
            answered = Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}) &&
                       Xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                                QStringLiteral("5"), path}) &&
                       Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        });
        poll_.start(20);
    }
    bool answered = false;

  private:
    QTimer poll_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<std::pair<QAccessible::Event, QObject*>> events;

void RecordEvent(QAccessibleEvent* event) {
    events << std::pair{event->type(), event->object()};
}

}  // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void WholeWindowOnTheScreen() { CheckWholeWindowOnTheScreen(); }

    void RealWheelChangesNoInput() {
        fixture_->Get<CountSpinEdit>("CSpinEdit_WindowCount")->setText(QStringLiteral("2"));
        fixture_->Get<CountSpinEdit>("CSpinEdit_DoorCount")->setText(QStringLiteral("1"));
        QVERIFY(FocusOn(fixture_->Get("Edit_b")));
        auto* panel = fixture_->Get<QScrollArea>("ScrollBox1");
        QScrollBar* bar = panel->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bool scrolled = false;
        const WheelWatcher wheel;
        for (const char* name :
             {"ComboBox_Brick", "ComboBox_WallThickness", "ComboBox_SolutionThickness",
              "ComboBox_Masonrymesh", "CSpinEdit_FrontCount", "CSpinEdit_WindowCount",
              "ComboBox_Window", "CSpinEdit_DoorCount", "ComboBox_Door"}) {
            QWidget* control = fixture_->Get(name);
            panel->ensureWidgetVisible(control, 0, 80);
            const QString before = ShownValue(control);
            for (int button : {5, 4, 4, 5}) {
                const int top = bar->value();
                QVERIFY2(TurnRealWheel(control, button, wheel),
                         "the wheel did not reach the window");
                QCOMPARE(ShownValue(control), before);
                QCOMPARE(FocusedControl(), QStringLiteral("Edit_b"));
                scrolled = scrolled || bar->value() != top;
                panel->ensureWidgetVisible(control, 0, 80);
            }
        }
        QVERIFY2(scrolled, "the wheel never scrolled the panel");
        QVERIFY(fixture_->errors().isEmpty());
    }

    void NoticeReachesScreenReaders() {
        // The bridge switches itself on once it has reached the session bus.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000)) {
            QSKIP("Qt's screen-reader bridge is not active");
        }
        events.clear();
        QAccessible::installUpdateHandler(RecordEvent);
        QVERIFY(FocusOn(fixture_->Get("Edit_h")));
        QTest::keyClick(fixture_->Get("Edit_h"), Qt::Key_Return);
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(!fixture_->ReportLines().isEmpty());
        bool shown = false;
        for (const auto& [type, object] : events) {
            if (type == QAccessible::ObjectShow && object != nullptr) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
                shown = shown || (iface != nullptr && iface->role() == QAccessible::Notification &&
                                  !iface->text(QAccessible::Name).isEmpty());
            }
        }
        QVERIFY2(shown, "no notification was shown");
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_h"));

        // A refused run shows no notification.
        events.clear();
        QAccessible::installUpdateHandler(RecordEvent);
        tavrolen::test::TypeOver(fixture_->Get("Edit_h"), QStringLiteral("abc"));
        QTest::keyClick(fixture_->Get("Edit_h"), Qt::Key_Return);
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(fixture_->errors().size(), 1);
        for (const auto& [type, object] : events) {
            QAccessibleInterface* iface =
                object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
            QVERIFY2(type != QAccessible::ObjectShow || iface == nullptr ||
                         iface->role() != QAccessible::Notification,
                     "a refused run showed a notification");
        }
    }

    void StartValues() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(fixture_->errors().isEmpty());
        QVERIFY(
            fixture_->ReportLines().contains(QStringLiteral("Оптимальная высота стен: 2970 мм")));
    }

    // Each refused input through the real error box, after a full report.
    void RefusedInput_data() { tavrolen::test::AddRefusedInputRows(); }
    void RefusedInput() {
        QFETCH(const tavrolen::test::RefusedInput*, input);
        RealErrorBox box;
        fixture_->form().SetErrorDisplay(
            [&box](QWidget* parent, const QString& text) { box.Show(parent, text); });
        QTest::mouseClick(fixture_->Get<QPushButton>("ButtonCalc"), Qt::LeftButton);
        QVERIFY(!fixture_->ReportLines().isEmpty());

        tavrolen::test::TypeAndPressEnter(*fixture_, *input);
        const tavrolen::test::CoreReport core =
            tavrolen::test::RunCheckedCore(tavrolen::test::ValuesWith(*input));
        QCOMPARE(box.problems, QStringList());
        QCOMPARE(box.shown, QStringList({core.error.value_or(QString())}));
        QVERIFY2(box.shown.front().startsWith(QString::fromUtf8(input->messageStart)),
                 qPrintable(box.shown.front()));
        QVERIFY(fixture_->ReportLines().isEmpty());
        // The window manager gives the window back the keyboard.
        QTRY_COMPARE_WITH_TIMEOUT(FocusedControl(), QLatin1String(input->control), 5000);
        QLineEdit* edit = LineEditOf(fixture_->Get(input->control));
        QCOMPARE(edit->text(), QString::fromUtf8(input->typed));
        QCOMPARE(edit->selectedText(), edit->text());

        QTest::mouseClick(fixture_->Get<QPushButton>("ButtonPrint"), Qt::LeftButton);
        QCOMPARE(box.problems, QStringList());
        QCOMPARE(box.shown.size(), 2);
        QCOMPARE(box.shown.last(),
                 QStringLiteral("Отчет пуст: сначала выполните расчет кнопкой «Расчитать»."));
        QVERIFY(fixture_->printJobs().isEmpty());
    }

    void WindowsLargerThanTheWallsAreRefused() {
        tavrolen::test::TypeOver(fixture_->Get("CSpinEdit_WindowCount"), QStringLiteral("42"));
        QComboBox* sizes = fixture_->Get<QComboBox>("ComboBox_Window");
        QVERIFY(tavrolen::test::PickEntry(sizes, 1));
        QTest::keyClick(sizes, Qt::Key_Return);
        QCOMPARE(fixture_->errors().size(), 1);
        QVERIFY2(fixture_->errors().front().startsWith(
                     QStringLiteral("Окна (91,77\u00A0м2) занимают всю площадь стен (90\u00A0м2)")),
                 qPrintable(fixture_->errors().front()));
        QVERIFY(fixture_->ReportLines().isEmpty());
        QTRY_COMPARE(FocusedControl(), QStringLiteral("CSpinEdit_WindowCount"));
        QCOMPARE(LineEditOf(fixture_->Get("CSpinEdit_WindowCount"))->selectedText(),
                 QStringLiteral("42"));
    }

    // run-on-xvfb gives the test a fresh XDG_CONFIG_HOME.
    void EstimatesAcrossStartsTheToolAndTheCommandLine() {
        const QString remembered = tavrolen::RememberedFilePath();
        QVERIFY(remembered.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QFile::remove(remembered);
        fixture_ = std::make_unique<FormFixture>(remembered);
        tavrolen::test::TypeOver(fixture_->Get("Edit_a"), QStringLiteral("9,4"));
        tavrolen::test::TypeOver(fixture_->Get("CSpinEdit_DoorCount"), QStringLiteral("2"));
        QVERIFY(tavrolen::test::PickEntry(fixture_->Get<QComboBox>("ComboBox_Door"), 2));
        QVERIFY(tavrolen::test::PickEntry(fixture_->Get<QComboBox>("ComboBox_Brick"), 3));
        QVERIFY(FocusOn(fixture_->Get("Edit_h")));
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(!fixture_->ReportLines().isEmpty());
        const QStringList left = tavrolen::test::InputStates(*fixture_);
        const QStringList report = fixture_->ReportLines();

        // Closed and started again: the fields as left, no report.
        fixture_ = std::make_unique<FormFixture>(remembered);
        QCOMPARE(tavrolen::test::InputStates(*fixture_), left);
        QVERIFY(fixture_->ReportLines().isEmpty());

        // Saved through the real dialog.
        const QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("house.tavrolen.json"));
        QVERIFY(FocusOn(fixture_->Get("Edit_h")));
        const RealFileDialogAnswer answer(saved);
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
        QVERIFY(answer.answered);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved.section(u'/', -1)});

        QProcess tool;
        tool.start(QString::fromUtf8(TAVROLEN_CALC_EXE), {QStringLiteral("--input"), saved});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(tool.readAllStandardOutput(), (report.join(u'\n') + u'\n').toUtf8());

        // Tavrolen FILE opens and calculates it: its report is remembered
        // as the same estimate.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("c")));
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(TAVROLEN_PROGRAM), {saved});
        const QString programRemembered = folder.filePath(QStringLiteral("c/tavrolen/last.json"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programRemembered), 20000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(Contents(programRemembered), Contents(saved));
        QVERIFY(fixture_->errors().isEmpty());
    }

  private:
    void CheckWholeWindowOnTheScreen() {
        QWidget& window = fixture_->form();
        const QRect screen = window.screen()->availableGeometry();
        // Placed again once the frame is known.
        QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle()->frameMargins().top() > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Inside(screen, window.frameGeometry()), 5000);
        qInfo("screen %dx%d, frame %d,%d %dx%d, client %dx%d", screen.width(), screen.height(),
              window.frameGeometry().x(), window.frameGeometry().y(),
              window.frameGeometry().width(), window.frameGeometry().height(), window.width(),
              window.height());
        if (screen.width() >= 830 + 20 && screen.height() >= 590 + 20 &&
            screen.contains(
                QRect(549, 309, window.frameGeometry().width(), window.frameGeometry().height()))) {
            QCOMPARE(window.frameGeometry().topLeft(), QPoint(549, 309));
        }
        for (const char* name : {"ButtonCalc", "ButtonPrint", "LabelSite"}) {
            QWidget* control = fixture_->Get(name);
            const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(Inside(screen, global), name);
            QCOMPARE(control->visibleRegion().boundingRect(), control->rect());
        }
    }

    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(RealWindowTest)
#include "real_window_test.moc"
