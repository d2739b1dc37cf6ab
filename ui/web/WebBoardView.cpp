#include "WebBoardView.h"

#include <string>
#include <utility>

#include "RgbaPixels.h"
#include "morlune/BoardGeometry.h"

// Implemented by the page's script (morlune_library.js).
extern "C" {
// Copies width * height RGBA pixels onto the canvas with their top-left at (x, y).
void morlune_page_present(const std::uint8_t* rgba, int x, int y, int width, int height);
// Opens the modal message dialog and suspends the program until it is closed.
void morlune_page_show_info(const char* text, const char* caption);
}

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
