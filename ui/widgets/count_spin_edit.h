#pragma once

// A whole-number field with up and down buttons for the counts of gables,
// windows and doors, by the count rule of form/count_rule.h. Unlike QSpinBox
// it keeps whatever the user types: the form controller reads the text, and
// a number outside 0…9999 stays until the focus moves to another control;
// it also stays while the whole window is inactive (behind a message box or
// a list's popup), so the user comes back to the text as typed.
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
    explicit CountSpinEdit(QWidget* parent = nullptr);

    // The value the text shows, 0 for a text that is not a whole number;
    // reading it changes nothing.
    std::int32_t ShownValue() const;
    static std::int32_t Minimum();
    static std::int32_t Maximum();
    // Writes `value` limited to 0…9999.
    void SetValue(std::int32_t value);
    // Limits a number outside the range to it, and a text that is not a
    // whole number to "0", as leaving the field does.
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
