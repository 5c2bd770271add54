#pragma once

// Qt's own texts (context menus of edits and of the report, standard
// buttons, the message box) in Russian, from the system's Qt translations
// (Debian's qt6-translations-l10n). Without them Qt's texts stay English and
// the program still runs.

class QCoreApplication;

namespace tavrolen {

// Loads the Russian translation of Qt into `app`; false when it is missing.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace tavrolen
