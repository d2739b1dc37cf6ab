/*
 * Turns surface words into the browser's RGBA bytes: both overloads hand one loop a pixel pointer
 * and a line length in pixels, and the loop walks the rectangle row by row.
 */
#include "RgbaPixels.h"

#include <cstddef>
#include <vector>

namespace morlune {

namespace {

void CopyLinesAsRgba(const SurfacePixel* pixels, int pixelsPerLine, const PixelRect& rect,
                     std::uint8_t* out) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const SurfacePixel* line = pixels + static_cast<std::ptrdiff_t>(y) * pixelsPerLine;
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      // The word's top byte is dropped and alpha written as 0xFF, so every pixel is opaque.
      const SurfacePixel pixel = line[x];
      *out++ = static_cast<std::uint8_t>(pixel >> 16);
      *out++ = static_cast<std::uint8_t>(pixel >> 8);
      *out++ = static_cast<std::uint8_t>(pixel);
      *out++ = 0xFF;
    }
  }
}

}  // namespace

void CopyRectAsRgba(const BoardSurface& surface, const PixelRect& rect, std::uint8_t* out) {
  CopyLinesAsRgba(surface.Pixels(), BoardWidth, rect, out);
}

void CopyRectAsRgba(const ShownBoard& shown, const PixelRect& rect, std::uint8_t* out) {
  // The view's line length is in bytes, so it is divided by the word size: 160 bytes make 40
  // pixels.
  CopyLinesAsRgba(shown.pixels, shown.bytesPerLine / static_cast<int>(sizeof(SurfacePixel)), rect,
                  out);
}

}  // namespace morlune
