/*
 * Sends key and mouse events to the window through Qt's test functions, after checking what a user
 * could reach. Typing and keys go to whatever has the focus, so Focus or a click has to come first
 * when a certain control is meant. The arrow and check box clicks ask the style for a point and,
 * like the opening of a list, go through Click, which scrolls and then tests that the point shows.
 * Entries of an open list are clicked in its popup window instead.
 */
#include "user_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWindow>

#include "ui/widgets/count_spin_edit.h"

namespace tavrolen::random_test {
namespace {

// The key a character comes from on a keyboard; the text carries the rest.
Qt::Key KeyFor(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return static_cast<Qt::Key>(Qt::Key_0 + (u - u'0'));
    }
    // Both cases of a letter give the same key: c and C are both Key_C, and only the text sent
    // with the event tells them apart.
    if (u >= u'a' && u <= u'z') {
        return static_cast<Qt::Key>(Qt::Key_A + (u - u'a'));
    }
    if (u >= u'A' && u <= u'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + (u - u'A'));
    }
    switch (u) {
        case u'.':
            return Qt::Key_Period;
        case u',':
            return Qt::Key_Comma;
        case u'-':
            return Qt::Key_Minus;
        case u'+':
            return Qt::Key_Plus;
        case u' ':
            return Qt::Key_Space;
        default:
            // Cyrillic letters end here. They are still typed, because Type sends the character
            // itself along with the key.
            return Qt::Key_unknown;
    }
}

QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    // Null when the application has no active window either; Key then sends nothing.
    return focus != nullptr ? focus : QApplication::activeWindow();
}

}  // namespace

bool UserActions::Focus(QWidget* control) {
    if (!control->isEnabled() || !control->isVisible()) {
        return false;
    }
    // The panel can only scroll to widgets inside it, so controls elsewhere in the window are left
    // where they are.
    if (controls_.inputPanel->isAncestorOf(control)) {
        controls_.inputPanel->ensureWidgetVisible(control);
    }
    // With the mouse reason a line edit does not select its whole text, as it would on Tab, so
    // typing adds to the text instead of replacing it.
    control->setFocus(Qt::MouseFocusReason);
    // Read back, because setFocus in a window that is not active does not give the keyboard focus
    // yet.
    return control->hasFocus();
}

void UserActions::Type(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    for (QChar c : text) {
        // Tested before each key, since the key before may have moved the focus or disabled the
        // control. The focus is compared before isEnabled is called, so a target destroyed by a
        // key is not touched.
        if (target == nullptr || QApplication::focusWidget() != target || !target->isEnabled()) {
            return;
        }
        QTest::sendKeyEvent(QTest::Click, target, KeyFor(c), QString(c), Qt::NoModifier);
    }
}

void UserActions::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = KeyTarget()) {
        QTest::keyClick(target, key, modifiers);
    }
}

void UserActions::Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
}

bool UserActions::Click(QWidget* control, QPoint pos) {
    if (!control->isEnabled() || !control->isVisible()) {
        return false;
    }
    if (controls_.inputPanel->isAncestorOf(control)) {
        controls_.inputPanel->ensureWidgetVisible(control);
    }
    // Both the region and the point are in the control's own coordinates. The test must follow the
    // scrolling, which changes what shows.
    if (!control->visibleRegion().contains(pos)) {
        return false;  // scrolled away or cut off by a closed section's edge
    }
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

bool UserActions::ClickArrow(CountSpinEdit* count, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(count);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = count->buttonSymbols();
    option.frame = count->hasFrame();
    // Both arrows are described as available whatever the count is; this informs the style only
    // and does not change the control.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = count->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, count);
    return Click(count, arrow.center());
}

bool UserActions::ClickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // Aims at the indicator because the centre of a wide check box can lie beyond its label, where
    // a click does not toggle it.
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return Click(box, indicator.center());
}

bool UserActions::PickWithMouse(QComboBox* list, int index) {
    if (!Click(list, list->rect().center())) {
        return false;
    }
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) {
        CloseStrayPopup();
        return false;
    }
    const QModelIndex item = view->model()->index(index, 0);
    // Scrolling comes before visualRect is read below, as the rectangle depends on the scroll
    // position.
    view->scrollTo(item);
    // An open list takes the mouse through its own popup window, as it does
    // from the real pointer.
    QWidget* popup = view->window();
    const QPoint inView(view->viewport()->width() / 2, view->visualRect(item).center().y());
    const auto clickItem = [&] {
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          view->viewport()->mapTo(popup, inView));
    };
    // A release where the opening press was, right after it, is not a
    // choice (the entry opened under the pointer): a user clicks again, until
    // the list takes a click and closes.
    const bool closed = QTest::qWaitFor(
        [&] {
            // Each round clicks and gives the list 100 ms to close. With a double-click interval
            // of 400 ms the rounds go on for up to about 2400 ms, well past the time in which a
            // release may be ignored.
            clickItem();
            return QTest::qWaitFor([view] { return !view->isVisible(); }, 100);
        },
        QApplication::doubleClickInterval() + 2000);
    CloseStrayPopup();
    return closed;
}

void UserActions::CloseStrayPopup() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) {
            return;
        }
        QTest::keyClick(popup, Qt::Key_Escape);
        // Lets the closing take effect before the next look; another popup may then be the active
        // one, hence the loop.
        QCoreApplication::processEvents();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

}  // namespace tavrolen::random_test
