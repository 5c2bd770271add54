/*
 * Opens the real calculator window with its outside effects redirected into string lists, and
 * works it with key and mouse events. The fixture's constructor swaps in the recorders first and
 * shows the window afterwards, since the helpers that move the focus need an active window.
 * TypeOver and PickEntry go through FocusOn before they send keys. ReportLines and InputStates
 * turn what the window shows into string lists, so a test can compare two moments, or two windows,
 * with one QCOMPARE.
 */
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include "form/form_table.h"
#include "ui/print/print_system.h"
#include "ui/widgets/count_spin_edit.h"

namespace tavrolen::test {

namespace {

// A default printer that only notes the titles of the jobs it is sent.
class RecordingPrintSystem final : public PrintSystem {
  public:
    explicit RecordingPrintSystem(QStringList& titles) : titles_(titles) {}

    // There is a default printer on each call, so printing always has somewhere to send a job.
    std::optional<Printer> DefaultPrinter() override {
        return Printer{QStringLiteral("Recorder"),
                       QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())};
    }
    void Submit(const Printer&, const QString&, const QString& title) override { titles_ << title; }

  private:
    QStringList& titles_;
};

}  // namespace

// The order matters: a window that is not yet shown cannot be activated, and hasFocus() stays
// false for the widgets of an inactive one.
void ShowAndActivate(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qFatal("the window was not exposed");
    }
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("the window did not become active");
    }
}

FormFixture::FormFixture(const QString& rememberedFile)
    : form_(std::make_unique<TFormCalc>(nullptr, rememberedFile)) {
    // The lambdas hold `this`, so the fixture must stay where it was built; its unique_ptr and
    // declared destructor leave it neither copyable nor movable.
    form_->SetErrorDisplay([this](QWidget*, const QString& text) { errors_ << text; });
    form_->SetPrintSystem(std::make_unique<RecordingPrintSystem>(printJobs_));
    form_->SetUrlOpener([this](const QUrl& url) { openedUrls_ << url.toString(); });
    ShowAndActivate(*form_);
}

FormFixture::~FormFixture() = default;

QStringList ReportLines(const QTextEdit& box) {
    QStringList lines;
    const QTextDocument* document = box.document();
    // A QTextDocument has at least one block, so without this check an empty box would give one
    // empty line. A box with a lone line break has two blocks and gives two.
    if (document->isEmpty() && document->blockCount() == 1) {
        return lines;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

QStringList FormFixture::ReportLines() {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return test::ReportLines(*Get<QTextEdit>("RichEdit"));
}

// Every input control's state as a user sees it: "Edit_b=7", "CheckBox_S=1",
// "ComboBox_Brick=#1".
QStringList InputStates(FormFixture& fixture) {
    QStringList inputs;
    for (const form::Control& c : form::Controls()) {
        const QString name =
            QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
        QWidget* widget = fixture.Get(name.toLatin1().constData());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            inputs << name + u'=' + edit->text();
        } else if (auto* count = qobject_cast<CountSpinEdit*>(widget)) {
            inputs << name + u'=' + count->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            inputs << name + u'=' + QString::number(box->isChecked());
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // A list with nothing chosen has index -1 and reads "=#-1".
            inputs << name + QStringLiteral("=#") + QString::number(list->currentIndex());
        }
        if (c.kind != form::Kind::Label && c.kind != form::Kind::Section) {
            inputs << name + QStringLiteral(" enabled=") + QString::number(widget->isEnabled());
        }
    }
    return inputs;
}

QString FocusedControl() {
    // The names Qt gives to inner widgets start with "qt_"; the walk climbs past them to the
    // control that holds them.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    return {};
}

// Returns false when the focus does not arrive in time, as with a disabled widget.
bool FocusOn(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

// An empty `text` changes nothing: the old text is selected but no key replaces it.
void TypeOver(QWidget* widget, const QString& text) {
    FocusOn(widget);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

bool PickEntry(QComboBox* list, int index) {
    FocusOn(list);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        return false;
    }
    // The open list starts at its current entry, so Home makes the count absolute: index 3 is Home
    // and then three times Down.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    // The index is compared too, so an `index` past the end, where Down stops at the last entry,
    // gives false.
    return QTest::qWaitFor([view] { return !view->isVisible(); }) && list->currentIndex() == index;
}

bool PickEntryWithMouse(QComboBox* list, int index) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        return false;
    }
    // An open list ignores a release that follows its opening click too
    // closely (within the double-click time): click the entry again until
    // the list takes a click and closes, as a user would.
    const QPoint item = view->visualRect(view->model()->index(index, 0)).center();
    const bool closed = QTest::qWaitFor([&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
        return QTest::qWaitFor([view] { return !view->isVisible(); }, 100);
    });
    return closed && list->currentIndex() == index;
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // A move event changes no button, hence NoButton, but reports the left one as held; without
    // that a text view would not extend its selection.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

}  // namespace tavrolen::test
