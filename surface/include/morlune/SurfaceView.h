// The board view every front end shares: DrawCell and ColorAt over the board's back buffer
// and the decoded pictures. A front end adds only what its platform needs: presenting the
// rectangle that changed, ShowInfo, and forwarding presses to the controller.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "morlune/BoardSurface.h"
#include "morlune/BoardView.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/DeviceSurface.h"

namespace morlune {

// The pixels a front end puts on the screen: the board itself, or the board drawn at a
// display's resolution. `pictureSize` device pixels show 40 board pixels.
struct ShownBoard {
  const SurfacePixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
  int pictureSize = 0;
};

// The picture size for a display showing `scale` device pixels per board pixel, among the
// sizes drawn: the board's own 40 up to scale 1, else the size made for exactly that scale,
// else the next larger, else the largest.
int ChooseDevicePictureSize(double scale, std::span<const int> sizes);

class SurfaceView : public BoardView {
 public:
  explicit SurfaceView(CellPictureSet pictures);
  // Also keeps the board at a display's resolution, drawn from one of the larger sets; until
  // SetDeviceScale picks one, the board is shown as it is.
  SurfaceView(CellPictureSet pictures, std::vector<ScaledPictureSet> scaledSets);

  void DrawCell(CellImage image, CellIndex cell, bool keyed) override;
  Color ColorAt(int x, int y) final;

  const BoardSurface& Surface() const { return surface_; }

  // Takes the pictures for a display of this scale (see ChooseDevicePictureSize) and redraws
  // every cell with them, as it was drawn on the board, reporting the whole board changed when
  // the choice is another than before. Returns the picture size chosen.
  int SetDeviceScale(double scale);

  // What to show now; the board's own buffer while the 40-pixel pictures serve.
  ShownBoard Shown() const;

 protected:
  // Called after every draw that changed pixels, with the rectangle they lie in, in board
  // pixels, so that the owner presents just that part.
  virtual void SurfaceChanged(const PixelRect& changed) = 0;

 private:
  struct Draw {
    CellImage image;
    bool keyed;
  };

  void Remember(CellImage image, CellIndex cell, bool keyed);
  void Redraw(std::size_t set);

  CellPictureSet pictures_;
  BoardSurface surface_;
  std::vector<ScaledPictureSet> scaledSets_;
  std::optional<DeviceSurface> device_;
  std::size_t deviceSet_ = 0;  // the one of scaledSets_ the device surface is drawn from
  // What each cell has had drawn on it since an unkeyed draw last covered it entirely, less
  // the keyed draws a later picture covers wholly; enough to draw it again at another size.
  PerCell<std::vector<Draw>> drawn_;
  // covers_[later][earlier]: a keyed draw of `later` leaves nothing of `earlier`, in every set.
  std::array<std::array<bool, 4>, 4> covers_{};
};

}  // namespace morlune
