#pragma once

// A one-line edit of the input panel: Qt's QLineEdit, with what screen readers see of it made whole. Qt 6.4's
// own interface answers every request for text attributes with an empty run
// ((0,0), (1,1) ...); Orca 43 splits the line at those runs and reads a value
// without its last character ("390" as "39", "0" as nothing). This one is
// Qt's in all else (an editable text with its caret, selection and editing)
// and gives the whole text as one run: the edits have no formatting.

#include <QLineEdit>

namespace tavrolen {

class FieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit FieldEdit(QWidget* parent = nullptr);
};

}  // namespace tavrolen
