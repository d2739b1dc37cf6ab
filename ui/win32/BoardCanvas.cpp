#include "BoardCanvas.h"

#include <windowsx.h>

#include <utility>

#include "CellPictureDecoder.h"
#include "DpiScaling.h"
#include "WideText.h"

namespace morlune {

namespace {

// The shown buffer's pixels are 0xFFRRGGBB in rows from the top: a top-down 32-bit DIB.
BITMAPINFO SurfaceBitmapInfo(const ShownBoard& shown) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = shown.width;
  info.bmiHeader.biHeight = -shown.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

BoardCanvas::BoardCanvas(HWND parent, CellPictureSet pictures, PressHandler onPress)
    : BoardCanvas(parent, std::move(pictures), std::vector<int>{}, std::move(onPress)) {}

BoardCanvas::BoardCanvas(HWND parent, CellPictureSet pictures, std::vector<int> scaledSizes,
                         PressHandler onPress)
    : SurfaceView(std::move(pictures), std::move(scaledSizes)),
      onPress_(std::move(onPress)),
      dpi_(WindowDpi(parent)) {
  WNDCLASSEXW canvasClass{};
  canvasClass.lpszClassName = ClassName;
  canvasClass.hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
  // With CS_DBLCLKS the second press of a double-click arrives as WM_LBUTTONDBLCLK, which the
  // canvas drops; without it that press would come as one more WM_LBUTTONDOWN.
  canvasClass.style = CS_DBLCLKS;
  canvasClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // No background brush: every paint covers its whole area from the back buffer.
  canvasClass.hbrBackground = nullptr;
  const SIZE size = BoardSizeAtDpi(dpi_);
  Create(canvasClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, nullptr, 0, 0, size.cx, size.cy,
         parent, nullptr);
  SetDeviceScale(static_cast<double>(dpi_) / BaseDpi);
}

void BoardCanvas::ApplyDpi(UINT dpi) {
  dpi_ = dpi != 0 ? dpi : BaseDpi;
  if (Handle() != nullptr) {
    const SIZE size = BoardSizeAtDpi(dpi_);
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  SetDeviceScale(static_cast<double>(dpi_) / BaseDpi);
}

ScaledPictureSet BoardCanvas::LoadScaledPictures(int size) {
  return LoadScaledPictureSet(
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Handle(), GWLP_HINSTANCE)), size);
}

void BoardCanvas::SurfaceChanged(const PixelRect& changed) {
  if (Handle() == nullptr) return;
  const RECT area = DeviceRectAtDpi(changed, dpi_);
  InvalidateRect(Handle(), &area, FALSE);
}

void BoardCanvas::ShowInfo(std::string_view text, std::string_view caption) {
  // No owner with MB_TASKMODAL: every window of the program is disabled while the box is
  // open, the About box too, so no press or command can slip in.
  MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(caption).c_str(),
              MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void BoardCanvas::Present(HDC target) const {
  // The whole buffer each time: the device context's clipping keeps the copy to the area
  // that needs it, and the buffer is small.
  const ShownBoard shown = Shown();
  const BITMAPINFO info = SurfaceBitmapInfo(shown);
  const SIZE size = BoardSizeAtDpi(dpi_);
  // Pictures made for this DPI are copied one to one. For a DPI they were not made for, the
  // next larger ones are scaled down smoothly.
  if (size.cx != shown.width || size.cy != shown.height) {
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
  }
  StretchDIBits(target, 0, 0, size.cx, size.cy, 0, 0, shown.width, shown.height, shown.pixels,
                &info, DIB_RGB_COLORS, SRCCOPY);
}

LRESULT BoardCanvas::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      if (HDC target = BeginPaint(Handle(), &paint)) {
        Present(target);
        EndPaint(Handle(), &paint);
      }
      return 0;
    }
    case WM_PRINTCLIENT:
      Present(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers everything; erasing first would only flicker
    case WM_LBUTTONDOWN:
      // Ctrl, Shift and the other buttons held at the time do not matter.
      if (onPress_) {
        const POINT pixel = BoardPixelAtDpi(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), dpi_);
        onPress_(pixel.x, pixel.y);
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      return 0;  // the second press of a double-click counts for nothing
    default:
      return DefWindowProcW(Handle(), message, wParam, lParam);
  }
}

}  // namespace morlune
