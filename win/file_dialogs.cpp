/*
 * Builds the path of the remembered input and turns one question, open or save, into a call of the
 * system's file dialog. The two functions are independent and keep no state between calls; an
 * empty string stands for no path.
 */
#include "win/file_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "form/form_texts.h"
#include "win/utf.h"

namespace tavrolen::win {

std::wstring RememberedFilePath() {
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring folder(size, L'\0');
    // The first call counts the ending NUL, the second does not: for C:\Data they give 8 and 7, so
    // the resize drops the NUL before the rest of the path is appended.
    folder.resize(GetEnvironmentVariableW(L"APPDATA", folder.data(), size));
    return folder + L"\\Tavrolen\\last.json";
}

std::wstring AskWithFileDialog(HWND owner, FileQuestion question) {
    const bool save = question == FileQuestion::Save;
    const std::wstring suffix = Widen(form::kEstimateFileSuffix);
    // Pairs of a kind's name and its pattern, each ended by a NUL, the list
    // by another.
    std::wstring filter = Widen(form::kEstimateFileKind) + L" (*" + suffix + L")";
    filter += L'\0' + (L"*" + suffix) + L'\0';
    filter += Widen(form::kAllFilesKind) + L" (*.*)";
    // L'\0' plus a literal would be pointer arithmetic, so the NUL starts as a string; c_str()
    // supplies the second NUL that ends the list.
    filter += std::wstring(1, L'\0') + L"*.*" + L'\0';
    std::vector<wchar_t> file(32768, L'\0');
    if (save) {
        const std::wstring name = Widen(form::kNewEstimateFileName);
        std::copy(name.begin(), name.end(), file.begin());
    }
    const std::wstring title = Widen(save ? form::kSaveEstimateTitle : form::kOpenEstimateTitle);
    // The dialog takes the default suffix without its leading dot.
    const std::wstring defaultSuffix = suffix.substr(1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = defaultSuffix.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    // Zero means cancelled or failed; both give an empty path.
    return chosen ? std::wstring(file.data()) : std::wstring();
}

}  // namespace tavrolen::win
