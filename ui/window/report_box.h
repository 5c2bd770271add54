#pragma once

// The report box's lines: each line one plain paragraph in the box's own
// font, written in one insertion, so that a screen reader gets one change
// of the text instead of one per line, which it would drop as a flood of
// events.

#include <span>
#include <string>
#include <vector>

class QTextEdit;

namespace tavrolen {

// Replaces the box's text by `lines` and puts the caret on the first line,
// where reading starts; no lines empty it.
void ShowReportLines(QTextEdit& box, std::span<const std::string> lines);

// The box's lines, one per paragraph; none when it is empty.
std::vector<std::string> ReportBoxLines(const QTextEdit& box);

}  // namespace tavrolen
