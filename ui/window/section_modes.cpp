#include "ui/window/section_modes.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace tavrolen {

void ApplySectionCount(QWidget& group, int openHeight, std::int32_t count,
                       std::initializer_list<QWidget*> controls) {
    const bool open = count != 0;
    group.setFixedHeight(open ? openHeight : kClosedSectionHeight);
    for (QWidget* control : controls) {
        control->setEnabled(open);
    }
}

void ApplyTotalAreaMode(bool checked, QWidget& totalArea,
                        std::initializer_list<QWidget*> dimensions) {
    totalArea.setEnabled(checked);
    for (QWidget* control : dimensions) {
        control->setEnabled(!checked);
    }
}

void RealignStack(QScrollArea& box) {
    if (QWidget* stack = box.widget(); stack != nullptr && stack->layout() != nullptr) {
        stack->layout()->activate();
    }
    // The scroll area resizes the stack when it handles the layout requests
    // that the height change posted; handle them now instead of later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace tavrolen
