#pragma once

// The program's icon: a small block wall, in the sizes 16 to 256 pixels. Its
// pixels are decoded from resources/icons/tavrolen-<size>.png when the
// program is built (app_icon_pixels.h), so that setting the icon at start
// reads no file and probes none of Qt's image format plugins.

#include <QIcon>

namespace tavrolen {

QIcon AppIcon();

}  // namespace tavrolen
