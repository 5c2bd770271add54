#pragma once

// The site link: the maker's page with a query that names the program and
// its version, opened by the shell in the default browser.

#include <windows.h>

#include <string>
#include <string_view>

namespace tavrolen::win {

// The maker's web page, a build setting (TAVROLEN_SITE_ADDRESS).
std::string_view SiteAddress();

// The link: the site address, the query and the version text as it is,
// unescaped.
//   ("https://tavrolen.example/", L"1.0.0.1") ->
//     L"https://tavrolen.example/?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1"
//   ("https://tavrolen.example/", L"") -> L"...&utm_term="
std::wstring SiteLink(std::string_view site, const std::wstring& version);

// Only an http or https address with a host goes to the shell, since the
// site address is a build setting.
//   L"https://tavrolen.example/?a=1" -> true
//   L"file:///c:/windows", L"javascript:x", L"tavrolen.example", L"https://" -> false
bool IsBrowserLink(const std::wstring& link);

// Hands the link to the shell ("open"); the result is not examined.
void OpenInBrowser(HWND owner, const std::wstring& link);

}  // namespace tavrolen::win
