#pragma once

// The icon's images as pixels, made from resources/icons/*.png at build time
// (make_icon_pixels): each a square of `size` x `size` pixels, row by row,
// each pixel 0xAARRGGBB with straight alpha (QImage's Format_ARGB32), as the
// window system takes them.

#include <cstdint>

namespace tavrolen {

struct IconPixels {
    int size;
    const std::uint32_t* pixels;
};

extern const IconPixels kAppIconPixels[];
extern const int kAppIconPixelsCount;

}  // namespace tavrolen
