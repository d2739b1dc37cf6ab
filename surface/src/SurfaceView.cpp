/*
 * Shows the board to a front end. Each DrawCell goes to the 40-pixel board and is remembered per
 * cell. It is also repeated on a device-resolution surface when one exists. SetDeviceScale chooses
 * a picture size, loads that set once, and rebuilds the device surface by replaying the remembered
 * draws. Changes are always reported in board pixels.
 */
#include "morlune/SurfaceView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "morlune/BoardGeometry.h"
#include "morlune/DeviceScaling.h"

namespace morlune {

int ChooseDevicePictureSize(double scale, std::span<const int> sizes) {
  // A scale of 1 or less, a NaN scale, or no sizes on offer all keep the board's own pictures.
  if (!(scale > 1.0) || sizes.empty()) return CellImageSize;
  // A size is made for a scale when it is 40 times it; a hair of tolerance lets a scale such
  // as 1.25 computed from a DPI count as exact.
  const double wanted = scale * CellImageSize - 1e-6;
  int best = 0;
  for (const int size : sizes) {
    // With sizes {50, 60, 80}: scale 1.3 wants 52 and gets 60; scale 3 wants 120, finds none, and
    // falls to 80.
    if (size >= wanted && (best == 0 || size < best)) best = size;
  }
  return best != 0 ? best : *std::max_element(sizes.begin(), sizes.end());
}

SurfaceView::SurfaceView(CellPictureSet pictures)
    : SurfaceView(std::move(pictures), std::span<const int>{}) {}

SurfaceView::SurfaceView(CellPictureSet pictures, std::span<const int> scaledSizes)
    : pictures_(std::move(pictures)), scaledSizes_(scaledSizes.begin(), scaledSizes.end()) {
  // Sizes that cannot keep the grid whole are dropped, so they are never chosen.
  std::erase_if(scaledSizes_, [](int size) { return !IsDevicePictureSize(size); });
}

SurfaceView::SurfaceView(CellPictureSet pictures, std::vector<ScaledPictureSet> scaledSets)
    : pictures_(std::move(pictures)), loadedSets_(std::move(scaledSets)) {
  std::erase_if(loadedSets_,
                [](const ScaledPictureSet& set) { return !IsDevicePictureSize(set.Size()); });
  // The sizes of sets given ready are recorded so the chooser can offer them and LoadedSet finds
  // them without loading.
  for (const ScaledPictureSet& set : loadedSets_)
    scaledSizes_.push_back(set.Size());
}

void SurfaceView::DrawCell(CellImage image, CellIndex cell, bool keyed) {
  const PixelRect changed = surface_.DrawPicture(pictures_.Find(image), cell, keyed);
  // Off-board cells have no entry in drawn_, so they are not remembered.
  if (IsOnBoard(cell)) Remember(image, cell, keyed);
  if (device_) device_->DrawPicture(loadedSets_[deviceSet_].Find(image), cell, keyed);
  if (changed.width > 0 && changed.height > 0) SurfaceChanged(changed);
}

Color SurfaceView::ColorAt(int x, int y) {
  return surface_.ColorAt(x, y);
}

void SurfaceView::Remember(CellImage image, CellIndex cell, bool keyed) {
  std::vector<Draw>& draws = drawn_[static_cast<std::size_t>(cell)];
  // An unkeyed draw covers the whole square and makes everything before it irrelevant. A keyed one
  // drops its own earlier keyed draw and moves to the end: [A, B keyed, C keyed] plus B keyed
  // becomes [A, C, B], which leaves the same pixels.
  if (!keyed) {
    draws.clear();
  } else {
    std::erase_if(draws,
                  [image](const Draw& earlier) { return earlier.keyed && earlier.image == image; });
  }
  draws.push_back({image, keyed});
}

int SurfaceView::SetDeviceScale(double scale) {
  const int size = ChooseDevicePictureSize(scale, scaledSizes_);
  const int current = device_ ? device_->PictureSize() : CellImageSize;
  // An unchanged choice neither rebuilds the device surface nor reports a change.
  if (size == current) return size;
  if (size == CellImageSize) {
    // Without a device surface, Shown falls back to the board's own buffer.
    device_.reset();
  } else {
    Redraw(LoadedSet(size));
  }
  SurfaceChanged({0, 0, BoardWidth, BoardHeight});
  return size;
}

std::size_t SurfaceView::LoadedSet(int size) {
  for (std::size_t i = 0; i < loadedSets_.size(); ++i) {
    if (loadedSets_[i].Size() == size) return i;
  }
  ScaledPictureSet loaded = LoadScaledPictures(size);
  // A set of another size than asked for cannot be drawn from; it counts as empty.
  if (loaded.Size() != size) loaded = ScaledPictureSet(size);
  loadedSets_.push_back(std::move(loaded));
  return loadedSets_.size() - 1;
}

void SurfaceView::Redraw(std::size_t set) {
  deviceSet_ = set;
  const ScaledPictureSet& pictures = loadedSets_[set];
  // A fresh surface starts all BackgroundGray; each cell's remembered draws are replayed in order
  // onto it.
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

void SurfaceView::ShowCursorAt(CellIndex cell) {
  // Any number that names no cell hides the ring.
  if (!IsOnBoard(cell)) cell = NoCell;
  if (cell == cursorCell_) return;
  const CellIndex left = cursorCell_;
  cursorCell_ = cell;
  // The area the ring leaves is reported before the one it enters, so both get presented again.
  if (left != NoCell) SurfaceChanged(CursorArea(left));
  if (cell != NoCell) SurfaceChanged(CursorArea(cell));
}

ShownPatch SurfaceView::CursorPatch() const {
  if (cursorCell_ == NoCell) return {};
  const ShownBoard shown = Shown();
  return PaintCursorRing(shown.pixels, shown.width, shown.pictureSize, cursorCell_);
}

}  // namespace morlune
