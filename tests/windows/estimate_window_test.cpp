// Estimates in the Win32 window, driven with window messages: the input
// remembered across windows, the keys and the report's menu, files saved,
// opened and dropped, and Tavrolen.exe FILE.

#include <windows.h>

#include <dlgs.h>
#include <shellapi.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form/form_table.h"
#include "tests/windows/window_fixture.h"
#include "win/controls.h"
#include "win/file_dialogs.h"
#include "win/utf.h"

namespace tavrolen::test {
namespace {

namespace fs = std::filesystem;

// Every input control's state as a user sees it, in the form's order.
std::vector<std::wstring> InputStates(const win::FormWindow& window) {
    std::vector<std::wstring> states;
    for (const form::Control& c : form::Controls()) {
        const HWND control = window.Control(c.name);
        const std::wstring name = win::Widen(c.name);
        switch (c.kind) {
            case form::Kind::Field:
            case form::Kind::Count:
                // A count is recorded as its text too, so junk typed into it would show up in a
                // comparison.
                states.push_back(name + L"=" + win::TextOf(control));
                break;
            case form::Kind::CheckBox:
                states.push_back(name + L"=" + (win::IsChecked(control) ? L"1" : L"0"));
                break;
            case form::Kind::List:
                states.push_back(name + L"=#" + std::to_wstring(win::ListIndex(control)));
                break;
            default:
                // Other kinds hold no input; this also skips the enabled state below.
                continue;
        }
        // A control that keeps its value but is wrongly enabled or disabled makes two states
        // differ as well. The comparison with 0 turns any nonzero BOOL into 1.
        states.push_back(name + L" enabled=" + std::to_wstring(IsWindowEnabled(control) != 0));
    }
    return states;
}

// Binary mode keeps the line ends as they are on disk, so two files compare byte for byte. A file
// that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Gives each test an empty folder of its own under the temporary directory, for the files it
// saves, opens or has remembered.
class EstimateWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ =
            fs::path(temp) / (L"tavrolen-estimates-" + std::to_wstring(GetCurrentProcessId()));
        // Ids are used again, so a folder left by a run that was cut short may have the same name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The reverse of SetUp: the base fixture is torn down while the folder still exists.
        WindowTest::TearDown();
        fs::remove_all(folder_);
    }

    // A house typed as a user would.
    void TypeAHouse() {
        // Touches every kind of input that InputStates records: a field, a count, lists and a
        // check box.
        SetText("Edit_b", L"12,5");
        SetText("CSpinEdit_WindowCount", L"2");
        Pick("ComboBox_Window", 3);
        Pick("ComboBox_Brick", 4);
        Pick("ComboBox_Masonrymesh", 2);
        Click("CheckBox_DoorS");
    }
    // Ctrl and a key on the focused control, through the window's keyboard
    // handling.
    void PressWithControl(UINT key) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        // The high bit marks a key as down. SetKeyboardState changes this thread's table only, so
        // the real keyboard plays no part.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        Press(key);
        // Read again, since handling the key may have changed the table; only Ctrl is then
        // released, so that later presses are plain keys.
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }
    std::vector<std::wstring> Report() const { return window_->ReportBoxLines(); }

    fs::path folder_;
};

TEST_F(EstimateWindowTest, TheInputComesBackInTheNextWindowWithoutAReport) {
    // The Tavrolen folder does not exist yet, so remembering the input has to create it.
    const std::wstring remembered = (folder_ / L"Tavrolen" / L"last.json").wstring();
    MakeWindow(remembered);
    TypeAHouse();
    Click("ButtonCalc");
    ASSERT_FALSE(Report().empty());
    const std::vector<std::wstring> left = InputStates(*window_);
    // The second window starts from the same remembered file, the only thing the two windows
    // share.
    MakeWindow(remembered);
    EXPECT_EQ(InputStates(*window_), left);
    EXPECT_TRUE(Report().empty());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(EstimateWindowTest, RememberedUnderAppData) {
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    ASSERT_GT(size, 0u);
    // The size asked for with no buffer includes the closing zero, which the string keeps outside
    // its own length.
    std::wstring appData(size - 1, L'\0');
    GetEnvironmentVariableW(L"APPDATA", appData.data(), size);
    EXPECT_EQ(win::RememberedFilePath(), appData + L"\\Tavrolen\\last.json");
}

TEST_F(EstimateWindowTest, KeysSaveStartAgainAndOpen) {
    const fs::path saved = folder_ / L"дом.tavrolen.json";
    // Stands in for the common dialogs and gives the same file for saving and for opening.
    window_->SetFileAsker([&](HWND, win::FileQuestion) { return saved.wstring(); });
    const std::vector<std::wstring> start = InputStates(*window_);
    TypeAHouse();
    Click("ButtonCalc");
    const std::vector<std::wstring> house = InputStates(*window_);
    const std::vector<std::wstring> report = Report();
    // The shortcuts are pressed from inside an input field, where a user would be typing.
    SetFocus(Control("Edit_h"));
    PressWithControl('S');
    // rfind from position 0 finds the text only at the very start, so this checks how the file
    // begins.
    EXPECT_EQ(Contents(saved).rfind("{\n  \"format\": \"tavrolen-estimate\"", 0), 0u);

    PressWithControl('N');
    EXPECT_EQ(InputStates(*window_), start);
    EXPECT_TRUE(Report().empty());

    PressWithControl('O');
    EXPECT_EQ(InputStates(*window_), house);
    EXPECT_EQ(Report(), report);  // calculated at once
    EXPECT_TRUE(errors_.empty());
}

// The common dialogs, answered from a timer while they run: the name typed
// into the file name box, then OK. A name without a suffix gets
// ".tavrolen.json".
std::wstring dialogAnswer;
// Must be called before the key that opens the dialog: the key press does not return until the
// dialog closes, and the dialog's own message loop runs the timer. A timer callback cannot
// capture, which is why the answer is a global.
void AnswerTheNextFileDialog(HWND window) {
    SetTimer(window, 2, 50, [](HWND owner, UINT, UINT_PTR id, DWORD) {
        const HWND dialog = GetLastActivePopup(owner);
        // With no popup open, GetLastActivePopup returns the owner itself; the timer then tries
        // again 50 ms later.
        if (dialog == owner) {
            return;  // not open yet
        }
        // Stopped before the dialog is answered, so that no further tick answers it twice.
        KillTimer(owner, id);
        // The file name box is cmb13 or edt1 depending on the dialog's style; setting the one that
        // is not there has no effect.
        for (const int box : {cmb13, edt1}) {
            SetDlgItemTextW(dialog, box, dialogAnswer.c_str());
        }
        // Posted, so the callback has returned before the dialog starts to close.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
}

TEST_F(EstimateWindowTest, SavedAndOpenedThroughTheCommonDialogs) {
    TypeAHouse();
    const std::vector<std::wstring> house = InputStates(*window_);
    dialogAnswer = (folder_ / L"дом").wstring();
    AnswerTheNextFileDialog(window_->hwnd());
    PressWithControl('S');
    const fs::path saved = folder_ / L"дом.tavrolen.json";
    ASSERT_TRUE(fs::exists(saved));
    PressWithControl('N');
    // Shows that Ctrl+N really changed the form; otherwise the comparison after opening would
    // prove nothing.
    ASSERT_NE(InputStates(*window_), house);
    dialogAnswer = saved.wstring();
    AnswerTheNextFileDialog(window_->hwnd());
    PressWithControl('O');
    EXPECT_EQ(InputStates(*window_), house);
    EXPECT_FALSE(Report().empty());
    EXPECT_TRUE(errors_.empty());
}

// The report's own menu, read while it is open and then closed.
TEST_F(EstimateWindowTest, TheReportMenuHasTheEstimateEntriesAfterCopy) {
    // Static because the timer callback cannot capture.
    static std::vector<std::wstring> entries;
    entries.clear();
    SetTimer(window_->hwnd(), 1, 50, [](HWND window, UINT, UINT_PTR id, DWORD) {
        KillTimer(window, id);
        // #32768 is the window class of popup menus, and MN_GETHMENU asks such a window for its
        // menu.
        if (const HWND popup = FindWindowW(L"#32768", nullptr)) {
            const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                wchar_t text[100] = {};
                GetMenuStringW(menu, static_cast<UINT>(i), text, 100, MF_BYPOSITION);
                // Separators have no text and are noted as "-".
                entries.push_back(text[0] != 0 ? text : L"-");
            }
        }
        // Outside the condition, so it is called whether or not a popup was found: the
        // SendMessageW below returns only when the menu has closed.
        EndMenu();
    });
    // A position of -1 means that the menu was asked for from the keyboard.
    SendMessageW(Control("RichEdit"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control("RichEdit")),
                 static_cast<LPARAM>(-1));
    EXPECT_EQ(entries,
              (std::vector<std::wstring>{L"Копировать\tCtrl+C", L"-", L"Новый расчет\tCtrl+N",
                                         L"Открыть расчет…\tCtrl+O", L"Сохранить расчет…\tCtrl+S",
                                         L"-", L"Выделить все\tCtrl+A"}));
}

TEST_F(EstimateWindowTest, ADroppedFileOpens) {
    const fs::path file = folder_ / L"dropped.tavrolen.json";
    window_->SetFileAsker([&](HWND, win::FileQuestion) { return file.wstring(); });
    TypeAHouse();
    const std::vector<std::wstring> house = InputStates(*window_);
    PressWithControl('S');
    // Clears the form, so that only the dropped file can bring the house back.
    PressWithControl('N');
    const std::wstring path = file.wstring();
    // The header, then the path and two zeros: one ends the name, the other the list. GHND fills
    // the block with zeros, so they need not be written.
    const HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    // The offset of the names from the start of the block, the same place that files + 1 points to
    // below.
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(files + 1));
    GlobalUnlock(drop);
    // By the convention of WM_DROPFILES the receiver frees the block with DragFinish, so the test
    // does not.
    SendMessageW(window_->hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    Pump();
    EXPECT_EQ(InputStates(*window_), house);
    EXPECT_FALSE(Report().empty());
}

TEST_F(EstimateWindowTest, AFileThatIsNoEstimateLeavesTheFormAlone) {
    // A file far over the size limit, JSON with a zero byte in it, and sound JSON of another
    // program. The second needs its length of 32 given, or the string would end at the zero; that
    // byte has index 30, and the message counts from 1.
    const struct Case {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {std::string(10 * 1024 * 1024, ' '), "файл больше 1024 КиБ."},
        {std::string("{\"format\": \"tavrolen-estimate\"\0}", 32),
         "не JSON: нулевой байт в позиции 31."},
        {R"({"workbench.colorTheme": "Default Dark+"})",
         "неизвестный ключ \"workbench.colorTheme\""},
    };
    TypeAHouse();
    Click("ButtonCalc");
    const std::vector<std::wstring> before = InputStates(*window_);
    const std::vector<std::wstring> report = Report();
    const fs::path path = folder_ / L"not-an-estimate.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is opened.
        std::ofstream(path, std::ios::binary) << c.bytes;
        errors_.clear();
        window_->OpenEstimateFile(path.wstring());
        Pump();
        EXPECT_EQ(InputStates(*window_), before);
        EXPECT_EQ(Report(), report);
        // Exactly one message, naming the file and the reason.
        EXPECT_EQ(errors_, std::vector<std::wstring>{win::Widen("Не удалось открыть расчет «" +
                                                                win::Narrow(path.wstring()) +
                                                                "»: " + c.reason)});
    }
}

// Tavrolen.exe FILE opens and calculates it: its report is remembered, under
// %APPDATA%, as the same estimate.
TEST_F(EstimateWindowTest, TheProgramOpensTheFileItIsGiven) {
    const fs::path file = folder_ / L"дом.tavrolen.json";
    window_->SetFileAsker([&](HWND, win::FileQuestion) { return file.wstring(); });
    TypeAHouse();
    PressWithControl('S');
    const fs::path appData = folder_ / L"AppData";
    const fs::path remembered = appData / L"Tavrolen" / L"last.json";
    wchar_t old[32768] = {};
    const DWORD oldSize = GetEnvironmentVariableW(L"APPDATA", old, 32768);
    // The new process inherits this environment, so the change must come before CreateProcessW,
    // and the old value is put back straight after.
    SetEnvironmentVariableW(L"APPDATA", appData.c_str());
    // Quotes keep paths with spaces whole. The string is not const because CreateProcessW may
    // write to the command line.
    std::wstring command = L"\"" + win::Widen(TAVROLEN_EXE) + L"\" \"" + file.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(L"APPDATA", oldSize > 0 ? old : nullptr);
    // Checked only after APPDATA is restored, as a failure here leaves the test at once.
    ASSERT_TRUE(started);
    // Waits up to 300 times 100 ms, 30 seconds, for the program to write the file.
    for (int i = 0; i < 300 && !fs::exists(remembered); ++i) {
        Sleep(100);
    }
    TerminateProcess(process.hProcess, 0);
    // TerminateProcess does not wait for the end; the process must be gone before its folder can
    // be removed.
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_TRUE(fs::exists(remembered));
    EXPECT_EQ(Contents(remembered), Contents(file));
}

}  // namespace
}  // namespace tavrolen::test
