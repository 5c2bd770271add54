#pragma once

// A whole-number field with up and down buttons for the counts of gables,
// windows and doors. Unlike QSpinBox it keeps whatever the user types: the
// text is read as a number only when Value() is asked for, a text that is not
// a whole number then becomes "0", and a number outside 0..9999 stays until
// the focus moves to another control; it also stays while the whole window
// is inactive (behind a message box or a list's popup), so the user comes
// back to the text as typed.
//
// The mouse wheel steps the count only while the field has the keyboard
// focus; elsewhere it goes on to the panel, which scrolls, and it never gives
// the field the focus. Screen readers read the shown value and the range
// through the properties value, minimum and maximum.

#include <cstdint>

#include <QAbstractSpinBox>

namespace tavrolen {

class CountSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ ShownValue WRITE SetValue)
    Q_PROPERTY(int minimum READ Minimum CONSTANT)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)

  public:
    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 9999;

    explicit CountSpinEdit(QWidget* parent = nullptr);

    // The text read as a whole number (not limited to the range). A text that
    // is not a whole number reads as MinValue and is replaced by "0", which
    // emits changed().
    std::int32_t Value();
    // The value the text shows, MinValue for a text that is not a whole
    // number; reading it changes nothing.
    std::int32_t ShownValue() const;
    static std::int32_t Minimum() { return MinValue; }
    static std::int32_t Maximum() { return MaxValue; }
    // Writes `value` limited to MinValue..MaxValue.
    void SetValue(std::int32_t value);
    // Limits a number outside the range to it, as leaving the field does.
    void ApplyRange();

    void setText(const QString& text);
    void stepBy(int steps) override;

  signals:
    // Every change of the text, typed, stepped or set from code.
    void changed();

  protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tavrolen
