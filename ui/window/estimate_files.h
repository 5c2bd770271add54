#pragma once

// Where the Qt window keeps the remembered input, and how it asks the user
// for an estimate file.

#include <functional>

#include <QString>

class QWidget;

namespace tavrolen {

// $XDG_CONFIG_HOME/tavrolen/last.json, by default ~/.config/tavrolen/last.json.
QString RememberedFilePath();

enum class FileQuestion { Open, Save };

// Asks for the file to open or to save to; an empty text when the user
// cancels. `folder` is where the dialog starts.
using FileAsker =
    std::function<QString(QWidget* parent, FileQuestion question, const QString& folder)>;

// Qt's own file dialog, in Russian, listing estimate files first; a name
// saved without a suffix gets ".tavrolen.json".
QString AskWithFileDialog(QWidget* parent, FileQuestion question, const QString& folder);

}  // namespace tavrolen
