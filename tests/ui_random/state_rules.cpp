/*
 * Compares the live controls and the report lines with the rules and puts each mismatch into
 * words; nothing here changes the window. SectionRuleViolations passes one list through the check
 * of each opening section and then through the walls, so a broken rule does not hide later ones
 * and an empty list means that the checked state holds. ReportRuleViolation stops at the first
 * broken rule instead, and needs the report as it was before the run as well as after it. The two
 * text tests sort error messages by their wording, the wider one building on the narrower.
 */
#include "state_rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "calc/input_fields.h"
#include "calc/numbers.h"
#include "form/section_modes.h"
#include "ui/widgets/count_spin_edit.h"

namespace tavrolen::random_test {
namespace {

void Expect(QStringList& violations, bool holds, const QString& rule) {
    if (!holds) {
        violations << rule;
    }
}

QString Enabled(bool enabled) {
    return enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

void CheckOpening(const OpeningSection& s, QStringList& violations) {
    const QString name = s.group->objectName();
    const QString text = s.count->text();
    const auto value = ParseCountText(text.toStdString());
    Expect(violations, value.has_value(),
           QStringLiteral("%1: the count keeps the text \"%2\", not a whole number")
               .arg(name, text.left(40)));
    // A text that does not parse counts as 0 from here on. Besides breaking the rule above, such a
    // section is then expected to be closed, with its box and dimensions disabled.
    const bool zero = value.value_or(0) == 0;
    const bool checked = s.totalAreaBox->isChecked();
    // The box plays no part in the height: with a count of 3 the group must be openHeight high
    // whether the box is checked or clear.
    const int height = zero ? form::kClosedSectionHeight : s.openHeight;
    Expect(violations, s.group->height() == height,
           QStringLiteral("%1: %2 high with the count reading \"%3\" (expected %4)")
               .arg(name)
               .arg(s.group->height())
               .arg(text.left(40))
               .arg(height));
    Expect(violations, s.count->isEnabled() == !checked,
           QStringLiteral("%1: the count is %2 while the total-area box is %3")
               .arg(name, Enabled(s.count->isEnabled()),
                    checked ? QStringLiteral("checked") : QStringLiteral("clear")));
    Expect(violations, s.totalAreaBox->isEnabled() == !zero,
           QStringLiteral("%1: the total-area box is %2 with the count reading \"%3\"")
               .arg(name, Enabled(s.totalAreaBox->isEnabled()), text.left(40)));
    // With count 0 these are disabled; with count 2 they are enabled while the box is clear and
    // disabled once it is checked.
    for (QWidget* control : s.listAndDimensions) {
        Expect(violations, control->isEnabled() == (!zero && !checked),
               QStringLiteral("%1: %2 is %3 with the count reading \"%4\" and the box %5")
                   .arg(name, control->objectName(), Enabled(control->isEnabled()), text.left(40),
                        checked ? QStringLiteral("checked") : QStringLiteral("clear")));
    }
    Expect(violations, s.totalArea->isEnabled() == checked,
           QStringLiteral("%1: the total-area field is %2 while the box is %3")
               .arg(name, Enabled(s.totalArea->isEnabled()),
                    checked ? QStringLiteral("checked") : QStringLiteral("clear")));
    // Needs a rule of its own, because the enabled-state rules above can all hold here: count, box
    // and dimensions disabled, total area enabled. A user could then neither change the count nor
    // clear the box.
    Expect(violations, !(zero && checked),
           QStringLiteral("%1: the count reads 0 with the total-area box checked").arg(name));
}

}  // namespace

QStringList SectionRuleViolations(const WindowControls& controls) {
    QStringList violations;
    for (const OpeningSection& s : controls.openings) {
        CheckOpening(s, violations);
    }
    // The walls have no count, so the box alone decides which side is enabled.
    const bool checked = controls.walls.totalAreaBox->isChecked();
    for (QWidget* control : controls.walls.dimensions) {
        Expect(violations, control->isEnabled() == !checked,
               QStringLiteral("walls: %1 is %2 while CheckBox_S is %3")
                   .arg(control->objectName(), Enabled(control->isEnabled()),
                        checked ? QStringLiteral("checked") : QStringLiteral("clear")));
    }
    Expect(violations, controls.walls.totalArea->isEnabled() == checked,
           QStringLiteral("walls: Edit_S is %1 while CheckBox_S is %2")
               .arg(Enabled(controls.walls.totalArea->isEnabled()),
                    checked ? QStringLiteral("checked") : QStringLiteral("clear")));
    return violations;
}

bool IsRefusalText(const QString& text) {
    // Searched anywhere in the text, since the openings and their area come first, as in "Окна
    // (91,77 м2) занимают всю площадь стен (90 м2)".
    if (text.contains(QStringLiteral(" занимают всю площадь стен ("))) {
        return true;
    }
    for (const InputField& row : InputFields()) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        // The colon and space end the name, so a field whose name merely begins another field's
        // name does not match that one's message.
        if (text.startsWith(name + QStringLiteral(": "))) {
            return true;
        }
    }
    return false;
}

bool IsRunErrorText(const QString& text) {
    return IsRefusalText(text) || text == QLatin1String("Invalid floating point operation.") ||
           text == QLatin1String("Floating point division by zero.") ||
           text == QLatin1String("Floating point overflow.");
}

QString ReportRuleViolation(const QStringList& lines, const QStringList& before, RunEnd end) {
    // The earlier report is not consulted here: even an old report left untouched breaks the rule
    // after a refusal.
    if (end == RunEnd::Refused) {
        return lines.isEmpty() ? QString()
                               : QStringLiteral("a refused run left lines in the report box");
    }
    const bool errorShown = end == RunEnd::Failed;
    // Built once, on the first call. The number may be negative or have an exponent, as in 1.5E-3,
    // but a decimal comma does not match.
    static const QRegularExpression loadLine(
        QStringLiteral("^Нагрузка на фундамент от стен: -?[0-9.E-]+ кг/см2$"));
    // The size is tested first, so that the index of the last line but one is never negative.
    const bool full = lines.size() >= 2 && lines.last().isEmpty() &&
                      loadLine.match(lines.at(lines.size() - 2)).hasMatch();
    // An empty report counts as a right start, which lets a failed run leave nothing at all. A run
    // without an error gains nothing from this, as it must also be full.
    const bool startsRight =
        lines.isEmpty() ||
        lines.first().startsWith(QStringLiteral("Периметр ограждающих конструкций: "));
    if (!errorShown) {
        return full && startsRight ? QString()
                                   : QStringLiteral("a run without an error left no full report");
    }
    // Has to come before the test for a full report: the earlier report may itself be full, and a
    // run that failed before touching it would otherwise be blamed for it.
    if (lines == before) {
        return {};  // failed before the report was emptied
    }
    if (full) {
        return QStringLiteral("an error was shown after a full report");
    }
    return startsRight ? QString()
                       : QStringLiteral("a partial report that does not start with the perimeter");
}

}  // namespace tavrolen::random_test
