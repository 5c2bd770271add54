#include "ui/widgets/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/widgets/app_icon_pixels.h"

namespace tavrolen {

QIcon AppIcon() {
    // The pixmaps share the built-in pixels: already in the pixmaps' own
    // format, they need neither an image reader nor a copy.
    QIcon icon;
    for (int i = 0; i < kAppIconPixelsCount; ++i) {
        const IconPixels& image = kAppIconPixels[i];
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels),
                                                 image.size, image.size, image.size * 4,
                                                 QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

}  // namespace tavrolen
