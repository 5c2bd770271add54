#pragma once

// Where the Win32 window keeps the remembered input, and how it asks the
// user for an estimate file.

#include <windows.h>

#include <functional>
#include <string>

namespace tavrolen::win {

// %APPDATA%\Tavrolen\last.json; empty when the system names no APPDATA.
std::wstring RememberedFilePath();

enum class FileQuestion { Open, Save };

// Asks for the file to open or to save to; empty when the user cancels.
using FileAsker = std::function<std::wstring(HWND owner, FileQuestion question)>;

// The system's common dialog (GetOpenFileNameW, GetSaveFileNameW), listing
// estimate files first; a name saved without a suffix gets ".tavrolen.json",
// and an existing file is replaced only when the user agrees.
std::wstring AskWithFileDialog(HWND owner, FileQuestion question);

}  // namespace tavrolen::win
