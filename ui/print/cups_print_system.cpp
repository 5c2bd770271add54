#include "ui/print/cups_print_system.h"

#include <memory>
#include <string>

#include <cups/cups.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavrolen {
namespace {

struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;

// Qt names an instance of a printer "printer/instance".
QString QtPrinterName(const cups_dest_t& dest) {
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance != nullptr) {
        name += u'/' + QString::fromUtf8(dest.instance);
    }
    return name;
}

Dest FindDest(const QString& qt_name) {
    const QByteArray name = qt_name.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = qt_name.section(u'/', 1).toUtf8();
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                 instance.isEmpty() ? nullptr : instance.constData()));
}

}  // namespace

std::optional<Printer> CupsPrintSystem::DefaultPrinter() {
    const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) {
        return std::nullopt;
    }
    const QString name = QtPrinterName(*dest);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return std::nullopt;
    }
    // Qt starts every page with margins of its own; the printable area ends
    // only where the printer's unprintable edges begin.
    const QPrinter printer(info, QPrinter::HighResolution);
    QPageLayout page = printer.pageLayout();
    page.setMargins(page.minimumMargins());
    return Printer{name, page};
}

void CupsPrintSystem::Submit(const Printer& printer, const QString& path, const QString& title) {
    // The user's saved settings of the printer go with the job, as lp sends them.
    const Dest dest = FindDest(printer.name);
    const QByteArray name = printer.name.section(u'/', 0, 0).toUtf8();
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(),
                                   QFile::encodeName(path).constData(), title.toUtf8().constData(),
                                   dest ? dest->num_options : 0, dest ? dest->options : nullptr);
    if (job == 0) {
        // The service's reason is in the user's language when CUPS has it.
        std::string message = "Система печати не приняла задание";
        if (const char* reason = cupsLastErrorString(); reason != nullptr && *reason != '\0') {
            message += ": ";
            message += reason;
        }
        throw PrintError(message);
    }
}

}  // namespace tavrolen
