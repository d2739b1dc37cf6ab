#include "WebBoardView.h"

#include <string>
#include <utility>

#include "RgbaPixels.h"
#include "morlune/BoardGeometry.h"

#include "PageCalls.h"

namespace morlune {

namespace {

// The device pixels that show a rectangle of board pixels at `pictureSize` device pixels per 40
// board pixels: every device pixel any part of which lies over one of them. Board rectangles
// never reach below zero, so plain integer division rounds down.
PixelRect ToShown(const PixelRect& board, int pictureSize) {
  auto down = [pictureSize](int value) { return value * pictureSize / CellImageSize; };
  auto up = [pictureSize](int value) {
    return (value * pictureSize + CellImageSize - 1) / CellImageSize;
  };
  const int left = down(board.x);
  const int top = down(board.y);
  return {left, top, up(board.x + board.width) - left, up(board.y + board.height) - top};
}

}  // namespace

WebBoardView::WebBoardView(CellPictureSet pictures, std::vector<ScaledPictureSet> scaledSets)
    : SurfaceView(std::move(pictures), std::move(scaledSets)) {}

void WebBoardView::ShowInfo(std::string_view text, std::string_view caption) {
  const std::string textCopy(text);
  const std::string captionCopy(caption);
  morlune_page_show_info(textCopy.c_str(), captionCopy.c_str());
}

void WebBoardView::PresentAll() {
  Present({0, 0, BoardWidth, BoardHeight});
}

void WebBoardView::SurfaceChanged(const PixelRect& changed) {
  Present(changed);
}

void WebBoardView::Present(const PixelRect& rect) {
  const ShownBoard shown = Shown();
  const PixelRect device = ToShown(rect, shown.pictureSize);
  rgba_.resize(static_cast<std::size_t>(device.width) * device.height * RgbaBytesPerPixel);
  CopyRectAsRgba(shown, device, rgba_.data());
  morlune_page_present(rgba_.data(), device.x, device.y, device.width, device.height, shown.width,
                       shown.height);
}

}  // namespace morlune
