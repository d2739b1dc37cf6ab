#include "morlune/PixelBuffer.h"

namespace morlune {
namespace {

// BackgroundGray is a color, not a pixel value: whatever the unused top byte holds, 128,128,128 is
// skipped and 129,128,128 is not.
constexpr bool IsBackgroundGray(SurfacePixel pixel) {
  return ToBoardColor(pixel) == BackgroundGray;
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : width_(width), height_(height), pixels_(Offset(0, height), ToSurfacePixel(BackgroundGray)) {}

PixelRect PixelBuffer::DrawSquare(std::span<const SurfacePixel> picture, int size, PixelPoint at,
                                  bool keyed) {
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const SurfacePixel pixel =
          picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                  static_cast<std::size_t>(x)];
      if (keyed && IsBackgroundGray(pixel)) continue;
      pixels_[Offset(at.x + x, at.y + y)] = pixel | 0xFF000000u;
    }
  }
  return {at.x, at.y, size, size};
}

Color PixelBuffer::ColorAt(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return UnreadableColor;
  return ToBoardColor(pixels_[Offset(x, y)]);
}

}  // namespace morlune
