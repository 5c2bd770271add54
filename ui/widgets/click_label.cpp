/*
 * Gives a QLabel the behaviour of a link for mouse, keyboard and screen readers. The mouse and key
 * handlers and the accessible press action all end in Click(), which emits clicked(), so the three
 * ways stay alike. The constructor registers the factory through which Qt obtains the accessible
 * interface of a label.
 */
#include "ui/widgets/click_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tavrolen {

namespace {

class ClickLabelAccessible final : public QAccessibleWidget {
  public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins; the label's text only stands in for an empty
        // one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<ClickLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<ClickLabel*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt asks installed factories about objects of other classes too; nullptr leaves those to the
// other factories.
QAccessibleInterface* ClickLabelAccessibleFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<ClickLabel*>(object)) {
        return new ClickLabelAccessible(label);
    }
    return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    // A static local runs its initializer once, so the factory is installed with the first label
    // and not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ClickLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::Click() {
    emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    // Taken here, so Enter opens the link instead of reaching the default
    // button.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The keypad's Enter carries KeypadModifier, which is masked out here; Ctrl+Enter, for
            // example, goes on to QLabel.
            if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();
                Click();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label and released elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Click();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    // The label paints first, so that the focus frame lies on top of its text.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

}  // namespace tavrolen
