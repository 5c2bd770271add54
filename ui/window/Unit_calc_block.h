#pragma once

// The one window of the program, FormCalc.
//
// Data flow: the user fills the controls of the input panel; "Расчитать" (or
// Enter) runs CalcRun, which first checks every field it will read, then
// reads each control through FormInputSource at the step that needs it and
// writes the report lines through ReportBox into the report box RichEdit. A
// refused field empties the report box, shows its message in the error box
// and then holds the focus with its text selected. The preset lists write
// their sizes into the fields and the counts and "Ввести общую площадь" boxes
// open, close and lock the sections; neither computes anything. "Печать"
// hands a report (not an empty box) to a PrintSystem and the site label its
// link to a UrlOpener, both replaceable in tests. Every handler runs behind
// RunGuarded, so an error (a floating-point error of a run) ends the handler
// and shows in the error box while the window goes on.

#include <memory>

#include <QWidget>

#include "calc/input_fields.h"
#include "ui/print/print_system.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/result_notice.h"
#include "ui/widgets/url_opener.h"
#include "ui/window/report_box.h"

class QCheckBox;

namespace Ui {
class TFormCalc;
}

namespace tavrolen {

class CountSpinEdit;

class TFormCalc : public QWidget {
    Q_OBJECT

  public:
    // Builds the window from its form definition, fills the block list and
    // then runs FormCreate, before the window first shows.
    explicit TFormCalc(QWidget* parent = nullptr);
    ~TFormCalc() override;

    // Where handler errors are shown; the real message box by default.
    void SetErrorDisplay(ErrorDisplay display);
    // Where "Печать" sends the report and where the site label's link goes;
    // the system's print service and the desktop's browser by default.
    void SetPrintSystem(std::unique_ptr<PrintSystem> system);
    void SetUrlOpener(UrlOpener opener);

    // The handlers, named after their control and event. Each takes the
    // sender and ignores it.
    void FormCreate(QObject* Sender);
    void ButtonCalcClick(QObject* Sender);
    void ComboBox_WindowChange(QObject* Sender);
    void ComboBox_DoorChange(QObject* Sender);
    void ComboBox_BrickChange(QObject* Sender);
    void CSpinEdit_FrontCountChange(QObject* Sender);
    void CSpinEdit_WindowCountChange(QObject* Sender);
    void CSpinEdit_DoorCountChange(QObject* Sender);
    void ButtonPrintClick(QObject* Sender);
    void LabelSiteClick(QObject* Sender);
    void CheckBox_WindowSClick(QObject* Sender);
    void CheckBox_DoorSClick(QObject* Sender);
    void ComboBox_WallThicknessChange(QObject* Sender);
    void CheckBox_FrontSClick(QObject* Sender);
    void CheckBox_SClick(QObject* Sender);

  private:
    using Handler = void (TFormCalc::*)(QObject*);
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, Handler handler);
    // Fills the block, window and door lists from the presets.
    void FillPresetLists();
    // The section moves of a count or a total-area box, written into the
    // controls.
    void ApplyCount(CountSpinEdit& count);
    void ApplyTotalArea(QCheckBox& box);
    // Tells screen readers that the report has been written again.
    void AnnounceReport();
    // Puts the focus in the control of a refused field, its text selected.
    void ShowRefusedField(const FieldRef& field);

    std::unique_ptr<Ui::TFormCalc> ui;
    std::unique_ptr<ReportBox> report_;
    ResultNotice* notice_ = nullptr;
    ErrorDisplay showError_ = ShowErrorBox;
    std::unique_ptr<PrintSystem> printSystem_;  // the system's print service unless replaced
    UrlOpener openUrl_ = OpenInBrowser;
};

}  // namespace tavrolen
