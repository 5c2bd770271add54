#pragma once

// A one-line edit of the input panel: Qt's QLineEdit, with what screen readers see of it made
// whole. Qt 6.4's own interface answers every request for text attributes with an empty run
// ((0,0), (1,1) ...); Orca 43 splits the line at those runs and reads a value
// without its last character ("390" as "39", "0" as nothing). This one is
// Qt's in all else (an editable text with its caret, selection and editing)
// and gives the whole text as one run: the edits have no formatting.
//
// The text that Tab selects on entering and that leaving deselects changes
// without a selection event: Orca 43 reads those events after the focus has
// moved on, as «Текст не выделен» and the value again over the next control,
// and it reads the selection with the focus anyway.

#include <QLineEdit>

namespace tavrolen {

class FieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit FieldEdit(QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Runs `change` with the edit's selection events held back.
    template <typename Change>
    void Quietly(Change change);
};

}  // namespace tavrolen
