// Waits for the window of a Tavrolen.exe that another process started,
// prints its caption in UTF-8 and closes the window. scripts/test-windows-setup
// reads the caption of the installed and of the unpacked program with it.
//   window_caption.exe   -> Калькулятор керамзитобетонных блоков. Версия 1.0.0.1
// Exit status 1 when no window showed within a minute.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    for (int tries = 0; tries < 600; ++tries) {
        // Shown only once the caption carries the version.
        HWND window = FindWindowW(L"TavrolenForm", nullptr);
        if (window != nullptr && IsWindowVisible(window)) {
            std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
            caption.resize(static_cast<size_t>(
                GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
            std::string text(caption.size() * 3, '\0');
            text.resize(static_cast<size_t>(
                WideCharToMultiByte(CP_UTF8, 0, caption.data(), static_cast<int>(caption.size()),
                                    text.data(), static_cast<int>(text.size()), nullptr, nullptr)));
            std::fwrite(text.data(), 1, text.size(), stdout);
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(100);
    }
    std::fputs("no window of Tavrolen.exe showed\n", stderr);
    return 1;
}
