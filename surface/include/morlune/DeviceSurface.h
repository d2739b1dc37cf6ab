// The board drawn a second time at a display's own resolution, from pictures drawn larger for
// it. The game never reads it: its rules and ColorAt stay on the 544 by 440 board. It only
// holds what is shown, so that a scaled display shows smooth discs instead of enlarged pixels.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "morlune/BoardSurface.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// Pictures at a size in device pixels keep the board's grid whole: a multiple of 5 makes the
// pitches of 48 and 40 and the odd rows' shift of 24 whole device pixels.
constexpr bool IsDevicePictureSize(int size) {
  return size >= CellImageSize && size % 5 == 0;
}

// One cell picture `size` device pixels square, row by row from the top-left.
struct ScaledCellPicture {
  int size = 0;
  std::vector<SurfacePixel> pixels;
};

// The four pictures drawn at one size. A picture of another size is refused, and a missing one
// simply draws nothing, as on the board.
class ScaledPictureSet {
 public:
  explicit ScaledPictureSet(int size) : size_(size) {}

  int Size() const { return size_; }
  bool Set(CellImage image, ScaledCellPicture picture);
  const ScaledCellPicture* Find(CellImage image) const;

 private:
  int size_;
  std::array<std::optional<ScaledCellPicture>, 4> pictures_;
};

class DeviceSurface {
 public:
  // The board at `pictureSize` device pixels for every 40 board pixels, filled with
  // BackgroundGray. The size must pass IsDevicePictureSize.
  explicit DeviceSurface(int pictureSize);

  int PictureSize() const { return pictureSize_; }
  int Width() const { return ToDevice(BoardWidth); }
  int Height() const { return ToDevice(BoardHeight); }
  int BytesPerLine() const { return Width() * static_cast<int>(sizeof(SurfacePixel)); }
  const SurfacePixel* Pixels() const { return pixels_.data(); }

  // The device pixels that show the given board pixels: every device pixel any part of which
  // lies over one of them.
  PixelRect DeviceRect(const PixelRect& board) const;

  // Draws the picture at the cell's place with the board's key rule: keyed drawing skips
  // exactly BackgroundGray. A picture of another size than the surface's draws nothing.
  // Returns the device rectangle that may have changed.
  PixelRect DrawPicture(const ScaledCellPicture* picture, CellIndex cell, bool keyed);

  // 0x00BBGGRR of device pixel (x, y); UnreadableColor outside the surface.
  Color ColorAt(int x, int y) const;

 private:
  int ToDevice(int boardPixels) const { return boardPixels * pictureSize_ / CellImageSize; }

  int pictureSize_;
  std::vector<SurfacePixel> pixels_;
};

}  // namespace morlune
