/*
 * Compares the top of each direct child with the group box's height to hide or show it, at
 * installation and on every resize.
 */
#include "ui/widgets/clipped_rows.h"

#include <QEvent>
#include <QGroupBox>

namespace tavrolen {

namespace {

void Apply(QGroupBox& box) {
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // At height 20, a child at y = 19 stays shown and one at y = 20 is hidden.
        const bool below = child->y() >= box.height();
        if (child->isHidden() != below) {
            child->setVisible(!below);
        }
    }
}

class RowsBelowEdgeFilter final : public QObject {
  public:
    explicit RowsBelowEdgeFilter(QGroupBox& box) : QObject(&box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::Resize) {
            Apply(box_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QGroupBox& box_;
};

}  // namespace

void HideRowsBelowEdge(QGroupBox& box) {
    box.installEventFilter(new RowsBelowEdgeFilter(box));
    Apply(box);
}

}  // namespace tavrolen
