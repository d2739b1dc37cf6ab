// The board view every front end shares: DrawCell and ColorAt over the board's back buffer
// and the decoded pictures, the board kept again at a display's resolution, and the keyboard
// cursor's ring over them. A front end adds only what its platform needs: presenting the
// rectangle that changed, and ShowInfo. Presses and keys do not pass through the view: a front
// end hands them to BoardInput (ui/common).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "morlune/BoardSurface.h"
#include "morlune/BoardView.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/CursorRing.h"
#include "morlune/DeviceScaling.h"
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
  // Also keeps the board at a display's resolution, drawn from the larger pictures of one of
  // `scaledSizes`; until SetDeviceScale picks one, the board is shown as it is. A set is
  // decoded (LoadScaledPictures) only when a display first needs it, so a program on a screen
  // at 100% spends neither time nor memory on them.
  SurfaceView(CellPictureSet pictures, std::span<const int> scaledSizes);
  // The same with the larger sets decoded already.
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

  // The keyboard cursor's ring around `cell`, or none for NoCell. It lies over the board and
  // is never drawn into it: Surface(), Shown() and ColorAt do not see it. Reports the areas it
  // leaves and enters as changed.
  void ShowCursorAt(CellIndex cell);
  CellIndex CursorCell() const { return cursorCell_; }

  // What the screen shows where the ring lies, to put over Shown(); empty without a ring.
  ShownPatch CursorPatch() const;

 protected:
  // Called after every draw that changed pixels, with the rectangle they lie in, in board
  // pixels, so that the owner presents just that part.
  virtual void SurfaceChanged(const PixelRect& changed) = 0;

  // Decodes the larger pictures of one of the sizes offered; asked once for each size, when a
  // display first needs it. A set of another size counts as empty.
  virtual ScaledPictureSet LoadScaledPictures(int size) { return ScaledPictureSet(size); }

 private:
  struct Draw {
    CellImage image;
    bool keyed;
  };

  void Remember(CellImage image, CellIndex cell, bool keyed);
  std::size_t LoadedSet(int size);  // decodes the set first if it is not yet
  void Redraw(std::size_t set);

  CellPictureSet pictures_;
  BoardSurface surface_;
  std::vector<int> scaledSizes_;
  std::vector<ScaledPictureSet> loadedSets_;  // the sets decoded so far, kept for a move back
  std::optional<DeviceSurface> device_;
  std::size_t deviceSet_ = 0;  // the one of loadedSets_ the device surface is drawn from
  // What each cell has had drawn on it since an unkeyed draw last covered it entirely; enough
  // to draw it again at another size. A keyed draw of a picture makes an earlier keyed draw of
  // the same picture redundant, so at most one draw per picture is kept.
  PerCell<std::vector<Draw>> drawn_;
  CellIndex cursorCell_ = NoCell;
};

}  // namespace morlune
