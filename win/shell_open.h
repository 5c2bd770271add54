#pragma once

// Opens a checked web address (form/site_link.h) in the default browser.

#include <windows.h>

#include <string>

namespace tavrolen::win {

// Hands the link to the shell ("open"); the result is not examined.
void ShellOpenLink(HWND owner, const std::wstring& link);

}  // namespace tavrolen::win
