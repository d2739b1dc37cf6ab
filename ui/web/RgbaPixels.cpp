#include "RgbaPixels.h"

#include <cstddef>
#include <vector>

namespace morlune {

namespace {

SurfacePixel FromRgba(const std::uint8_t* pixel) {
  return 0xFF000000u | static_cast<SurfacePixel>(pixel[0]) << 16 |
         static_cast<SurfacePixel>(pixel[1]) << 8 | pixel[2];
}

void CopyLinesAsRgba(const SurfacePixel* pixels, int pixelsPerLine, const PixelRect& rect,
                     std::uint8_t* out) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const SurfacePixel* line = pixels + static_cast<std::ptrdiff_t>(y) * pixelsPerLine;
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const SurfacePixel pixel = line[x];
      *out++ = static_cast<std::uint8_t>(pixel >> 16);
      *out++ = static_cast<std::uint8_t>(pixel >> 8);
      *out++ = static_cast<std::uint8_t>(pixel);
      *out++ = 0xFF;
    }
  }
}

}  // namespace

CellPicture PictureFromRgba(std::span<const std::uint8_t, PictureRgbaBytes> rgba) {
  CellPicture picture;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = FromRgba(&rgba[i * RgbaBytesPerPixel]);
  return picture;
}

ScaledCellPicture ScaledPictureFromRgba(int size, std::span<const std::uint8_t> rgba) {
  if (size <= 0 || rgba.size() != static_cast<std::size_t>(size) * size * RgbaBytesPerPixel)
    return {};
  ScaledCellPicture picture{size, std::vector<SurfacePixel>(rgba.size() / RgbaBytesPerPixel)};
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = FromRgba(&rgba[i * RgbaBytesPerPixel]);
  return picture;
}

void CopyRectAsRgba(const BoardSurface& surface, const PixelRect& rect, std::uint8_t* out) {
  CopyLinesAsRgba(surface.Pixels(), BoardWidth, rect, out);
}

void CopyRectAsRgba(const ShownBoard& shown, const PixelRect& rect, std::uint8_t* out) {
  CopyLinesAsRgba(shown.pixels, shown.bytesPerLine / static_cast<int>(sizeof(SurfacePixel)), rect,
                  out);
}

}  // namespace morlune
