#pragma once

// A label that reports a click of the left mouse button, for the site link.

#include <QLabel>

namespace tavrolen {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tavrolen
