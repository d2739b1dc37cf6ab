// Small pictures for tests that draw: solid fills, and gradients whose every pixel differs
// from its neighbors so that anything shifted by one pixel shows.
#pragma once

#include <cstddef>

#include "morlune/CellPicture.h"

namespace morlune::testing {

constexpr SurfacePixel Rgb(int red, int green, int blue) {
  return 0xFF000000u | static_cast<SurfacePixel>(red << 16 | green << 8 | blue);
}

// Where pixel (x, y) of a cell picture is held.
constexpr std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(y * CellImageSize + x);
}

inline CellPicture Filled(SurfacePixel pixel) {
  CellPicture picture;
  picture.pixels.fill(pixel);
  return picture;
}

inline CellPicture Gradient(int tint) {
  CellPicture picture;
  for (int y = 0; y < CellImageSize; ++y) {
    for (int x = 0; x < CellImageSize; ++x)
      picture.pixels[PixelIndex(x, y)] = Rgb(x * 6, y * 6, tint);
  }
  return picture;
}

}  // namespace morlune::testing
