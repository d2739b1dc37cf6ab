#include "morlune/SurfaceView.h"

#include <utility>

namespace morlune {

SurfaceView::SurfaceView(CellPictureSet pictures) : pictures_(std::move(pictures)) {}

void SurfaceView::DrawCell(CellImage image, CellIndex cell, bool keyed) {
  const PixelRect changed = surface_.DrawPicture(pictures_.Find(image), cell, keyed);
  if (changed.width > 0 && changed.height > 0) SurfaceChanged(changed);
}

Color SurfaceView::ColorAt(int x, int y) {
  return surface_.ColorAt(x, y);
}

}  // namespace morlune
