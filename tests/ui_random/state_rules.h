#pragma once

// The rules the window must keep after every event, written from what a user
// sees: which controls are enabled, how tall each section is, and what the
// report box holds after a calculation.

#include <QString>
#include <QStringList>

#include "window_controls.h"

namespace tavrolen::random_test {

// Section states. Gables, windows and doors: a section is 42 high exactly
// while its count reads 0 and open (125 or 152) otherwise; the count is
// disabled exactly while the total-area box is checked; the box is enabled
// exactly while the count is not 0; the list and dimensions exactly while
// open by dimensions; the total-area field exactly while the box is checked;
// a count never keeps a text that is not a whole number, and count 0 with the
// box checked is unreachable. Walls: the dimensions are enabled exactly while
// the box is clear, the total area exactly while it is checked.
// Returns one line per broken rule.
QStringList SectionRuleViolations(const WindowControls& controls);

// A refusal of the input check as the error box shows it: a field's name
// and what is wrong with it, or the openings that leave no wall.
bool IsRefusalText(const QString& text);

// A refusal, or one of the three messages of a failed run as the error box
// shows them.
bool IsRunErrorText(const QString& text);

enum class RunEnd { Full, Refused, Failed };

// What a run may leave: a full report (ending with the foundation load line
// and an empty line) when no error was shown; after a refusal, an empty
// report box; after a failure, the previous report untouched or a partial
// one, never a full one.
// Returns the broken rule, or an empty text.
QString ReportRuleViolation(const QStringList& lines, const QStringList& before, RunEnd end);

}  // namespace tavrolen::random_test
