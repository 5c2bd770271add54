#include "ui/window/report_box.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace tavrolen {

void ShowReportLines(QTextEdit& box, std::span<const std::string> lines) {
    box.clear();
    if (lines.empty()) {
        return;
    }
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += u'\n';
        }
        text += QString::fromStdString(lines[i]);
    }
    QTextCursor cursor(box.document());
    // One insertion; each line feed starts a paragraph. Default formats: no
    // line gets a font or colour of its own.
    cursor.insertText(text, QTextCharFormat());
    box.setTextCursor(QTextCursor(box.document()));
}

std::vector<std::string> ReportBoxLines(const QTextEdit& box) {
    std::vector<std::string> lines;
    const QTextDocument& document = *box.document();
    if (document.isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

}  // namespace tavrolen
