#pragma once

// The print system as "Печать" sees it: which printer is the default, what
// its page is, and a way to hand it a finished job. The window uses
// CupsPrintSystem; tests put in their own to watch the jobs.

#include <optional>
#include <stdexcept>

#include <QPageLayout>
#include <QString>

namespace tavrolen {

// A printing failure; its message (UTF-8) is the text the error box shows.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Printer {
    QString name;
    // The printer's paper, with its unprintable edges as the margins.
    QPageLayout page;
};

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;

    // The default printer; none when no printer is installed or none is the
    // default.
    virtual std::optional<Printer> DefaultPrinter() = 0;

    // Sends the PDF file at `path` to `printer` as one job named `title`.
    // Throws PrintError when the print system does not take the job.
    virtual void Submit(const Printer& printer, const QString& path, const QString& title) = 0;
};

}  // namespace tavrolen
