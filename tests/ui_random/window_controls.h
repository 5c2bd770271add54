#pragma once

// The window's controls that the random test drives and checks, found once by
// their object names.

#include <QList>

#include "calc/input_fields.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QWidget;

namespace tavrolen {
class CountSpinEdit;
}

namespace tavrolen::random_test {

// A gables, windows or doors section.
struct OpeningSection {
    QGroupBox* group;
    CountSpinEdit* count;
    QCheckBox* totalAreaBox;
    QLineEdit* totalArea;
    QList<QWidget*> listAndDimensions;  // enabled only while open by dimensions
    int openHeight;
};

// The walls section: dimensions or a total area.
struct WallSection {
    QCheckBox* totalAreaBox;
    QLineEdit* totalArea;
    QList<QWidget*> dimensions;
};

struct WindowControls {
    explicit WindowControls(QWidget& form);

    QScrollArea* inputPanel;
    WallSection walls;
    QList<OpeningSection> openings;
    QList<QLineEdit*> edits;
    QList<ValueRange> editRanges;  // the range the input check accepts, for each of edits
    QList<CountSpinEdit*> counts;
    QList<QCheckBox*> checkBoxes;
    QList<QComboBox*> lists;
    QPushButton* calculate;
    QPushButton* print;
    QTextEdit* report;
};

}  // namespace tavrolen::random_test
