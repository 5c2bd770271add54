#include "ui/window/Unit_calc_block.h"

#include <QTimer>

#include "calc/input_check.h"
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
#include "ui/window/hint_texts.h"
#include "ui/window/presets.h"
#include "ui/window/section_modes.h"
#include "ui/window/window_placement.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What "Печать" says when there is no report to print.
constexpr char kEmptyReportMessage[] = "Отчет пуст: сначала выполните расчет кнопкой «Расчитать».";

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

    FillBlockList();

    FormCreate(this);

    // For screen readers: names with units, no closed rows, the report.
    NameInputControls(*ui);
    ui->RichEdit->setAccessibleName(QStringLiteral("Отчет"));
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

void TFormCalc::FillBlockList() {
    // Setting the index from code fires no change: the block fields keep the
    // form's texts until FormCreate applies the preset.
    ui->ComboBox_Brick->clear();
    ui->ComboBox_Brick->addItem(Text(kOwnSizesEntry));
    for (const BlockPreset& row : BlockPresetTable) {
        ui->ComboBox_Brick->addItem(Text(row.name));
    }
    ui->ComboBox_Brick->setCurrentIndex(1);
}

void TFormCalc::FormCreate(QObject* Sender) {
    SetHintTiming(250, 5000);

    ui->Edit_a->setToolTip(QString::fromUtf8(hints::kBuildingWidth));
    ui->Edit_b->setToolTip(QString::fromUtf8(hints::kBuildingLength));
    ui->Edit_h->setToolTip(QString::fromUtf8(hints::kWallHeight));
    ui->ComboBox_SolutionThickness->setToolTip(QString::fromUtf8(hints::kJointThickness));
    ui->ComboBox_Masonrymesh->setToolTip(QString::fromUtf8(hints::kMasonryMesh));
    ui->CSpinEdit_FrontCount->setToolTip(QString::fromUtf8(hints::kGableCount));
    ui->Edit_FrontWidth->setToolTip(QString::fromUtf8(hints::kGableWidth));
    ui->Edit_FrontLong->setToolTip(QString::fromUtf8(hints::kGableHeight));
    ui->CSpinEdit_WindowCount->setToolTip(QString::fromUtf8(hints::kWindowCount));
    ui->ComboBox_Window->setToolTip(QString::fromUtf8(hints::kWindowPreset));
    ui->CSpinEdit_DoorCount->setToolTip(QString::fromUtf8(hints::kDoorCount));
    ui->ComboBox_Door->setToolTip(QString::fromUtf8(hints::kDoorPreset));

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

    setWindowTitle(windowTitle() + QStringLiteral(". Версия ") +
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

void TFormCalc::ComboBox_WindowChange(QObject*) {
    if (const OpeningPreset* preset = WindowPresetForEntry(ui->ComboBox_Window->currentIndex())) {
        ui->Edit_WindowWidth->setText(Text(preset->width));
        ui->Edit_WindowHeight->setText(Text(preset->height));
    }
}

void TFormCalc::ComboBox_DoorChange(QObject*) {
    if (const OpeningPreset* preset = DoorPresetForEntry(ui->ComboBox_Door->currentIndex())) {
        ui->Edit_DoorHeight->setText(Text(preset->height));
        ui->Edit_DoorWidth->setText(Text(preset->width));
    }
}

void TFormCalc::ComboBox_BrickChange(QObject*) {
    if (const BlockPreset* preset = BlockPresetForEntry(ui->ComboBox_Brick->currentIndex())) {
        ui->Edit_BrickLong->setText(Text(preset->length));
        ui->Edit_BrickWidth->setText(Text(preset->width));
        ui->Edit_BrickHeight->setText(Text(preset->height));
        ui->Edit_BrickWeight->setText(Text(preset->weight));
        ui->Edit_BrickPrice->setText(Text(preset->price));
    }
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) {
    ApplySectionCount(*ui->GroupBox_Front, kGablesOpenHeight, ui->CSpinEdit_FrontCount->Value(),
                      {ui->Edit_FrontWidth, ui->Edit_FrontLong, ui->CheckBox_FrontS});
    RealignStack(*ui->ScrollBox1);
}

void TFormCalc::CSpinEdit_WindowCountChange(QObject*) {
    ApplySectionCount(
        *ui->GroupBox_Window, kOpeningOpenHeight, ui->CSpinEdit_WindowCount->Value(),
        {ui->ComboBox_Window, ui->Edit_WindowHeight, ui->Edit_WindowWidth, ui->CheckBox_WindowS});
    RealignStack(*ui->ScrollBox1);
}

void TFormCalc::CSpinEdit_DoorCountChange(QObject*) {
    ApplySectionCount(
        *ui->GroupBox_Door, kOpeningOpenHeight, ui->CSpinEdit_DoorCount->Value(),
        {ui->ComboBox_Door, ui->Edit_DoorHeight, ui->Edit_DoorWidth, ui->CheckBox_DoorS});
    RealignStack(*ui->ScrollBox1);
}

void TFormCalc::CheckBox_WindowSClick(QObject*) {
    ApplyTotalAreaMode(ui->CheckBox_WindowS->isChecked(), *ui->Edit_WindowS,
                       {ui->CSpinEdit_WindowCount, ui->ComboBox_Window, ui->Edit_WindowHeight,
                        ui->Edit_WindowWidth});
}

void TFormCalc::CheckBox_DoorSClick(QObject*) {
    ApplyTotalAreaMode(
        ui->CheckBox_DoorS->isChecked(), *ui->Edit_DoorS,
        {ui->CSpinEdit_DoorCount, ui->ComboBox_Door, ui->Edit_DoorHeight, ui->Edit_DoorWidth});
}

void TFormCalc::ComboBox_WallThicknessChange(QObject*) {
    // The wall thickness is read by the calculation only.
}

void TFormCalc::CheckBox_FrontSClick(QObject*) {
    ApplyTotalAreaMode(ui->CheckBox_FrontS->isChecked(), *ui->Edit_FrontS,
                       {ui->CSpinEdit_FrontCount, ui->Edit_FrontWidth, ui->Edit_FrontLong});
}

void TFormCalc::CheckBox_SClick(QObject*) {
    ApplyTotalAreaMode(ui->CheckBox_S->isChecked(), *ui->Edit_S,
                       {ui->Edit_b, ui->Edit_a, ui->Edit_h});
}

void TFormCalc::ButtonPrintClick(QObject*) {
    // An empty report would come out as a blank sheet.
    if (ui->RichEdit->document()->isEmpty()) {
        showError_(this, QString::fromUtf8(kEmptyReportMessage));
        return;
    }
    PrintReport(*ui->RichEdit->document(), *printSystem_, QString::fromUtf8(kPrintJobTitle));
}

void TFormCalc::LabelSiteClick(QObject*) {
    // Built anew on every click: the program keeps nothing between clicks.
    if (const std::optional<QUrl> url = BrowserLink(SiteLink(SiteAddress, ReadVersionText()))) {
        openUrl_(*url);
    }
}

}  // namespace tavrolen
