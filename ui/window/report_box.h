#pragma once

// The report box as the run's Report: each line is one plain paragraph in the
// box's own font. The lines of a run are held until the run ends and then go
// into the box in one insertion, also when the run ends with an error (the
// lines appended before it stay): a screen reader gets one change of the
// text instead of one per line, which it would drop as a flood of events.

#include <QStringList>

#include "calc/report.h"

class QTextEdit;

namespace tavrolen {

class ReportBox final : public Report {
  public:
    explicit ReportBox(QTextEdit& box) : box_(box) {}

    // Empties the box and drops the lines not shown yet.
    void Clear() override;
    // Holds `line` until Show.
    void Append(ReportLine line) override;

    // Puts the held lines at the end of the box in one insertion and the
    // caret on the first line of the report, where reading starts.
    void Show();
    // The lines of the report without the empty lines at its end: what a
    // screen reader announces.
    //   "a", "", "b", ""  -> 3
    int TextLineCount() const;

    // Shows the held lines when a run ends, whether it returns or throws.
    class ShowAtEnd {
      public:
        explicit ShowAtEnd(ReportBox& report) : report_(report) {}
        ~ShowAtEnd() { report_.Show(); }
        ShowAtEnd(const ShowAtEnd&) = delete;
        ShowAtEnd& operator=(const ShowAtEnd&) = delete;

      private:
        ReportBox& report_;
    };

  private:
    QTextEdit& box_;
    QStringList held_;
    // An empty document holds either no line or one empty line; only the
    // count tells them apart.
    int lines_ = 0;
    int textLines_ = 0;
};

}  // namespace tavrolen
