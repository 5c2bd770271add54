#pragma once

// Hands a web address to the desktop's default browser. The window uses
// OpenInBrowser; tests put in their own to see the addresses.

#include <functional>

class QUrl;

namespace tavrolen {

using UrlOpener = std::function<void(const QUrl& url)>;

// Asks the desktop to open `url`. Whether a browser opened is not examined:
// when none can, nothing happens.
void OpenInBrowser(const QUrl& url);

}  // namespace tavrolen
