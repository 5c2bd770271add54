/*
 * Forwards to QDesktopServices::openUrl and drops the success flag it returns.
 */
#include "ui/widgets/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tavrolen {

void OpenInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tavrolen
