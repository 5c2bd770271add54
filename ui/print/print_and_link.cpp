// The link of the site label.

#include "ui/print/print_and_link.h"

namespace tavrolen {

std::optional<QUrl> BrowserLink(std::string_view link) {
    const QUrl url(QString::fromUtf8(link.data(), static_cast<qsizetype>(link.size())));
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return std::nullopt;
    }
    return url;
}

}  // namespace tavrolen
