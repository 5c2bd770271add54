#include "ui/widgets/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/widgets/app_icon_pixels.h"

namespace tavrolen {

QIcon AppIcon() {
    // The pixmaps keep the built-in pixels as they are: the window system
    // takes straight alpha, so Qt sets the window's icon (which it does twice
    // as the window is made) without converting a pixel.
    QIcon icon;
    for (int i = 0; i < kAppIconPixelsCount; ++i) {
        const IconPixels& image = kAppIconPixels[i];
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                                      image.size, image.size * 4, QImage::Format_ARGB32),
                               Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace tavrolen
