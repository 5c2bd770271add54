#include "ui/window/section_modes.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace tavrolen {

namespace {

QWidget& Control(QWidget& form, std::string_view name) {
    auto* control = form.findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // The names come from the table generated from this window's form
    // definition: a missing one is a build fault, not a user's.
    Q_ASSERT(control != nullptr);
    return *control;
}

}  // namespace

void ApplySectionMove(QWidget& form, QWidget& group, const form::SectionMove& move) {
    if (move.height != 0) {
        group.setFixedHeight(move.height);
    }
    for (const form::EnabledWrite& write : move.Writes()) {
        Control(form, write.control).setEnabled(write.enabled);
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
