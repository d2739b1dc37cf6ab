// The keyboard cursor as the player sees it: a ring just outside a cell's disc, dark next to
// the white disc and light towards the grey, so it reads on both and for colour-blind players
// too, since the two bands differ in lightness rather than hue. It is shown over the board and
// never drawn into it.
#pragma once

#include <vector>

#include "morlune/BoardSurface.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// The ring stays within this many board pixels of the cell's square: far enough to clear the
// disc, and short of every neighbouring disc.
inline constexpr int CursorMargin = 4;
// Radii in board pixels from the cell's centre: the dark band, then the light one.
inline constexpr double CursorInnerRadius = 20.5;
inline constexpr double CursorBandRadius = 22.5;
inline constexpr double CursorOuterRadius = 24.0;
inline constexpr Color CursorInkColor = 0x00000000;   // black
inline constexpr Color CursorHaloColor = 0x0000D2FF;  // a warm yellow, 0x00BBGGRR

// The board pixels the ring may change around a cell: its square grown by CursorMargin, cut to
// the board. Empty for a number that names no cell.
PixelRect CursorArea(CellIndex cell);

// The device pixels that show a rectangle of board pixels where `devicePixels` device pixels
// show `boardPixels` board pixels (both positive, their ratio whole or not): every device pixel
// any part of which lies over one of them.
PixelRect ToDeviceRect(const PixelRect& board, int devicePixels, int boardPixels);

// The same at `pictureSize` device pixels per 40 board pixels, the cell pictures' scale.
inline PixelRect ToDeviceRect(const PixelRect& board, int pictureSize) {
  return ToDeviceRect(board, pictureSize, CellImageSize);
}

// The board pixel a device pixel's top-left corner lies in at the same ratio: floored, never
// rounded, so a device pixel that straddles two board pixels goes to the first.
PixelPoint ToBoardPixel(PixelPoint device, int devicePixels, int boardPixels);

// Pixels the screen shows in place of the shown board's: where they go, row by row.
struct ShownPatch {
  PixelRect where;
  std::vector<SurfacePixel> pixels;
};

// The shown board's pixels under the ring around `cell`, with the ring painted over them,
// anti-aliased at the shown resolution. `shownPixels` is the shown board, `shownWidth` pixels
// a row, `pictureSize` of them to 40 board pixels.
ShownPatch PaintCursorRing(const SurfacePixel* shownPixels, int shownWidth, int pictureSize,
                           CellIndex cell);

}  // namespace morlune
