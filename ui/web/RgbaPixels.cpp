#include "RgbaPixels.h"

#include <cstddef>

namespace morlune {

CellPicture PictureFromRgba(std::span<const std::uint8_t, PictureRgbaBytes> rgba) {
  CellPicture picture;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint8_t* pixel = &rgba[i * RgbaBytesPerPixel];
    picture.pixels[i] = 0xFF000000u | static_cast<SurfacePixel>(pixel[0]) << 16 |
                        static_cast<SurfacePixel>(pixel[1]) << 8 | pixel[2];
  }
  return picture;
}

void CopyRectAsRgba(const BoardSurface& surface, const PixelRect& rect, std::uint8_t* out) {
  const SurfacePixel* pixels = surface.Pixels();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const SurfacePixel* line = pixels + static_cast<std::ptrdiff_t>(y) * BoardWidth;
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const SurfacePixel pixel = line[x];
      *out++ = static_cast<std::uint8_t>(pixel >> 16);
      *out++ = static_cast<std::uint8_t>(pixel >> 8);
      *out++ = static_cast<std::uint8_t>(pixel);
      *out++ = 0xFF;
    }
  }
}

}  // namespace morlune
