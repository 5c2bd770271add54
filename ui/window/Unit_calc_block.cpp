/*
 * Connects the form's widgets to controller_, which is handed the user's actions; the handlers
 * here do no calculation. The constructor builds the controls, binds their signals, fills the
 * lists and then runs FormCreate, which starts the controller. Commands for estimate files reach
 * the controller by shortcut, by the report's menu or, for opening, by a file dropped on the
 * window. The setters replace the form's outside services: error display, printing, file questions
 * and the browser.
 */
#include "ui/window/Unit_calc_block.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "form/form_table.h"
#include "form/form_texts.h"
#include "form/hint_texts.h"
#include "form/site_link.h"
#include "ui/print/print_module.h"
#include "ui/version/version.h"
#include "ui/widgets/app_icon.h"
#include "ui/widgets/clipped_rows.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/form_fonts.h"
#include "ui/widgets/hint_timing.h"
#include "ui/widgets/start_focus.h"
#include "ui/window/report_menu.h"
#include "ui/window/screen_placement.h"
#include "ui/window/screen_reader_names.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TFormCalc::TFormCalc(QWidget* parent, QString rememberedFile)
    : QWidget(parent),
      ui(std::make_unique<Ui::TFormCalc>()),
      rememberedFile_(std::move(rememberedFile)),
      fileFolder_(QDir::homePath()),
      printSystem_(SystemPrintSystem()) {
    ui->setupUi(this);
    notice_ = new ResultNotice(this);

    // Children take over the form's font, so the report box gets its larger one separately.
    setFont(FormFont());
    ui->RichEdit->setFont(ReportFont());
    QPalette link = ui->LabelSite->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    ui->LabelSite->setPalette(link);
    ui->LabelSite->setText(Text(form::kSiteAddress));
    // Measures the label with its final font and text, so it stays below both.
    ui->LabelSite->adjustSize();
    setWindowIcon(AppIcon());
    PlaceAtDesign(*this);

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
    // Unlike the lists' activated signal, toggled also fires when code changes the box, so a
    // setChecked() reaches the controller as well.
    Bind(ui->CheckBox_WindowS, &QCheckBox::toggled, &TFormCalc::CheckBox_WindowSClick);
    Bind(ui->CheckBox_DoorS, &QCheckBox::toggled, &TFormCalc::CheckBox_DoorSClick);
    Bind(ui->ComboBox_WallThickness, &QComboBox::activated,
         &TFormCalc::ComboBox_WallThicknessChange);
    Bind(ui->CheckBox_FrontS, &QCheckBox::toggled, &TFormCalc::CheckBox_FrontSClick);
    Bind(ui->CheckBox_S, &QCheckBox::toggled, &TFormCalc::CheckBox_SClick);

    FillLists();
    AddEstimateActions();

    FormCreate(this);

    // For screen readers: names with units, no closed rows, the report.
    NameInputControls(*ui);
    ui->RichEdit->setAccessibleName(QString::fromUtf8(form::kReportName));
    for (QGroupBox* section : {ui->GroupBox_Front, ui->GroupBox_Window, ui->GroupBox_Door}) {
        HideRowsBelowEdge(*section);
    }
    // The text is selected as it stands at this moment, and hidden or disabled controls are passed
    // over, so values and rows have to be settled first.
    FocusFirstTabStop(*this);
    KeepOnScreen(*this);

    setAcceptDrops(true);
    installEventFilter(this);
    // Drag events go to the widget under the pointer, so the form watches its descendants too.
    // Only those that exist now are covered; a widget added later needs the filter installed on
    // it.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void TFormCalc::AddEstimateActions() {
    const auto add = [this](const char* text, QKeySequence::StandardKey key, auto step) {
        auto* action = new QAction(Text(text), this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // `step` is captured by value because the action fires after this call has ended.
        connect(action, &QAction::triggered, this, [this, step] { (controller_.*step)(); });
        // Added to the window itself, so that the shortcut works without the report's menu being
        // open.
        addAction(action);
        return action;
    };
    AddReportMenuActions(
        *ui->RichEdit,
        {add(form::kNewEstimateCommand, QKeySequence::New, &form::FormController::NewEstimate),
         add(form::kOpenEstimateCommand, QKeySequence::Open, &form::FormController::OpenEstimate),
         add(form::kSaveEstimateCommand, QKeySequence::Save, &form::FormController::SaveEstimate)});
}

void TFormCalc::OpenEstimateFile(const QString& path) {
    controller_.OpenEstimateFile(path.toStdString());
}

namespace {

// The local file a drag carries; empty for anything else.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
        return {};
    }
    const QUrl& url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// Handles a dragged file for the form and the children it watches. Returning true keeps the event
// from the widget under the pointer; a drag without a local file breaks out to the base class and
// goes on to that widget, so plain text can still be dragged into a field.
bool TFormCalc::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedFile(drag->mimeData()).isEmpty()) {
                break;
            }
            // Taken here, so that a field does not take the file's name as text.
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = DraggedFile(drop->mimeData());
            if (file.isEmpty()) {
                break;
            }
            // The lambda below holds its own copy of the path, because the drag's data may be gone
            // when the timer fires. With `this` as context, the call is dropped if the form is
            // destroyed first.
            drop->acceptProposedAction();
            // After the drop has ended: the message box of a refused file
            // must not run inside the drag's own loop.
            QTimer::singleShot(0, this, [this, file] { OpenEstimateFile(file); });
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// The members, controller_ among them, are destroyed before QWidget's destructor deletes the child
// controls, so a late signal would reach a dead controller.
TFormCalc::~TFormCalc() {
    // The controls outlive this destructor and may still signal while they
    // are torn down (a count field losing the focus corrects its text), so
    // the handlers must not run any more.
    for (QObject* control : findChildren<QObject*>()) {
        // Cuts this control's connections to the form, including the lambdas of Bind, which name
        // the form as their context.
        control->disconnect(this);
    }
}

void TFormCalc::SetErrorDisplay(ErrorDisplay display) {
    showError_ = std::move(display);
}

void TFormCalc::SetPrintSystem(std::unique_ptr<PrintSystem> system) {
    printSystem_ = std::move(system);
}

void TFormCalc::SetFileAsker(FileAsker asker) {
    askFile_ = std::move(asker);
}

void TFormCalc::SetUrlOpener(UrlOpener opener) {
    openUrl_ = std::move(opener);
}

// The lambda takes no arguments, so signals that carry an index or a checked state fit the same
// kind of handler. Passing `this` as context ties the connection to the form and lets the
// destructor cut it.
template <typename Sender, typename Signal>
void TFormCalc::Bind(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, sender, handler] { (this->*handler)(sender); });
}

void TFormCalc::FillLists() {
    // Setting the index from code fires no change: the block fields keep the
    // form's texts until FormCreate applies the preset.
    for (const form::Control& control : form::Controls()) {
        if (control.kind != form::Kind::List) {
            continue;
        }
        // The cast is unchecked: a control of kind List has to be a QComboBox in the form.
        auto* box = static_cast<QComboBox*>(Control(control.name));
        box->clear();
        for (const std::string_view entry : control.entries) {
            box->addItem(Text(entry));
        }
        box->setCurrentIndex(control.startEntry);
    }
}

void TFormCalc::FormCreate(QObject*) {
    SetHintTiming(form::hints::kPauseMs, form::hints::kHidePauseMs);
    for (const form::hints::ControlHint& hint : form::hints::kSetAtCreation) {
        // Each name in the table must be the object name of a child of the form, as the result is
        // used directly.
        findChild<QWidget*>(Text(hint.control))->setToolTip(Text(hint.text));
    }
    controller_.Start();
    // Appends to the title the form already has, so a second call would add the version twice.
    setWindowTitle(windowTitle() + QString::fromUtf8(form::kVersionPrefix) +
                   QString::fromStdString(ReadVersionText()));
}

void TFormCalc::ButtonCalcClick(QObject*) {
    controller_.Calculate();
}

void TFormCalc::ComboBox_WindowChange(QObject*) {
    // The controller is told the control by name, so this literal has to follow a renaming of the
    // control, which the compiler does not check.
    controller_.ListPicked("ComboBox_Window");
}

void TFormCalc::ComboBox_DoorChange(QObject*) {
    controller_.ListPicked("ComboBox_Door");
}

void TFormCalc::ComboBox_BrickChange(QObject*) {
    controller_.ListPicked("ComboBox_Brick");
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) {
    controller_.CountChanged("CSpinEdit_FrontCount");
}

void TFormCalc::CSpinEdit_WindowCountChange(QObject*) {
    controller_.CountChanged("CSpinEdit_WindowCount");
}

void TFormCalc::CSpinEdit_DoorCountChange(QObject*) {
    controller_.CountChanged("CSpinEdit_DoorCount");
}

void TFormCalc::CheckBox_WindowSClick(QObject*) {
    controller_.TotalAreaClicked("CheckBox_WindowS");
}

void TFormCalc::CheckBox_DoorSClick(QObject*) {
    controller_.TotalAreaClicked("CheckBox_DoorS");
}

void TFormCalc::ComboBox_WallThicknessChange(QObject*) {
    controller_.ListPicked("ComboBox_WallThickness");
}

void TFormCalc::CheckBox_FrontSClick(QObject*) {
    controller_.TotalAreaClicked("CheckBox_FrontS");
}

void TFormCalc::CheckBox_SClick(QObject*) {
    controller_.TotalAreaClicked("CheckBox_S");
}

void TFormCalc::ButtonPrintClick(QObject*) {
    controller_.Print();
}

void TFormCalc::LabelSiteClick(QObject*) {
    // Sends the version along, read by the same function that feeds the window title.
    controller_.OpenSite(ReadVersionText());
}

}  // namespace tavrolen
