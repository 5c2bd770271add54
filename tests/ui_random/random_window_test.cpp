// A seeded sequence of random user events on the real window, under the
// offscreen platform: typing (Cyrillic, long strings, "+INF", huge exponents)
// into every edit and count, clicking the counts' arrows, the check boxes and
// the lists, Enter, Tab and the calculate button. After every event the
// section rules must hold and no modal box may be open; after every
// calculation the window must respond, its error box must have been shown and
// answered, and the report must be a full one; after a refusal, empty, with
// the focus in the refused field and its text selected; after a
// floating-point error, a partial one (or the previous one). Report and
// message are line for line what the checked core computes from the controls
// as they were when the run started: the window refuses exactly when the
// core does, with the same message.
//
// The seed comes from --seed=N or TAVROLEN_RANDOM_SEED, the number of events
// from --events=N or TAVROLEN_RANDOM_EVENTS (20000); a failure prints both
// and the events before it, so that it can be replayed.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "../ui/form_fixture.h"
#include "error_box_answerer.h"
#include "expected_run.h"
#include "random_texts.h"
#include "state_rules.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/error_box.h"
#include "ui/window/Unit_calc_block.h"
#include "user_actions.h"
#include "window_controls.h"

namespace tavrolen::random_test {
namespace {

std::uint64_t g_seed = 1;
int g_events = 20000;

QString Quoted(const QString& text) {
    return text.size() <= 40
               ? u'"' + text + u'"'
               : QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(30)).arg(text.size());
}

// The offscreen platform cannot raise windows or grab the keyboard for the
// lists and the error box, and a key that no control takes (Enter in the
// report box) is normal: neither says anything about the window, and
// thousands of them would hide the test's own output.
QtMessageHandler g_testHandler = nullptr;
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")) ||
        text == QLatin1String("Keyboard event not accepted by receiving widget")) {
        return;
    }
    g_testHandler(type, context, text);
}

class RandomSession {
  public:
    explicit RandomSession(std::uint64_t seed)
        : form_(std::make_unique<TFormCalc>()),
          controls_(*form_),
          hands_(controls_),
          random_(seed) {
        form_->SetErrorDisplay([this](QWidget* parent, const QString& text) {
            errorsShown_ << text;
            ErrorBoxAnswerer answerer(text,
                                      static_cast<ErrorBoxAnswerer::Answer>(random_.Below(3)));
            ShowErrorBox(parent, text);
            if (!answerer.problem().isEmpty()) {
                boxProblems_ << answerer.problem();
            }
        });
        // A run starts on "pressed" (after any focus change of the click)
        // and has ended when this "clicked" slot runs after the window's.
        QObject::connect(controls_.calculate, &QPushButton::pressed, [this] { NoteRunStart(); });
        QObject::connect(controls_.calculate, &QPushButton::clicked, [this] { ++runsEnded_; });
        test::ShowAndActivate(*form_);
    }

    // Plays `events` events; the first broken rule, or an empty text.
    QString Play(int events) {
        if (QString broken = CheckAfterEvent(); !broken.isEmpty()) {
            return QStringLiteral("at start: ") + broken;
        }
        for (step_ = 0; step_ < events; ++step_) {
            Remember(RandomEvent());
            hands_.CloseStrayPopup();
            QCoreApplication::processEvents();
            // The offscreen platform has no window manager to give the window
            // the activation back when a list or the error box closes.
            if (QApplication::activeWindow() != form_.get()) {
                form_->activateWindow();
                if (!QTest::qWaitForWindowActive(form_.get())) {
                    return QStringLiteral("the window cannot be activated again");
                }
            }
            if (QString broken = CheckAfterEvent(); !broken.isEmpty()) {
                return broken;
            }
        }
        return {};
    }

    int step() const { return step_; }
    QString RecentEvents() const { return recent_.join(u'\n'); }
    QString Summary() const {
        return QStringLiteral("%1 runs: %2 full reports, %3 errors shown; %4 clicks not reachable")
            .arg(runsChecked_)
            .arg(runsChecked_ - errorsShown_.size())
            .arg(errorsShown_.size())
            .arg(unreachable_);
    }

  private:
    void Remember(const QString& event) {
        recent_.push_back(QStringLiteral("#%1 %2").arg(step_).arg(event));
        if (recent_.size() > 40) {
            recent_.pop_front();
        }
    }

    QString Unreachable(const QString& what) {
        ++unreachable_;
        return what + QStringLiteral(" (not reachable: nothing happens)");
    }

    QString RandomEvent() {
        const int kind = random_.Below(100);
        if (kind < 15) {
            // Often the field the last refusal left the focus in, as a user
            // corrects what the message named.
            auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QLineEdit* edit =
                focused != nullptr && controls_.edits.contains(focused) && random_.Percent(70)
                    ? focused
                    : PickControl(controls_.edits);
            const ValueRange range = controls_.editRanges.at(controls_.edits.indexOf(edit));
            return TypeIntoField(edit, InRangeText(random_, range));
        }
        if (kind < 30) {
            return TypeIntoField(PickControl(controls_.edits), RandomFieldText(random_));
        }
        if (kind < 38) {
            return TypeIntoField(PickControl(controls_.counts), RandomCountText(random_));
        }
        if (kind < 40) {
            QWidget* field = random_.Percent(80)
                                 ? static_cast<QWidget*>(
                                       controls_.edits.at(random_.Below(controls_.edits.size())))
                                 : controls_.counts.at(random_.Below(controls_.counts.size()));
            const QString text = RandomLongText(random_);
            if (!hands_.Focus(field)) {
                return Unreachable(QStringLiteral("paste into ") + field->objectName());
            }
            hands_.Key(Qt::Key_A, Qt::ControlModifier);
            hands_.Paste(text);
            return QStringLiteral("paste %1 into %2").arg(Quoted(text), field->objectName());
        }
        if (kind < 50) {
            CountSpinEdit* count = PickControl(controls_.counts);
            const bool up = random_.Percent(60);
            const QString what =
                QStringLiteral("click the %1 arrow of %2")
                    .arg(up ? QStringLiteral("up") : QStringLiteral("down"), count->objectName());
            return hands_.ClickArrow(count, up) ? what : Unreachable(what);
        }
        if (kind < 54) {
            CountSpinEdit* count = PickControl(controls_.counts);
            static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                                Qt::Key_PageDown};
            const Qt::Key key = kKeys[random_.Below(4)];
            const QString what = QStringLiteral("key %1 on %2")
                                     .arg(QKeySequence(key).toString(), count->objectName());
            if (!hands_.Focus(count)) {
                return Unreachable(what);
            }
            hands_.Key(key);
            return what;
        }
        if (kind < 62) {
            QCheckBox* box = PickControl(controls_.checkBoxes);
            const QString what = QStringLiteral("click ") + box->objectName();
            return hands_.ClickCheckBox(box) ? what : Unreachable(what);
        }
        if (kind < 64) {
            QCheckBox* box = PickControl(controls_.checkBoxes);
            const QString what = QStringLiteral("Space on ") + box->objectName();
            if (!hands_.Focus(box)) {
                return Unreachable(what);
            }
            hands_.Key(Qt::Key_Space);
            return what;
        }
        if (kind < 71) {
            // The block list most often: its presets put sound sizes back.
            QComboBox* list =
                random_.Percent(40) ? controls_.lists.at(0) : PickControl(controls_.lists);
            const int index = random_.Below(list->count());
            const QString what =
                QStringLiteral("pick entry %1 of %2").arg(index).arg(list->objectName());
            return hands_.PickWithMouse(list, index) ? what : Unreachable(what);
        }
        if (kind < 73) {
            QComboBox* list = PickControl(controls_.lists);
            static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                                Qt::Key_End};
            const Qt::Key key = kKeys[random_.Below(4)];
            const QString what = QStringLiteral("key %1 on %2")
                                     .arg(QKeySequence(key).toString(), list->objectName());
            if (!hands_.Focus(list)) {
                return Unreachable(what);
            }
            hands_.Key(key);
            return what;
        }
        if (kind < 82) {
            return Enter();
        }
        if (kind < 89) {
            const bool back = random_.Percent(30);
            hands_.Key(back ? Qt::Key_Backtab : Qt::Key_Tab,
                       back ? Qt::ShiftModifier : Qt::NoModifier);
            return QStringLiteral("%1, focus now on %2")
                .arg(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"), FocusName());
        }
        if (kind < 94) {
            const QString what = QStringLiteral("click Расчитать");
            return hands_.Click(controls_.calculate, controls_.calculate->rect().center())
                       ? what
                       : Unreachable(what);
        }
        if (kind < 98) {
            // Typing into whatever has the focus, unless that is a push
            // button (a key there would press it: printing is not ours).
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || qobject_cast<QAbstractButton*>(focus) != nullptr) {
                return QStringLiteral("no typing: the focus is on ") + FocusName();
            }
            const QString text = RandomFieldText(random_);
            hands_.Type(text);
            return QStringLiteral("type %1 into the focused %2").arg(Quoted(text), FocusName());
        }
        const QString what = QStringLiteral("click the report box");
        return hands_.Click(controls_.report->viewport(), QPoint(20, 20)) ? what
                                                                          : Unreachable(what);
    }

    // Mostly one a user could type into; sometimes any, to see that a
    // disabled one stays as it is.
    template <typename T>
    T* PickControl(const QList<T*>& controls) {
        QList<T*> enabled;
        for (T* control : controls) {
            if (control->isEnabled()) {
                enabled << control;
            }
        }
        const QList<T*>& from = enabled.isEmpty() || random_.Percent(30) ? controls : enabled;
        return from.at(random_.Below(static_cast<int>(from.size())));
    }

    QString TypeIntoField(QWidget* field, const QString& text) {
        const bool replace = random_.Percent(80);
        const QString what = QStringLiteral("type %1 into %2%3")
                                 .arg(Quoted(text), field->objectName(),
                                      replace ? QString() : QStringLiteral(" (at the end)"));
        if (!hands_.Focus(field)) {
            return Unreachable(what);
        }
        hands_.Key(replace ? Qt::Key_A : Qt::Key_End,
                   replace ? Qt::ControlModifier : Qt::NoModifier);
        if (replace && text.isEmpty()) {
            hands_.Key(Qt::Key_Backspace);
        }
        hands_.Type(text);
        return what;
    }

    QString Enter() {
        // Enter on a focused push button presses that button; the print
        // button is left out (it prints).
        if (QApplication::focusWidget() == controls_.print) {
            hands_.Key(Qt::Key_Tab);
            return QStringLiteral("Tab away from ButtonPrint instead of Enter");
        }
        const QString where = FocusName();
        hands_.Key(random_.Percent(80) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier);
        return QStringLiteral("Enter on ") + where;
    }

    static QString FocusName() {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                return w->objectName();
            }
        }
        return QStringLiteral("nothing");
    }

    // The controls as a run is about to read them, and what the core makes
    // of them.
    void NoteRunStart() {
        reportBeforeRun_ = test::ReportLines(*controls_.report);
        errorsBeforeRun_ = static_cast<int>(errorsShown_.size());
        runsBeforeEvent_ = runsEnded_;
        expected_ = RunCore(ReadFormValues(*form_, controls_), reportBeforeRun_);
        runStarted_ = true;
    }

    QString CheckAfterEvent() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return QStringLiteral("a modal window is left open: ") + modal->objectName() + u' ' +
                   modal->windowTitle();
        }
        if (!form_->isVisible() || !form_->isEnabled()) {
            return QStringLiteral("the window is hidden or disabled");
        }
        if (const QStringList broken = SectionRuleViolations(controls_); !broken.isEmpty()) {
            return broken.join(QStringLiteral("; "));
        }
        if (!runStarted_) {
            return {};
        }
        runStarted_ = false;
        return CheckRun();
    }

    QString CheckRun() {
        ++runsChecked_;
        if (runsEnded_ != runsBeforeEvent_ + 1) {
            return QStringLiteral("the calculate button was pressed but the run did not end once");
        }
        if (!boxProblems_.isEmpty()) {
            return boxProblems_.join(QStringLiteral("; "));
        }
        const int shown = static_cast<int>(errorsShown_.size()) - errorsBeforeRun_;
        if (shown > 1) {
            return QStringLiteral("one run showed %1 errors").arg(shown);
        }
        if (shown == 1 && !IsRunErrorText(errorsShown_.last())) {
            return QStringLiteral("the error box showed ") + Quoted(errorsShown_.last());
        }
        const QStringList lines = test::ReportLines(*controls_.report);
        const RunEnd end = shown == 0                           ? RunEnd::Full
                           : IsRefusalText(errorsShown_.last()) ? RunEnd::Refused
                                                                : RunEnd::Failed;
        if (QString broken = ReportRuleViolation(lines, reportBeforeRun_, end); !broken.isEmpty()) {
            return broken;
        }
        const std::optional<QString> error =
            shown == 1 ? std::optional<QString>(errorsShown_.last()) : std::nullopt;
        if (error != expected_.error) {
            return QStringLiteral("the run showed %1, the core on the same inputs %2")
                .arg(error.value_or(QStringLiteral("no error")),
                     expected_.error.value_or(QStringLiteral("no error")));
        }
        if (lines != expected_.lines) {
            for (qsizetype i = 0; i < std::max(lines.size(), expected_.lines.size()); ++i) {
                const QString got = lines.value(i, QStringLiteral("(none)"));
                const QString want = expected_.lines.value(i, QStringLiteral("(none)"));
                if (got != want) {
                    return QStringLiteral(
                               "report line %1 is %2, the core on the same inputs gives %3")
                        .arg(i + 1)
                        .arg(Quoted(got), Quoted(want));
                }
            }
        }
        if (QString broken = RefusedFieldViolation(); !broken.isEmpty()) {
            return broken;
        }
        // Responsive: the event loop runs and the window has the focus back.
        bool responded = false;
        QTimer::singleShot(0, form_.get(), [&responded] { responded = true; });
        if (!QTest::qWaitFor([&responded] { return responded; }, 5000)) {
            return QStringLiteral("the window does not respond after the run");
        }
        return {};
    }

    // After a refusal the refused field has the focus and its whole text
    // selected, the text the message quoted.
    QString RefusedFieldViolation() const {
        if (expected_.refusedControl.isEmpty()) {
            return {};
        }
        if (FocusName() != expected_.refusedControl) {
            return QStringLiteral("after the refusal the focus is on %1, not on %2")
                .arg(FocusName(), expected_.refusedControl);
        }
        QWidget* control = form_->findChild<QWidget*>(expected_.refusedControl);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit == nullptr && qobject_cast<CountSpinEdit*>(control) != nullptr) {
            edit = control->findChild<QLineEdit*>();
        }
        if (edit != nullptr && edit->selectedText() != edit->text()) {
            return QStringLiteral("after the refusal %1 shows %2 with %3 selected")
                .arg(expected_.refusedControl, Quoted(edit->text()), Quoted(edit->selectedText()));
        }
        return {};
    }

    std::unique_ptr<TFormCalc> form_;
    WindowControls controls_;
    UserActions hands_;
    Random random_;
    int step_ = -1;
    QStringList recent_;
    int unreachable_ = 0;

    QStringList errorsShown_;
    QStringList boxProblems_;
    int runsEnded_ = 0;
    int runsChecked_ = 0;

    bool runStarted_ = false;
    int runsBeforeEvent_ = 0;
    int errorsBeforeRun_ = 0;
    QStringList reportBeforeRun_;
    ExpectedRun expected_;
};

}  // namespace

class RandomWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void RandomEventsKeepTheWindowSound() {
        g_testHandler = qInstallMessageHandler(DropPlatformNoise);
        const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(g_testHandler); });
        qInfo("seed %llu, %d events", static_cast<unsigned long long>(g_seed), g_events);
        RandomSession session(g_seed);
        const QString broken = session.Play(g_events);
        qInfo("%s", qPrintable(session.Summary()));
        if (!broken.isEmpty()) {
            const QString message = QStringLiteral(
                                        "seed %1, event #%2: %3\nreplay: TAVROLEN_RANDOM_SEED=%1 "
                                        "TAVROLEN_RANDOM_EVENTS=%4\nthe last events:\n%5")
                                        .arg(g_seed)
                                        .arg(session.step())
                                        .arg(broken)
                                        .arg(session.step() + 1)
                                        .arg(session.RecentEvents());
            QFAIL(qPrintable(message));
        }
    }
};

}  // namespace tavrolen::random_test

int main(int argc, char** argv) {
    using tavrolen::random_test::g_events;
    using tavrolen::random_test::g_seed;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bool ok = false;
    if (const auto seed = qEnvironmentVariable("TAVROLEN_RANDOM_SEED").toULongLong(&ok); ok) {
        g_seed = seed;
    }
    if (const int events = qEnvironmentVariableIntValue("TAVROLEN_RANDOM_EVENTS", &ok); ok) {
        g_events = events;
    }
    // --seed=N and --events=N are ours; everything else goes to Qt Test.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--seed=")) {
            g_seed = arg.mid(7).toULongLong();
        } else if (arg.startsWith("--events=")) {
            g_events = arg.mid(9).toInt();
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    tavrolen::random_test::RandomWindowTest test;
    return QTest::qExec(&test, count, args.data());
}

#include "random_window_test.moc"
