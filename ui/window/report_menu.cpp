#include "ui/window/report_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextEdit>

namespace tavrolen {

namespace {

// Opens the menu instead of QTextEdit's own, for the box and its viewport
// (a mouse's menu event reaches the viewport, the keyboard's the box).
class ReportMenu final : public QObject {
  public:
    ReportMenu(QTextEdit& box, QList<QAction*> actions)
        : QObject(&box), box_(box), actions_(std::move(actions)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        const std::unique_ptr<QMenu> menu(box_.createStandardContextMenu());
        // After the last copy entry (Qt names them "edit-copy", "link-copy").
        QAction* before = nullptr;
        const QList<QAction*> entries = menu->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i]->objectName().endsWith(QLatin1String("-copy"))) {
                before = i + 1 < entries.size() ? entries[i + 1] : nullptr;
            }
        }
        menu->insertSeparator(before);
        menu->insertActions(before, actions_);
        if (before != nullptr && !before->isSeparator()) {
            menu->insertSeparator(before);
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

  private:
    QTextEdit& box_;
    QList<QAction*> actions_;
};

}  // namespace

void AddReportMenuActions(QTextEdit& box, const QList<QAction*>& actions) {
    auto* menu = new ReportMenu(box, actions);
    box.installEventFilter(menu);
    box.viewport()->installEventFilter(menu);
}

}  // namespace tavrolen
