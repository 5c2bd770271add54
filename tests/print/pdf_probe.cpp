/*
 * Each question about a PDF runs one poppler tool through RunTool and parses what it prints.
 * Nothing is kept between calls, so they can come in any order. A failed run comes back as empty
 * output, which each reader turns into its own failure value. InkBounds works on a rendered image
 * alone.
 */
#include "pdf_probe.h"

#include <QProcess>
#include <QRegularExpression>

namespace tavrolen::test {

QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also makes waitForFinished return false.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        // After a timeout the process still runs; it must be gone before QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

namespace {

// One "Key: value" line of pdfinfo.
QString PdfInfo(const QString& path, const QString& key) {
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {path}));
    // The key goes into the pattern unescaped, so it must hold no regex characters.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

}  // namespace

int PdfPageCount(const QString& path) {
    bool ok = false;
    const int pages = PdfInfo(path, QStringLiteral("Pages")).toInt(&ok);
    // Empty text fails toInt, so a failed run gives -1, not 0.
    return ok ? pages : -1;
}

QSizeF PdfPageSize(const QString& path) {
    // "595.276 x 841.89 pts (A4)"
    const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(PdfInfo(path, QStringLiteral("Page size")));
    if (!match.hasMatch()) {
        // A default QSizeF is -1 by -1, so isEmpty() holds.
        return {};
    }
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QStringList PdfPageLines(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString text = QString::fromUtf8(RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                      QStringLiteral("-layout"), path, QStringLiteral("-")}));
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        // A page ends with a form feed.
        const QString trimmed = QString(line).remove(u'\f').trimmed();
        if (!trimmed.isEmpty()) {
            lines << trimmed;
        }
    }
    return lines;
}

QImage RenderPdfPage(const QString& path, int page, int dpi) {
    const QString number = QString::number(page);
    // Without an output name pdftoppm writes the image to standard output.
    const QByteArray png =
        RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-r"),
                 QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), path});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
}

QRect InkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            // Needs one byte per pixel, as RenderPdfPage's Grayscale8 gives.
            if (row[x] < 128) {
                // Dark pixels (3,5) and (7,2) give left 3, top 2, 5 wide, 4 high.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace tavrolen::test
