#pragma once

// The fonts of the window. The form asks for "Tahoma" by pixel size; Debian's
// fonts-wine package ships a compatible Tahoma outside fontconfig's folders,
// so it is registered with Qt when it is there and draws Cyrillic. Without it
// the fonts fall back to the system's sans font.

#include <QFont>

namespace tavrolen {

// Registers the Tahoma files once per process; true when "Tahoma" with
// Cyrillic letters is available afterwards.
bool RegisterTahoma();

QFont FormFont();    // Tahoma, 11 pixels: every control
QFont ReportFont();  // Tahoma, 16 pixels: the report box

}  // namespace tavrolen
