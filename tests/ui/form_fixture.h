#pragma once

// Shared pieces of the window tests: a main() that picks the offscreen
// platform unless one is chosen and loads Qt's translations, and a shown, active window whose error
// box, printer and browser are replaced by recorders, so a test sees every error, print job and
// opened address, never hangs on a modal box and never reaches a real printer or browser.

#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "ui/widgets/qt_translations.h"
#include "ui/window/Unit_calc_block.h"

class QComboBox;
class QTextEdit;

// The offscreen screen is 1920 x 1080, large enough for the window at its
// full size and place (Qt's own default, 800 x 600, is not). Qt's texts are Russian, as in the
// program.
#define TAVROLEN_UI_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char** argv) {                                                      \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                              \
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVROLEN_OFFSCREEN_SCREEN); \
        }                                                                                  \
        QApplication app(argc, argv);                                                      \
        tavrolen::InstallQtTranslations(app);                                              \
        TestClass test;                                                                    \
        return QTest::qExec(&test, argc, argv);                                            \
    }

namespace tavrolen::test {

// A report box's lines, one per paragraph; none when it is empty.
QStringList ReportLines(const QTextEdit& box);

// Shows the window and waits until it is exposed and has the focus; aborts
// the test run when it never does.
void ShowAndActivate(QWidget& window);

class FormFixture {
  public:
    // Creates the window, shows it and waits until it has the focus. The
    // input is remembered in `rememberedFile`; by default nowhere.
    explicit FormFixture(const QString& rememberedFile = {});
    ~FormFixture();

    TFormCalc& form() { return *form_; }
    // The texts the error box was asked to show, in order.
    const QStringList& errors() const { return errors_; }
    // The titles of the print jobs sent, and the addresses opened, in order.
    const QStringList& printJobs() const { return printJobs_; }
    const QStringList& openedUrls() const { return openedUrls_; }

    // The control with this object name; aborts the test run when missing.
    template <typename T = QWidget>
    T* Get(const char* name) {
        auto* widget = form_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr) {
            qFatal("no control %s of the expected kind", name);
        }
        return widget;
    }

    // The report box's lines, one per paragraph.
    QStringList ReportLines();

  private:
    std::unique_ptr<TFormCalc> form_;
    QStringList errors_;
    QStringList printJobs_;
    QStringList openedUrls_;
};

// Every input control's state as a user sees it, in the form's order:
// "Edit_b=7", "CheckBox_S=1", "ComboBox_Brick=#1", "Edit_S enabled=0".
QStringList InputStates(FormFixture& fixture);

// The object name of the control that has the focus (a count field's inner
// line edit counts as the count field); empty when nothing has it.
QString FocusedControl();

// Gives `widget` the focus as a click or Tab would, and waits for it.
bool FocusOn(QWidget* widget);

// Replaces the whole text of an edit or count field by typing, as a user
// who tabs into it and types over the selected text.
void TypeOver(QWidget* widget, const QString& text);

// Picks entry `index` of a list with the keyboard: opens it, moves to the
// entry and presses Enter.
bool PickEntry(QComboBox* list, int index);

// Picks entry `index` of a list with the mouse: opens it and clicks the item
// (after the pause in which the list ignores a click, as a user's would be).
bool PickEntryWithMouse(QComboBox* list, int index);

// Drags the mouse with the left button held from `from` to `to`.
void Drag(QWidget* widget, QPoint from, QPoint to);

}  // namespace tavrolen::test
