#pragma once

// The one window of the program on Windows, FormCalc, built on the Win32 API.
//
// Data flow: the user fills the controls of the input panel; each handler
// hands its event to the form controller (form/form_controller.h), which
// does what the form does in every window: "Расчитать" (or Enter) reads the
// controls through this window's view of them, checks them and writes the
// report into the report box, or refuses a field; the preset lists fill
// fields, the counts and "Ввести общую площадь" boxes open, close and lock
// the sections; "Печать" hands the report to a printer and the site link
// its address to an opener, both replaceable in tests. An error that ends a
// handler shows in the error box while the window goes on.
//
// Every control of the shared form table (form/form_table.h) is created at
// its designed place, scaled to the monitor's DPI; each field's caption and a
// hidden label with its full name (caption, section where captions repeat,
// unit) come right before it, so the creation order is the Tab order and
// screen readers name the field by the label before it.
//
// The window's files: this one and form_window.cpp (its messages, its place
// on the screen, the handlers), form_build.cpp (the controls from the form
// table, with their events bound to the handlers), form_layout.cpp (fonts,
// the sections' stack and its scrolling) and win32_form_view.cpp (its view
// of the controls for the form controller). The controls themselves are the
// wrappers of win/control.h and the files beside it.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/input_fields.h"
#include "form/form_controller.h"
#include "form/form_table.h"
#include "form/form_view.h"
#include "win/control.h"
#include "win/file_dialogs.h"

namespace tavrolen::win {

class Button;
class Pane;
class ReportBox;
class ScrollingPane;
class Tooltip;

// Shows an error: the real message box by default.
using ErrorDisplay = std::function<void(HWND owner, const std::wstring& text)>;
// Prints the report lines as one job; throws std::runtime_error (a Russian
// message in UTF-8) when it cannot. The default printer through GDI by
// default.
using ReportPrinter = std::function<void(const std::vector<std::wstring>& lines)>;
// Opens an address in the browser; the shell by default.
using LinkOpener = std::function<void(HWND owner, const std::wstring& link)>;

void ShowErrorBox(HWND owner, const std::wstring& text);

class FormWindow : private form::FormView {
  public:
    // Creates the window, hidden, with every control in its start state
    // (FormCreate has run). The input is remembered in `rememberedFile`
    // (RememberedFilePath() for the program); with none, nothing is
    // remembered. Throws std::runtime_error when the system cannot create it.
    explicit FormWindow(std::wstring rememberedFile = {});
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return window_; }
    // Shows the window with the focus in the first field, its text selected.
    void Show(int showCommand);
    // Offers a message of the loop to the window's keyboard handling (Tab,
    // Shift+Tab, Enter as the default button); true when it took it.
    bool TranslateKeyboard(MSG& message);

    // A control by its name in the form table; nullptr for none.
    HWND Control(std::string_view name) const;
    // The control of an input field.
    HWND FieldControl(const FieldRef& field) const;
    // The report as it stands, one entry per line.
    std::vector<std::wstring> ReportBoxLines() const;

    void SetErrorDisplay(ErrorDisplay display) { showError_ = std::move(display); }
    void SetReportPrinter(ReportPrinter printer) { print_ = std::move(printer); }
    void SetLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }
    // What asks for an estimate file; the common dialog by default.
    void SetFileAsker(FileAsker asker) { askFile_ = std::move(asker); }

    // Opens an estimate file (named on the command line, dropped on the
    // window): shown and calculated, or a message and the form unchanged.
    void OpenEstimateFile(const std::wstring& path);
    // Whether closing the window ends the message loop (the program's window
    // does; a test's windows do not).
    void SetQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

    // The handlers, named after their control and event.
    void FormCreate();
    void ButtonCalcClick();
    void ComboBox_WindowChange();
    void ComboBox_DoorChange();
    void ComboBox_BrickChange();
    void CSpinEdit_FrontCountChange();
    void CSpinEdit_WindowCountChange();
    void CSpinEdit_DoorCountChange();
    void ButtonPrintClick();
    void LabelSiteClick();
    void CheckBox_WindowSClick();
    void CheckBox_DoorSClick();
    void ComboBox_WallThicknessChange();
    void CheckBox_FrontSClick();
    void CheckBox_SClick();

  private:
    struct Placed {
        win::Control* control = nullptr;
        const form::Control* designed = nullptr;
    };
    struct Section {
        Pane* pane = nullptr;
        HWND group = nullptr;  // the frame with the title; none for the button row
        const form::Control* designed = nullptr;
        int height = 0;  // designed
        std::vector<Placed> children;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void BuildSection(Section& section);
    // Takes a new control: known by its name from now on.
    template <typename Wrapper>
    Wrapper& Keep(const form::Control& designed, std::unique_ptr<Wrapper> control);
    // The control by its name in the form table; nullptr for none.
    win::Control* Find(std::string_view name) const;
    void MakeFonts();
    void ApplyFonts();
    void Layout();
    // The sections' controls and heights, then PlaceSections.
    void LayoutStack();
    // The sections one below the other from the panel's scroll position;
    // their controls stay where they are in them.
    void PlaceSections();
    int SectionWidth() const;
    void PlaceOnScreen();

    // The view of the controls that the form controller works through.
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
    // The report's context menu: copy, the estimate commands, select all.
    void ShowReportMenu(POINT at);
    // Ctrl+N, Ctrl+O, Ctrl+S; true when `message` was one of them.
    bool EstimateKey(const MSG& message);
    // «Новый расчет», «Открыть расчет…», «Сохранить расчет…» by their keys
    // 'N', 'O', 'S'; false for any other.
    bool RunEstimateCommand(UINT key);
    std::wstring rememberedFile_;
    FileAsker askFile_ = AskWithFileDialog;
    HWND window_ = nullptr;
    // Knows every control below; made before them and gone after them.
    ControlHost host_;
    std::vector<std::unique_ptr<win::Control>> controls_;
    std::map<std::string, win::Control*, std::less<>> byName_;
    ScrollingPane* panel_ = nullptr;  // ScrollBox1: the stack of sections
    ReportBox* report_ = nullptr;     // RichEdit
    Tooltip* tooltips_ = nullptr;
    Button* defaultButton_ = nullptr;
    std::vector<Section> sections_;
    UINT dpi_ = 96;
    bool ready_ = false;
    bool quitOnDestroy_ = false;
    HFONT formFont_ = nullptr;
    HFONT reportFont_ = nullptr;
    HWND lastFocus_ = nullptr;
    form::FormController controller_{*this};
    ErrorDisplay showError_ = ShowErrorBox;
    ReportPrinter print_;
    LinkOpener openLink_;
};

}  // namespace tavrolen::win
