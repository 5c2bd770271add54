/*
 * Turns a result into an accessibility event: the widget has no area and takes neither focus nor
 * mouse, and the show() in Announce is what makes it appear to screen readers.
 */
#include "ui/widgets/result_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrolen {

namespace {

QAccessibleInterface* ResultNoticeAccessibleFactory(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<ResultNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

ResultNotice::ResultNotice(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ResultNoticeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ResultNotice::Announce(const QString& text) {
    // Hidden and shown again, so that the same text is announced again.
    hide();
    // The name is set while the notice is hidden, so it is already in place when show() reports
    // the object.
    setAccessibleName(text);
    show();
}

void ResultNotice::Withdraw() {
    hide();
    setAccessibleName(QString());
}

}  // namespace tavrolen
