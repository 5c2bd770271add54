#pragma once

// Inputs the window refuses, one field each, typed over the start values and
// followed by Enter with the focus still in that field; shared by the
// offscreen and the X11 window tests.

#include <QLineEdit>
#include <QString>
#include <QTest>

#include "calc/form_values.h"
#include "form_fixture.h"

namespace tavrolen::test {

struct RefusedInput {
    const char* row;
    const char* control;  // object name of the field's control
    FieldRef field;
    const char* typed;
    const char* messageStart;  // the message names the field and quotes the text
};

inline constexpr RefusedInput kRefusedInputs[] = {
    {"letters in the building length", "Edit_b", TextField::BuildingLength, "abc",
     "Длина строения: «abc»\u00A0— не число."},
    {"a space inside the price", "Edit_BrickPrice", TextField::BlockPrice, "1 200",
     "Цена блока: «1 200»\u00A0— не число."},
    {"negative building length", "Edit_b", TextField::BuildingLength, "-10",
     "Длина строения: «-10»\u00A0— меньше допустимого."},
    {"block height 0", "Edit_BrickHeight", TextField::BlockHeight, "0",
     "Высота блока: «0»\u00A0— меньше допустимого."},
    {"window count above 9999", "CSpinEdit_WindowCount", CountField::WindowCount, "123456",
     "Количество окон: «123456»\u00A0— больше допустимого."},
};

}  // namespace tavrolen::test

Q_DECLARE_METATYPE(const tavrolen::test::RefusedInput*)

namespace tavrolen::test {

// One data row per refused input, in the column "input", for a Qt Test
// slot's _data function.
inline void AddRefusedInputRows() {
    QTest::addColumn<const RefusedInput*>("input");
    for (const RefusedInput& input : kRefusedInputs) {
        QTest::newRow(input.row) << &input;
    }
}

// The start values with the row's text in its field.
inline FormValues ValuesWith(const RefusedInput& input) {
    FormValues values;
    if (const auto* text = std::get_if<TextField>(&input.field)) {
        values.text(*text) = input.typed;
    } else {
        values.count(std::get<CountField>(input.field)) = input.typed;
    }
    return values;
}

// The text of an edit or a count field, and the part of it that is selected.
inline QLineEdit* LineEditOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit;
    }
    return control->findChild<QLineEdit*>();
}

// Types the row's text over its field and presses Enter there.
inline void TypeAndPressEnter(FormFixture& fixture, const RefusedInput& input) {
    QWidget* control = fixture.Get(input.control);
    TypeOver(control, QString::fromUtf8(input.typed));
    QTest::keyClick(control, Qt::Key_Return);
}

}  // namespace tavrolen::test
