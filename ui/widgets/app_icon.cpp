#include "ui/widgets/app_icon.h"

// The resource's initialiser has a global name, so it is called from here.
static void InitIconResources() {
    Q_INIT_RESOURCE(tavrolen);
}

namespace tavrolen {

QIcon AppIcon() {
    InitIconResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tavrolen-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tavrolen
