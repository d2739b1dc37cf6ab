#include "WebBoardView.h"

#include <string>
#include <utility>

#include "RgbaPixels.h"
#include "morlune/BoardGeometry.h"

#include "PageCalls.h"

namespace morlune {

WebBoardView::WebBoardView(CellPictureSet pictures)
    : SurfaceView(std::move(pictures)),
      rgba_(static_cast<std::size_t>(BoardWidth) * BoardHeight * RgbaBytesPerPixel) {}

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
  CopyRectAsRgba(Surface(), rect, rgba_.data());
  morlune_page_present(rgba_.data(), rect.x, rect.y, rect.width, rect.height);
}

}  // namespace morlune
