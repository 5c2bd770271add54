#include "ui/window/Unit_calc_block.h"

#include <QTimer>

#include "calc/input_check.h"
#include "form/form_texts.h"
#include "form/hint_texts.h"
#include "form/presets.h"
#include "form/site_link.h"
#include "ui/print/print_and_link.h"
#include "ui/print/print_module.h"
#include "ui/print/report_printer.h"
#include "ui/print/site_address.h"
#include "ui/version/version.h"
#include "ui/widgets/app_icon.h"
#include "ui/widgets/clipped_rows.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/form_fonts.h"
#include "ui/widgets/hint_timing.h"
#include "ui/widgets/start_focus.h"
#include "ui/window/accessible_names.h"
#include "ui/window/form_input_source.h"
#include "ui/window/section_modes.h"
#include "ui/window/window_placement.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where the window opens: its outer top-left corner on the screen.
constexpr QPoint kDesignedPosition(549, 309);
// The input panel beside a report whose lines do not wrap; fits an 800 x 600
// screen with its frame.
constexpr QSize kMinimumSize(760, 563);

}  // namespace

TFormCalc::TFormCalc(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFormCalc>()), printSystem_(SystemPrintSystem()) {
    ui->setupUi(this);
    report_ = std::make_unique<ReportBox>(*ui->RichEdit);
    notice_ = new ResultNotice(this);

    setFont(FormFont());
    ui->RichEdit->setFont(ReportFont());
    QPalette link = ui->LabelSite->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    ui->LabelSite->setPalette(link);
    ui->LabelSite->setText(Text(SiteAddress));
    ui->LabelSite->adjustSize();
    setWindowIcon(AppIcon());
    setMinimumSize(kMinimumSize);
    move(kDesignedPosition);

    InstallDefaultButton(*this, *ui->ButtonCalc);
    Bind(ui->ButtonCalc, &QPushButton::clicked, &TFormCalc::ButtonCalcClick);
    Bind(ui->ComboBox_Window, &QComboBox::activated, &TFormCalc::ComboBox_WindowChange);
    Bind(ui->ComboBox_Door, &QComboBox::activated, &TFormCalc::ComboBox_DoorChange);
    Bind(ui->ComboBox_Brick, &QComboBox::activated, &TFormCalc::ComboBox_BrickChange);
    Bind(ui->CSpinEdit_FrontCount, &CountSpinEdit::changed, &TFormCalc::CSpinEdit_FrontCountChange);
    Bind(ui->CSpinEdit_WindowCount, &CountSpinEdit::changed,
         &TFormCalc::CSpinEdit_WindowCountChange);
    Bind(ui->CSpinEdit_DoorCount, &CountSpinEdit::changed, &TFormCalc::CSpinEdit_DoorCountChange);
    Bind(ui->ButtonPrint, &QPushButton::clicked, &TFormCalc::ButtonPrintClick);
    Bind(ui->LabelSite, &ClickLabel::clicked, &TFormCalc::LabelSiteClick);
    Bind(ui->CheckBox_WindowS, &QCheckBox::toggled, &TFormCalc::CheckBox_WindowSClick);
    Bind(ui->CheckBox_DoorS, &QCheckBox::toggled, &TFormCalc::CheckBox_DoorSClick);
    Bind(ui->ComboBox_WallThickness, &QComboBox::activated,
         &TFormCalc::ComboBox_WallThicknessChange);
    Bind(ui->CheckBox_FrontS, &QCheckBox::toggled, &TFormCalc::CheckBox_FrontSClick);
    Bind(ui->CheckBox_S, &QCheckBox::toggled, &TFormCalc::CheckBox_SClick);

    FillPresetLists();

    FormCreate(this);

    // For screen readers: names with units, no closed rows, the report.
    NameInputControls(*ui);
    ui->RichEdit->setAccessibleName(QString::fromUtf8(form::kReportName));
    for (QGroupBox* section : {ui->GroupBox_Front, ui->GroupBox_Window, ui->GroupBox_Door}) {
        HideRowsBelowEdge(*section);
    }
    FocusFirstTabStop(*this);
    KeepOnScreen(*this);
}

void TFormCalc::AnnounceReport() {
    notice_->Announce(QStringLiteral("Отчет обновлен, строк: %1").arg(report_->TextLineCount()));
}

TFormCalc::~TFormCalc() {
    // The controls outlive this destructor and may still signal while they
    // are torn down (a count field losing the focus corrects its text), so
    // the handlers must not run any more.
    for (QObject* control : findChildren<QObject*>()) {
        control->disconnect(this);
    }
}

void TFormCalc::SetErrorDisplay(ErrorDisplay display) {
    showError_ = std::move(display);
}

void TFormCalc::SetPrintSystem(std::unique_ptr<PrintSystem> system) {
    printSystem_ = std::move(system);
}

void TFormCalc::SetUrlOpener(UrlOpener opener) {
    openUrl_ = std::move(opener);
}

template <typename Sender, typename Signal>
void TFormCalc::Bind(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, sender, handler] {
        RunGuarded([&] { (this->*handler)(sender); }, showError_, this);
    });
}

void TFormCalc::FillPresetLists() {
    // Setting the index from code fires no change: the block fields keep the
    // form's texts until FormCreate applies the preset.
    for (const form::PresetList& list : form::kPresetLists) {
        auto* box = findChild<QComboBox*>(Text(list.control));
        box->clear();
        for (std::string_view entry : list.entries) {
            box->addItem(Text(entry));
        }
        box->setCurrentIndex(list.startEntry);
    }
}

void TFormCalc::FormCreate(QObject* Sender) {
    SetHintTiming(form::hints::kPauseMs, form::hints::kHidePauseMs);
    for (const form::hints::ControlHint& hint : form::hints::kSetAtCreation) {
        findChild<QWidget*>(Text(hint.control))->setToolTip(Text(hint.text));
    }

    // Mode handlers first, so that the count handlers' enabled states stand.
    CheckBox_WindowSClick(Sender);
    CheckBox_DoorSClick(Sender);
    CheckBox_FrontSClick(Sender);
    CheckBox_SClick(Sender);
    ComboBox_BrickChange(Sender);
    ComboBox_WallThicknessChange(Sender);
    CSpinEdit_FrontCountChange(Sender);
    CSpinEdit_WindowCountChange(Sender);
    CSpinEdit_DoorCountChange(Sender);
    RealignStack(*ui->ScrollBox1);

    setWindowTitle(windowTitle() + QString::fromUtf8(form::kVersionPrefix) +
                   QString::fromStdString(ReadVersionText()));
}

void TFormCalc::ButtonCalcClick(QObject*) {
    FormInputSource inputs(*ui);
    try {
        const ReportBox::ShowAtEnd show(*report_);
        CalcRun(inputs, *report_, InputCheck::On);
    } catch (const InputRefused& refused) {
        // No report may stand beside fields it was not computed from: it
        // could still be copied or printed.
        report_->Clear();
        notice_->Withdraw();
        showError_(this, ErrorBoxText(QString::fromUtf8(refused.what())));
        ShowRefusedField(refused.refusal().field);
        return;
    }
    AnnounceReport();
}

void TFormCalc::ShowRefusedField(const FieldRef& field) {
    QWidget* control = FieldControl(*ui, field);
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

void TFormCalc::ApplyPreset(QComboBox& list) {
    const form::PresetList& presets = *form::FindPresetList(list.objectName().toStdString());
    const form::PresetMove move = form::PresetMoveFor(presets, list.currentIndex());
    for (const form::TextWrite& write : move.Writes()) {
        findChild<QLineEdit*>(Text(write.control))->setText(Text(write.text));
    }
}

void TFormCalc::ComboBox_WindowChange(QObject*) {
    ApplyPreset(*ui->ComboBox_Window);
}

void TFormCalc::ComboBox_DoorChange(QObject*) {
    ApplyPreset(*ui->ComboBox_Door);
}

void TFormCalc::ComboBox_BrickChange(QObject*) {
    ApplyPreset(*ui->ComboBox_Brick);
}

void TFormCalc::ApplyCount(CountSpinEdit& count) {
    const form::SectionRule& rule = *form::DrivenBy(count.objectName().toStdString());
    QWidget& group = *findChild<QWidget*>(Text(rule.group));
    ApplySectionMove(*this, group, form::CountMove(rule, count.Value()));
    RealignStack(*ui->ScrollBox1);
}

void TFormCalc::ApplyTotalArea(QCheckBox& box) {
    const form::SectionRule& rule = *form::DrivenBy(box.objectName().toStdString());
    QWidget& group = *findChild<QWidget*>(Text(rule.group));
    ApplySectionMove(*this, group, form::TotalAreaMove(rule, box.isChecked()));
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) {
    ApplyCount(*ui->CSpinEdit_FrontCount);
}

void TFormCalc::CSpinEdit_WindowCountChange(QObject*) {
    ApplyCount(*ui->CSpinEdit_WindowCount);
}

void TFormCalc::CSpinEdit_DoorCountChange(QObject*) {
    ApplyCount(*ui->CSpinEdit_DoorCount);
}

void TFormCalc::CheckBox_WindowSClick(QObject*) {
    ApplyTotalArea(*ui->CheckBox_WindowS);
}

void TFormCalc::CheckBox_DoorSClick(QObject*) {
    ApplyTotalArea(*ui->CheckBox_DoorS);
}

void TFormCalc::ComboBox_WallThicknessChange(QObject*) {
    // The wall thickness is read by the calculation only.
}

void TFormCalc::CheckBox_FrontSClick(QObject*) {
    ApplyTotalArea(*ui->CheckBox_FrontS);
}

void TFormCalc::CheckBox_SClick(QObject*) {
    ApplyTotalArea(*ui->CheckBox_S);
}

void TFormCalc::ButtonPrintClick(QObject*) {
    // An empty report would come out as a blank sheet.
    if (ui->RichEdit->document()->isEmpty()) {
        showError_(this, QString::fromUtf8(form::kEmptyReportMessage));
        return;
    }
    PrintReport(*ui->RichEdit->document(), *printSystem_, QString::fromUtf8(form::kPrintJobTitle));
}

void TFormCalc::LabelSiteClick(QObject*) {
    // Built anew on every click: the program keeps nothing between clicks.
    if (const std::optional<QUrl> url =
            BrowserLink(form::SiteLink(SiteAddress, ReadVersionText()))) {
        openUrl_(*url);
    }
}

}  // namespace tavrolen
