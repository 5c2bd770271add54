#include "ui/window/report_box.h"

#include <QTextCursor>
#include <QTextEdit>

namespace tavrolen {

void ReportBox::Clear() {
    box_.clear();
    held_.clear();
    lines_ = 0;
    textLines_ = 0;
}

void ReportBox::Append(ReportLine line) {
    held_ << QString::fromStdString(line);
}

void ReportBox::Show() {
    if (held_.isEmpty()) {
        return;
    }
    QString text = held_.join(u'\n');
    if (lines_ > 0) {
        text.prepend(u'\n');
    }
    for (const QString& line : std::as_const(held_)) {
        ++lines_;
        if (!line.isEmpty()) {
            textLines_ = lines_;
        }
    }
    held_.clear();
    QTextCursor cursor(box_.document());
    cursor.movePosition(QTextCursor::End);
    // One insertion; each line feed starts a paragraph. Default formats: no
    // line gets a font or colour of its own.
    cursor.insertText(text, QTextCharFormat());
    QTextCursor start(box_.document());
    box_.setTextCursor(start);
}

int ReportBox::TextLineCount() const {
    return textLines_;
}

}  // namespace tavrolen
