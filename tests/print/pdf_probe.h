#pragma once

// What a PDF file shows, read with poppler's command-line tools (pdfinfo,
// pdftotext, pdftoppm) as an independent reader of what was printed.

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tavrolen::test {

// The number of pages; -1 when the file cannot be read.
int PdfPageCount(const QString& path);

// The size of the first page in points (1/72 inch); empty when unreadable.
QSizeF PdfPageSize(const QString& path);

// The text of page `page` (from 1), one entry per line, without empty lines.
QStringList PdfPageLines(const QString& path, int page);

// Page `page` (from 1) rendered in grey at `dpi` pixels per inch; null when
// it cannot be rendered.
QImage RenderPdfPage(const QString& path, int page, int dpi);

// The smallest rectangle around the dark pixels (grey below 128); empty
// when there are none.
QRect InkBounds(const QImage& page);

// Runs `program` with `arguments` and returns its standard output; empty,
// with a warning, when it fails or takes longer than a minute.
QByteArray RunTool(const QString& program, const QStringList& arguments);

}  // namespace tavrolen::test
