#pragma once

// Puts the report on paper. The report is laid out anew over the printable
// area of the default printer's page, drawn page by page into a PDF file
// through Qt's PDF writer and handed to the print system as one job. Pages carry
// nothing but the report: no margins of our own, no page numbers.

#include <QPageLayout>
#include <QString>

#include "ui/print/print_system.h"

class QTextDocument;

namespace tavrolen {

// Lays `report` out over the printable area of `page` (the page less its
// margins) and writes it into the PDF file `path`, on as many pages as it
// needs (an empty report gives one empty page), with `title` as the
// document's title. The report itself is not changed. Fonts keep the size
// they have on screen: a 16-pixel font prints 12 points high. Throws
// PrintError when the file cannot be written.
void RenderReport(const QTextDocument& report, const QPageLayout& page, const QString& title,
                  const QString& path);

// Prints `report` on the default printer of `system` as one job named
// `title`. Throws PrintError when there is no default printer, when the job
// cannot be prepared and when the print system refuses it.
void PrintReport(const QTextDocument& report, PrintSystem& system, const QString& title);

}  // namespace tavrolen
