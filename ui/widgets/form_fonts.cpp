/*
 * Builds the window's fonts through one helper, Font(), which picks the family by the cached
 * answer of RegisterTahoma().
 */
#include "ui/widgets/form_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace tavrolen {

namespace {

constexpr const char* kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// A missing file is skipped and a failed load is not examined; the family list decides, so a
// Tahoma installed system-wide counts as well.
bool RegisterTahomaFiles() {
    for (const char* path : kTahomaFiles) {
        if (QFile::exists(QString::fromLatin1(path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
    }
    const QString tahoma = QStringLiteral("Tahoma");
    return QFontDatabase::families().contains(tahoma) &&
           QFontDatabase::writingSystems(tahoma).contains(QFontDatabase::Cyrillic);
}

QFont Font(int pixelSize) {
    QFont font;
    font.setFamilies({RegisterTahoma() ? QStringLiteral("Tahoma") : QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

bool RegisterTahoma() {
    // The first call fixes the answer, and it needs an existing QGuiApplication for the font
    // database.
    static const bool available = RegisterTahomaFiles();
    return available;
}

QFont FormFont() {
    return Font(11);
}

QFont ReportFont() {
    return Font(16);
}

}  // namespace tavrolen
