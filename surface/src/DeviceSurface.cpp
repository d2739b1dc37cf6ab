#include "morlune/DeviceSurface.h"

#include <cstddef>
#include <utility>

#include "morlune/BoardGeometry.h"
#include "morlune/CursorRing.h"

namespace morlune {
namespace {

std::size_t Slot(CellImage image) {
  return static_cast<std::size_t>(image);
}

constexpr std::size_t Offset(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

}  // namespace

bool ScaledPictureSet::Set(CellImage image, ScaledCellPicture picture) {
  const auto expected = static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_);
  if (picture.size != size_ || picture.pixels.size() != expected) return false;
  pictures_[Slot(image)] = std::move(picture);
  return true;
}

const ScaledCellPicture* ScaledPictureSet::Find(CellImage image) const {
  const auto& picture = pictures_[Slot(image)];
  return picture ? &*picture : nullptr;
}

DeviceSurface::DeviceSurface(int pictureSize)
    : pictureSize_(IsDevicePictureSize(pictureSize) ? pictureSize : CellImageSize),
      pixels_(Offset(0, Height(), Width()), ToSurfacePixel(BackgroundGray)) {}

PixelRect DeviceSurface::DeviceRect(const PixelRect& board) const {
  return ToDeviceRect(board, pictureSize_);
}

PixelRect DeviceSurface::DrawPicture(const ScaledCellPicture* picture, CellIndex cell, bool keyed) {
  if (picture == nullptr || picture->size != pictureSize_ || !IsOnBoard(cell)) return {};
  const PixelPoint origin = CellOrigin(cell);
  const int left = ToDevice(origin.x);
  const int top = ToDevice(origin.y);
  const int width = Width();
  for (int y = 0; y < pictureSize_; ++y) {
    for (int x = 0; x < pictureSize_; ++x) {
      const SurfacePixel pixel = picture->pixels[Offset(x, y, pictureSize_)];
      if (keyed && ToBoardColor(pixel) == BackgroundGray) continue;
      pixels_[Offset(left + x, top + y, width)] = pixel | 0xFF000000u;
    }
  }
  return {left, top, pictureSize_, pictureSize_};
}

Color DeviceSurface::ColorAt(int x, int y) const {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return UnreadableColor;
  return ToBoardColor(pixels_[Offset(x, y, Width())]);
}

}  // namespace morlune
