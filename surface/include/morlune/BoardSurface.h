// The board's back buffer and its pixel rules: pictures are drawn into it keyed or unkeyed,
// colors are read back from it, and a front end presents it as it is.
#pragma once

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/PixelBuffer.h"

namespace morlune {

class BoardSurface {
 public:
  // BoardWidth by BoardHeight, filled with BackgroundGray.
  BoardSurface() = default;

  // Draws the picture at the cell's origin and returns the rectangle that may have changed
  // (empty when nothing was drawn). Keyed drawing skips exactly BackgroundGray.
  PixelRect DrawPicture(const CellPicture* picture, CellIndex cell, bool keyed);

  // 0x00BBGGRR of pixel (x, y); UnreadableColor outside the surface.
  Color ColorAt(int x, int y) const { return pixels_.ColorAt(x, y); }

  const SurfacePixel* Pixels() const { return pixels_.Pixels(); }
  static constexpr int BytesPerLine() {
    return BoardWidth * static_cast<int>(sizeof(SurfacePixel));
  }

 private:
  PixelBuffer pixels_{BoardWidth, BoardHeight};
};

}  // namespace morlune
