#pragma once

// A drop-down list of the input panel (the block, window and door presets,
// the wall thickness, the joint and the mesh).
//
// The mouse wheel steps the entry only while the list has the keyboard
// focus; over an unfocused list the wheel goes on to the panel, which
// scrolls, and it never gives the list the focus, so a wheel turned while
// the pointer passes over the panel changes no input.
//
// An entry wider than the closed box is shown with its middle cut out
// ("390*190*188 (стено…пустотелый М75)"), so the end that tells entries apart
// stays visible, and the full name is the box's hint when the box has no hint
// of its own. The open list is as wide as its widest entry.

#include <QComboBox>

namespace tavrolen {

class ListBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent = nullptr);

    // The text the closed box shows for the chosen entry.
    QString ShownText() const;
    // The hint shown when the pointer rests on the box.
    QString HintText() const;

    void showPopup() override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QRect TextRect() const;
};

}  // namespace tavrolen
