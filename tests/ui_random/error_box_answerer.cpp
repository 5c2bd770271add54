/*
 * Polls once a millisecond for the active modal message box, compares its text and icon with what
 * was expected and closes it with the chosen key or click. The object has to exist before the box
 * opens, because a modal box blocks its opener while the timer keeps firing inside the box's event
 * loop. The result is read from problem() once the box has closed.
 */
#include "error_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace tavrolen::random_test {

ErrorBoxAnswerer::ErrorBoxAnswerer(QString expected, Answer answer)
    : expected_(std::move(expected)), answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &ErrorBoxAnswerer::Poll);
    timer_.start(1);
    clock_.start();
}

QString ErrorBoxAnswerer::problem() const {
    if (!answered_ && problem_.isEmpty()) {
        return QStringLiteral("the error \"%1\" was not shown in a modal box").arg(expected_);
    }
    return problem_;
}

void ErrorBoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        // Until 5 seconds have passed, a missing box only means waiting for the next tick.
        if (clock_.elapsed() > 5000) {
            // Never hang the test: close whatever box there is.
            timer_.stop();
            problem_ = QStringLiteral("no modal error box appeared for \"%1\"").arg(expected_);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* other = qobject_cast<QMessageBox*>(w)) {
                    other->done(0);
                }
            }
        }
        return;
    }
    timer_.stop();
    answered_ = true;
    if (box->text() != expected_ || box->icon() != QMessageBox::Critical) {
        problem_ = QStringLiteral("the error box showed \"%1\" instead of \"%2\"")
                       .arg(box->text(), expected_);
    }
    switch (answer_) {
        case Answer::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::ClickOk:
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            break;
    }
    // The simulated input is delivered synchronously, so an accepted answer has already hidden the
    // box here. A box without an OK button is still open after ClickOk.
    if (box->isVisible()) {
        problem_ = QStringLiteral("the error box did not close when answered");
        box->done(0);
    }
}

}  // namespace tavrolen::random_test
