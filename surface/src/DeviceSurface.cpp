/*
 * Keeps a second copy of the board at a chosen picture size. It falls back to 40 when the size is
 * unusable, and refuses pictures that do not match.
 */
#include "morlune/DeviceSurface.h"

namespace morlune {
namespace {

constexpr PixelRect WholeBoard{0, 0, BoardWidth, BoardHeight};

}  // namespace

// pictureSize_ is declared before pixels_, so it is already set when DeviceRect sizes the buffer
// here.
DeviceSurface::DeviceSurface(int pictureSize)
    : pictureSize_(IsDevicePictureSize(pictureSize) ? pictureSize : CellImageSize),
      pixels_(DeviceRect(WholeBoard).width, DeviceRect(WholeBoard).height) {}

PixelRect DeviceSurface::DrawPicture(const ScaledCellPicture* picture, CellIndex cell, bool keyed) {
  if (picture == nullptr || picture->size != pictureSize_ || !IsOnBoard(cell)) return {};
  const PixelRect square = DeviceRect(CellSquare(cell));
  return pixels_.DrawSquare(picture->pixels, pictureSize_, {square.x, square.y}, keyed);
}

}  // namespace morlune
