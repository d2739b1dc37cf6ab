// The board drawn a second time at a display's own resolution, from pictures drawn larger for
// it. The game never reads it: its rules and ColorAt stay on the 544 by 440 board. It only
// holds what is shown, so that a scaled display shows smooth discs instead of enlarged pixels.
#pragma once

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/DeviceScaling.h"
#include "morlune/PixelBuffer.h"

namespace morlune {

class DeviceSurface {
 public:
  // The board at `pictureSize` device pixels for every 40 board pixels, filled with
  // BackgroundGray. The size must pass IsDevicePictureSize; another draws at the board's own.
  explicit DeviceSurface(int pictureSize);

  int PictureSize() const { return pictureSize_; }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  int BytesPerLine() const { return pixels_.BytesPerLine(); }
  const SurfacePixel* Pixels() const { return pixels_.Pixels(); }

  // The device pixels that show the given board pixels: every device pixel any part of which
  // lies over one of them.
  PixelRect DeviceRect(const PixelRect& board) const { return ToDeviceRect(board, pictureSize_); }

  // Draws the picture at the cell's place with the board's key rule: keyed drawing skips
  // exactly BackgroundGray. A picture of another size than the surface's draws nothing.
  // Returns the device rectangle that may have changed.
  PixelRect DrawPicture(const ScaledCellPicture* picture, CellIndex cell, bool keyed);

  // 0x00BBGGRR of device pixel (x, y); UnreadableColor outside the surface.
  Color ColorAt(int x, int y) const { return pixels_.ColorAt(x, y); }

 private:
  int pictureSize_;
  PixelBuffer pixels_;
};

}  // namespace morlune
