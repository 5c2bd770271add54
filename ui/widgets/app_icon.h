#pragma once

// The program's icon: a small block wall, in the sizes 16 to 256 pixels.

#include <QIcon>

namespace tavrolen {

QIcon AppIcon();

}  // namespace tavrolen
