// The Qt window's side of the form controller: its controls read and
// written by their names in the control table.

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "files/text_file.h"
#include "record/estimate.h"
#include "ui/print/print_module.h"
#include "ui/print/report_printer.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/window/Unit_calc_block.h"
#include "ui/window/report_box.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lays out the stack of sections again at once, so that the groups below a
// resized one and the button row move before the handler returns.
void RealignStack(QScrollArea& box) {
    if (QWidget* stack = box.widget(); stack != nullptr && stack->layout() != nullptr) {
        stack->layout()->activate();
    }
    // The scroll area resizes the stack when it handles the layout requests
    // that the height change posted; handle them now instead of later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace

QWidget* TFormCalc::Control(std::string_view name) const {
    auto* control = findChild<QWidget*>(Text(name));
    // The names come from the table generated from this window's form
    // definition: a missing one is a build fault, not a user's.
    Q_ASSERT(control != nullptr);
    return control;
}

std::string TFormCalc::ControlText(std::string_view control) {
    QWidget* widget = Control(control);
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText().toStdString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (const auto* count = qobject_cast<const CountSpinEdit*>(widget)) {
        return count->text().toStdString();
    }
    return {};
}

void TFormCalc::SetControlText(std::string_view control, std::string_view text) {
    QWidget* widget = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(Text(text));
    } else if (auto* count = qobject_cast<CountSpinEdit*>(widget)) {
        count->setText(Text(text));
    }
}

bool TFormCalc::IsChecked(std::string_view checkBox) {
    return static_cast<QCheckBox*>(Control(checkBox))->isChecked();
}

int TFormCalc::ListIndex(std::string_view list) {
    return static_cast<QComboBox*>(Control(list))->currentIndex();
}

void TFormCalc::SetListIndex(std::string_view list, int index) {
    static_cast<QComboBox*>(Control(list))->setCurrentIndex(index);
}

void TFormCalc::SetChecked(std::string_view checkBox, bool checked) {
    static_cast<QCheckBox*>(Control(checkBox))->setChecked(checked);
}

void TFormCalc::SetEnabled(std::string_view control, bool enabled) {
    Control(control)->setEnabled(enabled);
}

void TFormCalc::SetSectionHeight(std::string_view section, int height) {
    Control(section)->setFixedHeight(height);
    RealignStack(*ui->ScrollBox1);
}

void TFormCalc::FocusAndSelect(std::string_view name) {
    QWidget* control = Control(name);
    // The focus moves while the error box may still hold the activation, and
    // then the control it leaves gets no focus-out event: a count left behind
    // applies its range here, as on any move to another control.
    for (QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
        if (auto* count = qobject_cast<CountSpinEdit*>(w); count != nullptr && count != control) {
            count->ApplyRange();
        }
    }
    ui->ScrollBox1->ensureWidgetVisible(control);
    // Set while the error box may still hold the activation: the control
    // gets the focus when the window is active again.
    control->setFocus(Qt::OtherFocusReason);
    const auto selectAll = [control] {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        } else if (auto* count = qobject_cast<QAbstractSpinBox*>(control)) {
            count->selectAll();
        }
    };
    selectAll();
    // Once more after the events that closing the error box left queued:
    // one of them can still clear the selection.
    QTimer::singleShot(0, control, selectAll);
}

void TFormCalc::ShowError(std::string_view text) {
    showError_(this, Text(text));
}

void TFormCalc::ShowReport(std::span<const std::string> lines) {
    ShowReportLines(*ui->RichEdit, lines);
}

std::vector<std::string> TFormCalc::ReportLines() {
    return ReportBoxLines(*ui->RichEdit);
}

void TFormCalc::Announce(std::string_view notice) {
    if (notice.empty()) {
        notice_->Withdraw();
    } else {
        notice_->Announce(Text(notice));
    }
}

void TFormCalc::PrintReport(std::span<const std::string>, std::string_view title) {
    // The box's own document holds those lines in the report's font.
    tavrolen::PrintReport(*ui->RichEdit->document(), *printSystem_, Text(title));
}

void TFormCalc::OpenLink(std::string_view link) {
    openUrl_(QUrl(Text(link)));
}

std::optional<std::string> TFormCalc::AskFile(FileQuestion question) {
    const QString path = askFile_(this, question, fileFolder_);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    fileFolder_ = QFileInfo(path).absolutePath();
    return path.toStdString();
}

std::optional<std::string> TFormCalc::AskOpenPath() {
    return AskFile(FileQuestion::Open);
}

std::optional<std::string> TFormCalc::AskSavePath() {
    return AskFile(FileQuestion::Save);
}

std::string TFormCalc::ReadEstimateFile(std::string_view path) {
    return files::ReadSmallFile(path, record::kEstimateMaxBytes);
}

void TFormCalc::WriteEstimateFile(std::string_view path, std::string_view text) {
    files::WriteFileAtomically(path, text);
}

std::optional<std::string> TFormCalc::ReadRemembered() {
    if (rememberedFile_.isEmpty()) {
        return std::nullopt;  // no place to keep it
    }
    return files::ReadKeptFile(rememberedFile_.toStdString(), record::kEstimateMaxBytes);
}

void TFormCalc::WriteRemembered(std::string_view text) {
    if (!rememberedFile_.isEmpty()) {
        files::WriteKeptFile(rememberedFile_.toStdString(), text);
    }
}

void TFormCalc::LogLine(std::string_view line) {
    std::fprintf(stderr, "Tavrolen: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace tavrolen
