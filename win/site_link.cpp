/*
 * Builds the link in UTF-8 through the form code and widens it for the shell. IsBrowserLink is to
 * be asked before OpenInBrowser, which passes on whatever it is given.
 */
#include "win/site_link.h"

#include <shellapi.h>

#include "form/site_link.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

bool StartsWith(const std::wstring& text, std::wstring_view start) {
    // A text shorter than the start never matches; letter case counts.
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::string_view SiteAddress() {
    return TAVROLEN_SITE_ADDRESS;
}

std::wstring SiteLink(std::string_view site, const std::wstring& version) {
    return Widen(form::SiteLink(site, Narrow(version)));
}

bool IsBrowserLink(const std::wstring& link) {
    for (const std::wstring_view scheme :
         {std::wstring_view(L"http://"), std::wstring_view(L"https://")}) {
        if (StartsWith(link, scheme)) {
            const wchar_t first = link.size() > scheme.size() ? link[scheme.size()] : L'\0';
            return first != L'\0' && first != L'/' && first != L'?' && first != L'#';
        }
    }
    return false;
}

void OpenInBrowser(HWND owner, const std::wstring& link) {
    ShellExecuteW(owner, L"open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tavrolen::win
