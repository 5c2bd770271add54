#include "ui/widgets/list_box.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>

#include "ui/widgets/hint_timing.h"

namespace tavrolen {

namespace {

// Qt names a list after its shown entry on Linux; here the name is the
// list's own (its caption) and the entry is its value, as for a text field.
// Qt 6.4 gives a closed list no selected entry over AT-SPI (it has no
// selection interface), so screen readers such as Orca 43 find no value at
// all: the entry is also the list's text, wholly selected as in a list with
// an edit, in one run of attributes. A change of the entry is a new text.
class ListBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ListBoxAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    ListBox* list() const { return static_cast<ListBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return list()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    // The text: the shown entry, selected as a whole, the caret before it.
    QString text(int startOffset, int endOffset) const override {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int) const override {
        return QRect(list()->mapToGlobal(QPoint(0, 0)), list()->size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    // The open list is the one child, as with Qt's own lists; a closed list
    // has none, or Orca 43 takes it for a list with an edit.
    int childCount() const override { return list()->view()->isVisible() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(list()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* ListBoxAccessibleFactory(const QString&, QObject* object) {
    if (auto* list = qobject_cast<ListBox*>(object)) {
        return new ListBoxAccessible(list);
    }
    return nullptr;
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ListBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Qt's lists take the focus from a wheel turned over them.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& entry) {
        if (QAccessible::isActive() && !entry.isEmpty()) {
            QAccessibleTextInsertEvent event(this, 0, entry);
            QAccessible::updateAccessibility(&event);
        }
    });
}

QRect ListBox::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

QString ListBox::ShownText() const {
    // The style draws the text one pixel in from each side of the field.
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, TextRect().width() - 2);
}

QString ListBox::HintText() const {
    if (!toolTip().isEmpty() || ShownText() == currentText()) {
        return toolTip();
    }
    return currentText();
}

void ListBox::showPopup() {
    // Wide enough for every entry, with room for a scroll bar and the frame.
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    }
    const int margins = 2 * view()->frameWidth() +
                        4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}

bool ListBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString hint = HintText();
        if (!hint.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, this, QRect(),
                               HintHidePause());
            return true;
        }
    }
    return QComboBox::event(event);
}

void ListBox::paintEvent(QPaintEvent*) {
    // QComboBox's own painting, with the shown text cut in the middle instead
    // of at its end.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ListBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // Left to the parents: the panel scrolls.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace tavrolen
