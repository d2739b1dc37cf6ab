/*
 * Paints the keyboard cursor's ring over a copy of the shown pixels around a cell. Each device
 * pixel in the cell's cursor area is sampled on a 4 by 4 grid in board coordinates. The samples
 * falling in the dark and the light band are counted, and Blend mixes the pixel below with both
 * colours in those proportions.
 */
#include "morlune/CursorRing.h"

#include <algorithm>
#include <cstddef>

#include "morlune/BoardGeometry.h"
#include "morlune/DeviceScaling.h"

namespace morlune {
namespace {

// Samples across each device pixel, each way: enough for a smooth edge at every scale.
constexpr int SamplesPerSide = 4;

// Each colour channel is a weighted average over the 16 samples, rounded to nearest by adding half
// the total: 8 samples of a channel at 128, 4 of ink at 0 and 4 of halo at 255 give (1024 + 1020 +
// 8) / 16 = 128. The top byte is always 0xFF.
SurfacePixel Blend(SurfacePixel below, Color ink, int inkSamples, Color halo, int haloSamples) {
  constexpr int total = SamplesPerSide * SamplesPerSide;
  const SurfacePixel inkPixel = ToSurfacePixel(ink);
  const SurfacePixel haloPixel = ToSurfacePixel(halo);
  SurfacePixel blended = 0xFF000000u;
  for (const int shift : {0, 8, 16}) {
    const auto channel = [shift](SurfacePixel pixel) {
      return static_cast<int>((pixel >> shift) & 0xFFu);
    };
    const int belowSamples = total - inkSamples - haloSamples;
    const int value = (channel(below) * belowSamples + channel(inkPixel) * inkSamples +
                       channel(haloPixel) * haloSamples + total / 2) /
                      total;
    blended |= static_cast<SurfacePixel>(value) << shift;
  }
  return blended;
}

}  // namespace

// Clipped to the board, so the device rectangle made from it stays within the shown pixels that
// PaintCursorRing reads.
PixelRect CursorArea(CellIndex cell) {
  if (!IsOnBoard(cell)) return {};
  const PixelRect square = CellSquare(cell);
  const int left = std::max(square.x - CursorMargin, 0);
  const int top = std::max(square.y - CursorMargin, 0);
  const int right = std::min(square.x + square.width + CursorMargin, BoardWidth);
  const int bottom = std::min(square.y + square.height + CursorMargin, BoardHeight);
  return {left, top, right - left, bottom - top};
}

ShownPatch PaintCursorRing(const SurfacePixel* shownPixels, int shownWidth, int pictureSize,
                           CellIndex cell) {
  ShownPatch patch{ToDeviceRect(CursorArea(cell), pictureSize), {}};
  const PixelRect& where = patch.where;
  patch.pixels.reserve(static_cast<std::size_t>(where.width) * where.height);
  const PixelPoint centre = CellCentre(cell);
  const double centerX = centre.x;
  const double centerY = centre.y;
  const double boardPerDevice = static_cast<double>(CellImageSize) / pictureSize;
  const auto squared = [](double value) { return value * value; };
  for (int y = where.y; y < where.y + where.height; ++y) {
    for (int x = where.x; x < where.x + where.width; ++x) {
      int ink = 0;
      int halo = 0;
      for (int sy = 0; sy < SamplesPerSide; ++sy) {
        for (int sx = 0; sx < SamplesPerSide; ++sx) {
          // Sample centres in board pixels: at picture size 80, the first sample of device pixel
          // 10 lies at (10 + 0.125) × 0.5 = 5.0625.
          const double boardX = (x + (sx + 0.5) / SamplesPerSide) * boardPerDevice;
          const double boardY = (y + (sy + 0.5) / SamplesPerSide) * boardPerDevice;
          const double distance = squared(boardX - centerX) + squared(boardY - centerY);
          // Squared distances are compared with squared radii, so no square root is taken; samples
          // inside the disc or beyond the ring leave the pixel below untouched.
          if (distance < squared(CursorInnerRadius) || distance >= squared(CursorOuterRadius)) {
            continue;
          }
          (distance < squared(CursorBandRadius) ? ink : halo) += 1;
        }
      }
      // The patch's pixels are pushed in the same row-by-row order as `where`.
      const SurfacePixel below =
          shownPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shownWidth) +
                      static_cast<std::size_t>(x)];
      patch.pixels.push_back(Blend(below, CursorInkColor, ink, CursorHaloColor, halo));
    }
  }
  return patch;
}

}  // namespace morlune
