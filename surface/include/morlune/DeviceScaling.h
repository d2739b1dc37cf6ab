// How the board's pixels and a display's device pixels meet when the display is scaled: which
// device pixels show a rectangle of board pixels, which board pixel a device pixel shows, and
// which picture sizes keep the board's grid in whole device pixels. Surfaces, the cursor's ring
// and every front end convert through these alone.
#pragma once

#include <numeric>

#include "morlune/BoardGeometry.h"

namespace morlune {

// Every cell's square starts and ends on a multiple of this many board pixels (8), and so does
// the board: the greatest step the pitches, the odd rows' shift and the pictures' size share.
inline constexpr int CellGridStep =
    std::gcd(std::gcd(ColumnPitch, RowPitch), std::gcd(OddRowShift, CellImageSize));
static_assert(BoardWidth % CellGridStep == 0 && BoardHeight % CellGridStep == 0);

// Pictures drawn at a multiple of this many device pixels (5) show one grid step, and with it
// every cell's square and the whole board, in whole device pixels.
inline constexpr int DevicePictureSizeStep = CellImageSize / std::gcd(CellImageSize, CellGridStep);

// Whether pictures `size` device pixels square can show the board: no smaller than the board's
// own, and keeping its grid whole.
constexpr bool IsDevicePictureSize(int size) {
  return size >= CellImageSize && size % DevicePictureSizeStep == 0;
}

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

}  // namespace morlune
