// Printing the report and opening the maker's web page.

#include "ui/print_and_link.h"

#include <QTextEdit>

#include "ui/Unit_calc_block.h"
#include "ui/report_printer.h"
#include "ui/site_address.h"
#include "ui/version/version.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

// Ties the form's print button and site label to the print system and the browser. SiteLink joins
// site, query and version as they are, without escaping, and the label's handler passes the result
// through BrowserLink, so the opener runs only for an accepted address. Both handlers work through
// members that the two setters replace.
std::string SiteLink(std::string_view site, std::string_view version) {
    std::string link(site);
    link += kSiteLinkQuery;
    link += version;
    return link;
}

std::optional<QUrl> BrowserLink(std::string_view link) {
    const QUrl url(QString::fromUtf8(link.data(), static_cast<qsizetype>(link.size())));
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return std::nullopt;
    }
    return url;
}

void TFormCalc::SetPrintSystem(std::unique_ptr<PrintSystem> system) {
    printSystem_ = std::move(system);
}

void TFormCalc::SetUrlOpener(UrlOpener opener) {
    openUrl_ = std::move(opener);
}

// Catches nothing: a PrintError from PrintReport goes on to the caller.
void TFormCalc::ButtonPrintClick(QObject*) {
    PrintReport(*ui->RichEdit->document(), *printSystem_, QString::fromUtf8(kPrintJobTitle));
}

// A link that BrowserLink rejects makes the click do nothing.
void TFormCalc::LabelSiteClick(QObject*) {
    // Built anew on every click: the program keeps nothing between clicks.
    if (const std::optional<QUrl> url = BrowserLink(SiteLink(SiteAddress, ReadVersionText()))) {
        openUrl_(*url);
    }
}

}  // namespace tavrolen
