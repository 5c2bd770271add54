#include "ui/print/report_printer.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTextDocument>

namespace tavrolen {
namespace {

constexpr char kNoDefaultPrinter[] = "Не найден принтер по умолчанию";
constexpr char kCannotPrepare[] = "Не удалось подготовить задание печати";

// The report box's sizes are pixels of 96 per inch.
constexpr int kLayoutDpi = 96;
// The resolution of QPrinter's PDF output in its high resolution mode, which
// this writer had before.
constexpr int kPdfDpi = 1200;

// A device of 96 pixels per inch to lay the report out on, so that font
// sizes and line breaks do not depend on the screen's resolution.
QImage LayoutDevice() {
    QImage device(1, 1, QImage::Format_Mono);
    const int dots_per_metre = qRound(kLayoutDpi / 0.0254);
    device.setDotsPerMeterX(dots_per_metre);
    device.setDotsPerMeterY(dots_per_metre);
    return device;
}

}  // namespace

void RenderReport(const QTextDocument& report, const QPageLayout& page, const QString& title,
                  const QString& path) {
    // Qt GUI's PDF writer rather than QPrinter, whose PDF output is the same
    // writer: so the print support library is only loaded with the print
    // module, not at the program's start.
    QPdfWriter pdf(path);
    pdf.setResolution(kPdfDpi);
    pdf.setTitle(title);
    if (!pdf.setPageLayout(page)) {
        throw PrintError(kCannotPrepare);
    }

    QImage layout_device = LayoutDevice();
    const std::unique_ptr<QTextDocument> copy(report.clone());
    copy->documentLayout()->setPaintDevice(&layout_device);
    copy->setDocumentMargin(0);
    const qreal scale = qreal(pdf.resolution()) / kLayoutDpi;
    const QSizeF area = page.paintRectPixels(pdf.resolution()).size();
    copy->setPageSize(area / scale);
    const QSizeF sheet = copy->pageSize();

    QPainter painter;
    if (!painter.begin(&pdf)) {
        throw PrintError(kCannotPrepare);
    }
    // The painter starts at the top left corner of the printable area.
    painter.scale(scale, scale);
    const int pages = copy->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !pdf.newPage()) {
            throw PrintError(kCannotPrepare);
        }
        const QRectF view(QPointF(0, index * sheet.height()), sheet);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black ink, whatever the desktop's colours.
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end()) {
        throw PrintError(kCannotPrepare);
    }
}

void PrintReport(const QTextDocument& report, PrintSystem& system, const QString& title) {
    // Without a printer Qt would still take the job and quietly write nothing.
    const std::optional<Printer> printer = system.DefaultPrinter();
    if (!printer) {
        throw PrintError(kNoDefaultPrinter);
    }
    // Qt gives an empty temporary folder when TMPDIR names a missing one.
    const QString folder = QDir::tempPath();
    QTemporaryFile pdf(folder + QStringLiteral("/tavrolen-print-XXXXXX.pdf"));
    if (folder.isEmpty() || !pdf.open()) {
        throw PrintError(kCannotPrepare);
    }
    RenderReport(report, printer->page, title, pdf.fileName());
    system.Submit(*printer, pdf.fileName(), title);
}

}  // namespace tavrolen
