// The keyboard cursor as the player sees it: a ring just outside a cell's disc, dark next to
// the white disc and light towards the grey, so it reads on both and for colour-blind players
// too, since the two bands differ in lightness rather than hue. It is shown over the board and
// never drawn into it.
#pragma once

#include <vector>

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// Half a disc: each picture's disc fills its square.
inline constexpr double CellDiscRadius = CellImageSize / 2.0;

// The ring stays within this many board pixels of the cell's square: halfway across the gap
// to the next disc in the row, far enough to clear the disc and short of every neighbour.
inline constexpr int CursorMargin = (ColumnPitch - CellImageSize) / 2;
// Radii in board pixels from the cell's centre: the dark band starts half a pixel clear of the
// disc and is two pixels wide; the light one takes the rest, out to the margin's edge, so the
// ring lies within CursorArea.
inline constexpr double CursorInnerRadius = CellDiscRadius + 0.5;
inline constexpr double CursorBandRadius = CursorInnerRadius + 2.0;
inline constexpr double CursorOuterRadius = CellDiscRadius + CursorMargin;
inline constexpr Color CursorInkColor = 0x00000000;   // black
inline constexpr Color CursorHaloColor = 0x0000D2FF;  // a warm yellow, 0x00BBGGRR

// The ring touches no neighbouring disc: not the next in the row, nor the nearer ones in the
// rows above and below, half a pitch to the side.
static_assert(CursorOuterRadius + CellDiscRadius < ColumnPitch);
static_assert((CursorOuterRadius + CellDiscRadius) * (CursorOuterRadius + CellDiscRadius) <
              OddRowShift * OddRowShift + RowPitch * RowPitch);

// The board pixels the ring may change around a cell: its square grown by CursorMargin, cut to
// the board. Empty for a number that names no cell.
PixelRect CursorArea(CellIndex cell);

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
