#pragma once

// Tells a screen-reader user that a calculation has filled the report,
// without moving the keyboard focus: an empty, zero-sized object with the
// accessibility role of a notification, shown again with a new name after
// each run, which screen readers announce when a notification appears.

#include <QWidget>

namespace tavrolen {

class ResultNotice : public QWidget {
    Q_OBJECT

  public:
    explicit ResultNotice(QWidget* parent = nullptr);

    // Names the notice `text` and shows it afresh.
    void Announce(const QString& text);
    // Takes the notice away, so that no notice of an earlier report is left
    // to be found.
    void Withdraw();
};

}  // namespace tavrolen
