/*
 * Supplies the accessibility object for FieldEdit and quiets the edit during focus changes. The
 * first edit built installs a factory, through which Qt's accessibility gets a LineEditAccessible
 * for a FieldEdit. That object keeps no state of its own: it reads and changes the live edit on
 * request. Separately, both focus handlers run Qt's own handling through Quietly, which blocks the
 * inner text control's signals for that one call.
 */
#include "ui/widgets/field_edit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAccessibleWidget>

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tavrolen {

namespace {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(FieldEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // The result travels as void*, so the cast to the exact base has to happen here: the bases lie
    // at different addresses in the object, and a plain `this` would be read as the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Value:
                // A masked edit answers with displayText(), so a screen reader gets what is on
                // screen and not the password.
                return edit()->echoMode() == QLineEdit::Normal ? edit()->text()
                                                               : edit()->displayText();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->setText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // Text
    QString text(int startOffset, int endOffset) const override {
        // mid() takes a length: offsets 1 and 3 of "390" become mid(1, 2), which is "90".
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // The offset asked about is ignored: for "390" the run is 0 to 3, and the empty string means
    // no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        const QRect area = TextArea();
        const QFontMetrics metrics = edit()->fontMetrics();
        // Clamping comes before left() and at(), which need an offset within the text. The place
        // just past the end is allowed and gives a rectangle of zero width: for "390", offsets 3
        // and 9 both end there.
        offset = std::clamp(offset, 0, static_cast<int>(shown.size()));
        const int x = area.x() + metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(x, area.y(), width, area.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }

    // Editable text
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Works on the real text, not the masked one, so the mask is not written back as the value.
    // The end is clamped against the already clamped start, so the length cannot be negative. For
    // "390", replacing 1 to 9 with "5" clamps the end to 3 and gives "35" with the caret at 2.
    // insertText passes equal offsets, which removes nothing.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly()) {
            return;
        }
        QString value = edit()->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(value.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(value.size()));
        value.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(value);
        // setText() moves the caret to the end, so the caret is placed after it.
        edit()->setCursorPosition(startOffset + static_cast<int>(text.size()));
    }

  private:
    // The count, the substrings and the rectangles use this one string, so their offsets agree
    // even when the edit is masked.
    QString Shown() const { return text(QAccessible::Value); }

    // Where the text is drawn: inside the frame and the text margins.
    QRect TextArea() const {
        QStyleOptionFrame option;
        // initFrom() fills only the general widget state; the frame width is added by hand so that
        // the style can leave room for the frame.
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        QRect area = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        return area.marginsRemoved(edit()->textMargins());
    }
};

QAccessibleInterface* FieldEditAccessibleFactory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<FieldEdit*>(object)) {
        return new LineEditAccessible(edit);
    }
    // Null tells Qt that this factory does not serve the object, and it looks further.
    return nullptr;
}

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FieldEditAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

template <typename Change>
void FieldEdit::Quietly(Change change) {
    // The selection events come from the edit's text control, a child
    // object; the edit is repainted here instead of through its signals.
    std::vector<std::pair<QObject*, bool>> quiet;
    for (QObject* child : children()) {
        // The control's class is private to Qt, hence the match by class name. blockSignals()
        // returns the earlier state, which is put back after the change, so a control that was
        // already blocked stays blocked.
        if (child->inherits("QWidgetLineControl")) {
            quiet.emplace_back(child, child->blockSignals(true));
        }
    }
    change();
    for (const auto& [child, wasBlocked] : quiet) {
        child->blockSignals(wasBlocked);
    }
    update();
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    Quietly([&] { QLineEdit::focusInEvent(event); });
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    Quietly([&] { QLineEdit::focusOutEvent(event); });
}

}  // namespace tavrolen
