#include "WebBoardView.h"

#include <string>
#include <utility>

#include "RgbaPixels.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CursorRing.h"

#include "PageCalls.h"

namespace morlune {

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
  const PixelRect device = ToDeviceRect(rect, shown.pictureSize);
  rgba_.resize(static_cast<std::size_t>(device.width) * device.height * RgbaBytesPerPixel);
  CopyRectAsRgba(shown, device, rgba_.data());
  morlune_page_present(rgba_.data(), device.x, device.y, device.width, device.height, shown.width,
                       shown.height);
}

}  // namespace morlune
