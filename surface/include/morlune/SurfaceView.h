// The board view every front end shares: DrawCell and ColorAt over the board's back buffer
// and the decoded pictures. A front end adds only what its platform needs: presenting the
// rectangle that changed, ShowInfo, and forwarding presses to the controller.
#pragma once

#include "morlune/BoardSurface.h"
#include "morlune/BoardView.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

class SurfaceView : public BoardView {
 public:
  explicit SurfaceView(CellPictureSet pictures);

  void DrawCell(CellImage image, CellIndex cell, bool keyed) override;
  Color ColorAt(int x, int y) final;

  const BoardSurface& Surface() const { return surface_; }

 protected:
  // Called after every draw that changed pixels, with the rectangle they lie in, so that the
  // owner presents just that part.
  virtual void SurfaceChanged(const PixelRect& changed) = 0;

 private:
  CellPictureSet pictures_;
  BoardSurface surface_;
};

}  // namespace morlune
