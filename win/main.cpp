// Start-up of Tavrolen.exe: creates the one window, runs the message loop
// until the window is closed, and ends with exit code 0 whatever happened.
// The program takes no options; an argument names an estimate file to open.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>

#include "form/form_texts.h"
#include "win/file_dialogs.h"
#include "win/form_window.h"
#include "win/utf.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_LINK_CLASS | ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
    // An error that escapes start-up or the loop is shown like a handler's
    // error; the program still ends normally.
    try {
        tavrolen::win::FormWindow FormCalc(tavrolen::win::RememberedFilePath());
        FormCalc.SetQuitOnDestroy(true);
        FormCalc.Show(showCommand);
        int count = 0;
        if (LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
            if (count > 1) {
                FormCalc.OpenEstimateFile(arguments[1]);
            }
            LocalFree(arguments);
        }
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!FormCalc.TranslateKeyboard(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    } catch (const std::exception& error) {
        tavrolen::win::ShowErrorBox(
            nullptr, tavrolen::win::Widen(tavrolen::form::ErrorBoxText(error.what())));
    } catch (...) {
        tavrolen::win::ShowErrorBox(nullptr, L"");
    }
    return 0;
}
