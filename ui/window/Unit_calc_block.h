#pragma once

// The one window of the program, FormCalc, on Qt.
//
// Data flow: the user fills the controls of the input panel; each handler
// hands its event to the form controller (form/form_controller.h), which
// does what the form does in every window: "Расчитать" (or Enter) reads the
// controls through this window's view of them (qt_form_view.cpp), checks
// them and writes the report into the report box RichEdit, or refuses a
// field; the preset lists fill fields, the counts and "Ввести общую
// площадь" boxes open, close and lock the sections; "Печать" hands the
// report to a PrintSystem and the site label its link to a UrlOpener, both
// replaceable in tests. An error that ends a handler shows in the error box
// while the window goes on.
//
// What is Qt's own stays here: the widgets built from the form definition,
// their fonts, hints, names for screen readers and place on the screen; the
// remembered input's file, the file dialogs, the keys and menu entries of
// the estimate commands and the files dropped on the window.

#include <memory>

#include <QWidget>

#include "form/form_controller.h"
#include "form/form_view.h"
#include "ui/print/print_system.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/result_notice.h"
#include "ui/widgets/url_opener.h"
#include "ui/window/estimate_files.h"

namespace Ui {
class TFormCalc;
}

namespace tavrolen {

class TFormCalc : public QWidget, private form::FormView {
    Q_OBJECT

  public:
    // Builds the window from its form definition, fills the block list and
    // then runs FormCreate, before the window first shows. The input is
    // remembered in `rememberedFile` (RememberedFilePath() for the program);
    // with none, nothing is remembered.
    explicit TFormCalc(QWidget* parent = nullptr, QString rememberedFile = {});
    ~TFormCalc() override;

    // Where handler errors are shown; the real message box by default.
    void SetErrorDisplay(ErrorDisplay display);
    // Where "Печать" sends the report and where the site label's link goes;
    // the system's print service and the desktop's browser by default.
    void SetPrintSystem(std::unique_ptr<PrintSystem> system);
    void SetUrlOpener(UrlOpener opener);
    // What asks for an estimate file; Qt's file dialog by default.
    void SetFileAsker(FileAsker asker);

    // Opens an estimate file (named on the command line, dropped on the
    // window): shown and calculated, or a message and the form unchanged.
    void OpenEstimateFile(const QString& path);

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

  protected:
    // Files dragged onto the window or any of its controls open as estimates.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Handler = void (TFormCalc::*)(QObject*);
    // The estimate commands with their keys, also in the report's menu.
    void AddEstimateActions();
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, Handler handler);
    // Fills every list with its entries from the control table.
    void FillLists();
    // A control of the input panel by its name in the control table.
    QWidget* Control(std::string_view name) const;

    // The view of the controls that the form controller works through
    // (qt_form_view.cpp).
    std::string ControlText(std::string_view control) override;
    void SetControlText(std::string_view control, std::string_view text) override;
    bool IsChecked(std::string_view checkBox) override;
    int ListIndex(std::string_view list) override;
    void SetListIndex(std::string_view list, int index) override;
    void SetChecked(std::string_view checkBox, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetSectionHeight(std::string_view section, int height) override;
    void FocusAndSelect(std::string_view control) override;
    void ShowError(std::string_view text) override;
    void ShowReport(std::span<const std::string> lines) override;
    std::vector<std::string> ReportLines() override;
    void Announce(std::string_view notice) override;
    void PrintReport(std::span<const std::string> lines, std::string_view title) override;
    void OpenLink(std::string_view link) override;
    std::optional<std::string> AskOpenPath() override;
    std::optional<std::string> AskSavePath() override;
    std::string ReadEstimateFile(std::string_view path) override;
    void WriteEstimateFile(std::string_view path, std::string_view text) override;
    std::optional<std::string> ReadRemembered() override;
    void WriteRemembered(std::string_view text) override;
    void LogLine(std::string_view line) override;
    std::optional<std::string> AskFile(FileQuestion question);

    std::unique_ptr<Ui::TFormCalc> ui;
    QString rememberedFile_;
    FileAsker askFile_ = AskWithFileDialog;
    QString fileFolder_;  // where the file dialogs start: the last file's folder
    form::FormController controller_{*this};
    ResultNotice* notice_ = nullptr;
    ErrorDisplay showError_ = ShowErrorBox;
    std::unique_ptr<PrintSystem> printSystem_;  // the system's print service unless replaced
    UrlOpener openUrl_ = OpenInBrowser;
};

}  // namespace tavrolen
