#include "WebBoardView.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "RgbaPixels.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CursorRing.h"
#include "morlune/DeviceScaling.h"

#include "PageCalls.h"

namespace morlune {

namespace {

// The pixels two rectangles share; no width or no height when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  return {left, top, std::min(a.x + a.width, b.x + b.width) - left,
          std::min(a.y + a.height, b.y + b.height) - top};
}

bool IsEmpty(const PixelRect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

}  // namespace

WebBoardView::WebBoardView(CellPictureSet pictures, std::span<const int> scaledSizes,
                           std::function<ScaledPictureSet(int size)> takeScaledSet)
    : SurfaceView(std::move(pictures), scaledSizes), takeScaledSet_(std::move(takeScaledSet)) {}

void WebBoardView::ShowInfo(std::string_view text, std::string_view caption) {
  // What was drawn before the message is on the screen while it is open.
  Flush();
  const std::string textCopy(text);
  const std::string captionCopy(caption);
  morlune_page_show_info(textCopy.c_str(), captionCopy.c_str());
}

void WebBoardView::PresentAll() {
  SurfaceChanged({0, 0, BoardWidth, BoardHeight});
}

void WebBoardView::SurfaceChanged(const PixelRect& changed) {
  if (IsEmpty(pending_)) {
    pending_ = changed;
    return;
  }
  const int left = std::min(pending_.x, changed.x);
  const int top = std::min(pending_.y, changed.y);
  const int right = std::max(pending_.x + pending_.width, changed.x + changed.width);
  const int bottom = std::max(pending_.y + pending_.height, changed.y + changed.height);
  pending_ = {left, top, right - left, bottom - top};
}

void WebBoardView::Flush() {
  if (IsEmpty(pending_)) return;
  const PixelRect changed = pending_;
  pending_ = {};
  Present(changed);
}

void WebBoardView::Present(const PixelRect& rect) {
  const ShownBoard shown = Shown();
  const PixelRect device = ToDeviceRect(rect, shown.pictureSize);
  rgba_.resize(static_cast<std::size_t>(device.width) * device.height * RgbaBytesPerPixel);
  CopyRectAsRgba(shown, device, rgba_.data());
  PutCursorOver(shown, device);
  morlune_page_present(rgba_.data(), device.x, device.y, device.width, device.height, shown.width,
                       shown.height);
}

// The ring is never in the shown board, so whatever is presented where it lies, a cell drawn
// anew or the ring's own area as it moves, has it painted over again.
void WebBoardView::PutCursorOver(const ShownBoard& shown, const PixelRect& device) {
  const CellIndex cell = CursorCell();
  if (cell == NoCell) return;
  // Most draws lie elsewhere; only those that meet the ring pay for painting it.
  if (IsEmpty(Intersection(device, ToDeviceRect(CursorArea(cell), shown.pictureSize)))) return;
  const ShownPatch patch = CursorPatch();
  const PixelRect& where = patch.where;
  const PixelRect shared = Intersection(device, where);
  if (IsEmpty(shared)) return;
  const ShownBoard ring{patch.pixels.data(), where.width, where.height,
                        where.width * static_cast<int>(sizeof(SurfacePixel)), shown.pictureSize};
  for (int y = shared.y; y < shared.y + shared.height; ++y) {
    const std::size_t at =
        (static_cast<std::size_t>(y - device.y) * static_cast<std::size_t>(device.width) +
         static_cast<std::size_t>(shared.x - device.x)) *
        RgbaBytesPerPixel;
    CopyRectAsRgba(ring, {shared.x - where.x, y - where.y, shared.width, 1}, rgba_.data() + at);
  }
}

}  // namespace morlune
