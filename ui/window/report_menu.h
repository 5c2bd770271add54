#pragma once

// The report box's context menu: Qt's own (copy, select all) with the
// window's estimate commands after the copy entries, opened by the mouse or
// the keyboard (the menu key, Shift+F10).

#include <QList>

class QAction;
class QTextEdit;

namespace tavrolen {

void AddReportMenuActions(QTextEdit& box, const QList<QAction*>& actions);

}  // namespace tavrolen
