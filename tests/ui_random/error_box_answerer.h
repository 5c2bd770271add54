#pragma once

// Answers the window's real, modal error box from a timer, as a user would:
// with Enter, with Escape or with a click on OK.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tavrolen::random_test {

class ErrorBoxAnswerer : public QObject {
  public:
    enum class Answer { Enter, Escape, ClickOk };

    // Starts looking for the box that should show `expected`.
    ErrorBoxAnswerer(QString expected, Answer answer);

    // Empty when a modal box showed `expected` as a critical error and closed
    // when answered; otherwise what went wrong.
    QString problem() const;

  private:
    void Poll();

    QString expected_;
    Answer answer_;
    bool answered_ = false;
    QString problem_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace tavrolen::random_test
