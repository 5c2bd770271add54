#pragma once

// How an error that ends an event handler reaches the user: a message box
// with an error icon, an OK button and the program's name as caption. Handlers
// run behind RunGuarded, so no exception ever crosses Qt's event loop.

#include <functional>

#include <QString>

class QWidget;

namespace tavrolen {

// Shows `text` in the modal message box and returns when the user closes it.
void ShowErrorBox(QWidget* parent, const QString& text);

// Receives the text of every error (already passed through
// form::ErrorBoxText).
using ErrorDisplay = std::function<void(QWidget* parent, const QString& text)>;

// Runs `handler`; any exception it throws is shown through `display` (a
// std::exception with its message, anything else with an empty message).
// The program's start runs behind it; the window's handlers run behind the
// form controller's own guard.
void RunGuarded(const std::function<void()>& handler, const ErrorDisplay& display, QWidget* parent);

}  // namespace tavrolen
