#include "ui/window/report_box.h"

#include <QTextCursor>
#include <QTextEdit>

namespace tavrolen {

void ReportBox::Clear() {
    box_.clear();
    lines_ = 0;
}

void ReportBox::Append(ReportLine line) {
    QTextCursor cursor(box_.document());
    cursor.movePosition(QTextCursor::End);
    // Default formats: no line gets a font or colour of its own.
    if (lines_ > 0) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertText(QString::fromStdString(line), QTextCharFormat());
    ++lines_;
}

}  // namespace tavrolen
