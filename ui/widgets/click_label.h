#pragma once

// A label that acts as a link, for the site link: a click of the left mouse
// button, or Enter or Space while it has the focus, reports clicked(). Tab
// reaches it (a click does not focus it), and screen readers see a link
// named by its text with a press action.

#include <QLabel>

namespace tavrolen {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // What a click does; also the accessibility press action.
    void Click();

  signals:
    void clicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavrolen
