// A rectangle of pixels held row by row from the top-left, drawn into a square picture at a
// time and read back a colour at a time: the one way pictures reach either of the board's
// surfaces, keyed or not.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

class PixelBuffer {
 public:
  // `width` by `height` pixels, all BackgroundGray.
  PixelBuffer(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(SurfacePixel)); }
  const SurfacePixel* Pixels() const { return pixels_.data(); }

  // Copies a picture `size` pixels square, row by row from the top-left, with its top-left at
  // `at`, every pixel made opaque. Keyed drawing skips exactly BackgroundGray. Returns the
  // rectangle drawn. The square must lie within the buffer.
  PixelRect DrawSquare(std::span<const SurfacePixel> picture, int size, PixelPoint at, bool keyed);

  // 0x00BBGGRR of pixel (x, y); UnreadableColor outside the buffer.
  Color ColorAt(int x, int y) const;

 private:
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<SurfacePixel> pixels_;
};

}  // namespace morlune
