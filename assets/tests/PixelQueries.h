// Small readers over decoded pictures that the checks below share.
#pragma once

#include <cstdint>
#include <vector>

#include "CellPictures.h"
#include "Image.h"

namespace morlune::artwork::testing {

inline bool IsBackgroundGray(const Image& image, int x, int y) {
  const std::uint8_t* pixel = image.PixelAt(x, y);
  return pixel[0] == BackgroundGrayLevel && pixel[1] == BackgroundGrayLevel &&
         pixel[2] == BackgroundGrayLevel;
}

inline bool IsGray(const std::uint8_t* pixel) {
  return pixel[0] == pixel[1] && pixel[1] == pixel[2];
}

// Counts the separate stretches of dark pixels (darker than the key grey) met walking from
// `from` in steps of (dx, dy) for `steps` pixels.
inline int DarkRuns(const Image& image, int x, int y, int dx, int dy, int steps) {
  int runs = 0;
  bool inRun = false;
  for (int i = 0; i < steps; ++i, x += dx, y += dy) {
    const bool dark = image.PixelAt(x, y)[0] < BackgroundGrayLevel;
    if (dark && !inRun) ++runs;
    inRun = dark;
  }
  return runs;
}

// Where a square pixel lies against a circle: its nearest and farthest points from the centre.
struct PixelAgainstCircle {
  bool whollyOutside = false;
  bool whollyInside = false;
};

// The pixel at column x, row y against a circle centred at (center, center), in pixels.
inline PixelAgainstCircle ClassifyAgainst(int x, int y, double center, double radius) {
  auto nearest = [center](double low) {
    return center < low ? low - center : (center > low + 1 ? center - low - 1 : 0.0);
  };
  auto farthest = [center](double low) {
    return center - low > low + 1 - center ? center - low : low + 1 - center;
  };
  const double nx = nearest(x);
  const double ny = nearest(y);
  const double fx = farthest(x);
  const double fy = farthest(y);
  return {nx * nx + ny * ny >= radius * radius, fx * fx + fy * fy < radius * radius};
}

// Against the disc of a picture or icon the disc fills, drawn at pixelsPerUnit.
inline PixelAgainstCircle Classify(int x, int y, double pixelsPerUnit) {
  return ClassifyAgainst(x, y, 20.0 * pixelsPerUnit, 20.0 * pixelsPerUnit);
}

}  // namespace morlune::artwork::testing
