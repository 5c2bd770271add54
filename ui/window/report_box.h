#pragma once

// The report box as the run's Report: each line is one plain paragraph in the
// box's own font, and a line shows as soon as it is appended.

#include "calc/report.h"

class QTextEdit;

namespace tavrolen {

class ReportBox final : public Report {
  public:
    explicit ReportBox(QTextEdit& box) : box_(box) {}

    void Clear() override;
    void Append(ReportLine line) override;

  private:
    QTextEdit& box_;
    // An empty document holds either no line or one empty line; only the
    // count tells them apart.
    int lines_ = 0;
};

}  // namespace tavrolen
