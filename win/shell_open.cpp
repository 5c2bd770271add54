/*
 * Passes the link as it stands to the shell's "open" verb.
 */
#include "win/shell_open.h"

#include <shellapi.h>

namespace tavrolen::win {

void ShellOpenLink(HWND owner, const std::wstring& link) {
    ShellExecuteW(owner, L"open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tavrolen::win
