/*
 * Draws one cell's 40-pixel picture onto the board at its origin; no picture or off-board cell
 * draws nothing.
 */
#include "morlune/BoardSurface.h"

namespace morlune {

PixelRect BoardSurface::DrawPicture(const CellPicture* picture, CellIndex cell, bool keyed) {
  if (picture == nullptr || !IsOnBoard(cell)) return {};
  return pixels_.DrawSquare(picture->pixels, CellImageSize, CellOrigin(cell), keyed);
}

}  // namespace morlune
