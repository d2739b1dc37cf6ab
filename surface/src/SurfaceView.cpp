#include "morlune/SurfaceView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "morlune/BoardGeometry.h"

namespace morlune {
namespace {

constexpr std::array AllImages{EmptyCellImage, CatImage, CrossImage, FenceImage};

std::size_t Slot(CellImage image) {
  return static_cast<std::size_t>(image);
}

bool IsKey(SurfacePixel pixel) {
  return ToBoardColor(pixel) == BackgroundGray;
}

// Whether a keyed draw of `later` replaces every pixel a draw of `earlier` left.
bool Covers(const ScaledCellPicture* later, const ScaledCellPicture* earlier) {
  if (earlier == nullptr) return true;
  if (later == nullptr) return false;
  for (std::size_t i = 0; i < earlier->pixels.size(); ++i) {
    if (!IsKey(earlier->pixels[i]) && IsKey(later->pixels[i])) return false;
  }
  return true;
}

}  // namespace

int ChooseDevicePictureSize(double scale, std::span<const int> sizes) {
  if (!(scale > 1.0) || sizes.empty()) return CellImageSize;
  // A size is made for a scale when it is 40 times it; a hair of tolerance lets a scale such
  // as 1.25 computed from a DPI count as exact.
  const double wanted = scale * CellImageSize - 1e-6;
  int best = 0;
  for (const int size : sizes) {
    if (size >= wanted && (best == 0 || size < best)) best = size;
  }
  return best != 0 ? best : *std::max_element(sizes.begin(), sizes.end());
}

SurfaceView::SurfaceView(CellPictureSet pictures) : SurfaceView(std::move(pictures), {}) {}

SurfaceView::SurfaceView(CellPictureSet pictures, std::vector<ScaledPictureSet> scaledSets)
    : pictures_(std::move(pictures)), scaledSets_(std::move(scaledSets)) {
  std::erase_if(scaledSets_,
                [](const ScaledPictureSet& set) { return !IsDevicePictureSize(set.Size()); });
  const ScaledPictureSet board = AsScaledSet(pictures_);
  for (const CellImage later : AllImages) {
    for (const CellImage earlier : AllImages) {
      bool covers = Covers(board.Find(later), board.Find(earlier));
      for (const ScaledPictureSet& set : scaledSets_)
        covers = covers && Covers(set.Find(later), set.Find(earlier));
      covers_[Slot(later)][Slot(earlier)] = covers;
    }
  }
}

void SurfaceView::DrawCell(CellImage image, CellIndex cell, bool keyed) {
  const PixelRect changed = surface_.DrawPicture(pictures_.Find(image), cell, keyed);
  if (IsOnBoard(cell)) Remember(image, cell, keyed);
  if (device_) device_->DrawPicture(scaledSets_[deviceSet_].Find(image), cell, keyed);
  if (changed.width > 0 && changed.height > 0) SurfaceChanged(changed);
}

Color SurfaceView::ColorAt(int x, int y) {
  return surface_.ColorAt(x, y);
}

void SurfaceView::Remember(CellImage image, CellIndex cell, bool keyed) {
  std::vector<Draw>& draws = drawn_[static_cast<std::size_t>(cell)];
  if (!keyed) {
    draws.clear();
  } else {
    std::erase_if(draws, [&](const Draw& earlier) {
      return earlier.keyed && covers_[Slot(image)][Slot(earlier.image)];
    });
  }
  draws.push_back({image, keyed});
}

int SurfaceView::SetDeviceScale(double scale) {
  std::vector<int> sizes;
  for (const ScaledPictureSet& set : scaledSets_)
    sizes.push_back(set.Size());
  const int size = ChooseDevicePictureSize(scale, sizes);
  const int current = device_ ? device_->PictureSize() : CellImageSize;
  if (size == current) return size;
  if (size == CellImageSize) {
    device_.reset();
  } else {
    const auto chosen =
        std::find_if(scaledSets_.begin(), scaledSets_.end(),
                     [size](const ScaledPictureSet& set) { return set.Size() == size; });
    Redraw(static_cast<std::size_t>(chosen - scaledSets_.begin()));
  }
  SurfaceChanged({0, 0, BoardWidth, BoardHeight});
  return size;
}

void SurfaceView::Redraw(std::size_t set) {
  deviceSet_ = set;
  const ScaledPictureSet& pictures = scaledSets_[set];
  device_.emplace(pictures.Size());
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    for (const Draw& draw : drawn_[static_cast<std::size_t>(cell)])
      device_->DrawPicture(pictures.Find(draw.image), cell, draw.keyed);
  }
}

ShownBoard SurfaceView::Shown() const {
  if (device_) {
    return {device_->Pixels(), device_->Width(), device_->Height(), device_->BytesPerLine(),
            device_->PictureSize()};
  }
  return {surface_.Pixels(), BoardWidth, BoardHeight, BoardSurface::BytesPerLine(), CellImageSize};
}

}  // namespace morlune
