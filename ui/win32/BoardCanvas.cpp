#include "BoardCanvas.h"

#include <windowsx.h>

#include <utility>

#include "WideText.h"

namespace morlune {

namespace {

// The back buffer's pixels are 0xFFRRGGBB in rows from the top: a top-down 32-bit DIB.
BITMAPINFO SurfaceBitmapInfo() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = BoardWidth;
  info.bmiHeader.biHeight = -BoardHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

BoardCanvas::BoardCanvas(HWND parent, CellPictureSet pictures, PressHandler onPress)
    : SurfaceView(std::move(pictures)), onPress_(std::move(onPress)) {
  WNDCLASSEXW canvasClass{};
  canvasClass.lpszClassName = ClassName;
  canvasClass.hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
  // With CS_DBLCLKS the second press of a double-click arrives as WM_LBUTTONDBLCLK, which the
  // canvas drops; without it that press would come as one more WM_LBUTTONDOWN.
  canvasClass.style = CS_DBLCLKS;
  canvasClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // No background brush: every paint covers its whole area from the back buffer.
  canvasClass.hbrBackground = nullptr;
  Create(canvasClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, nullptr, 0, 0, BoardWidth,
         BoardHeight, parent, nullptr);
}

void BoardCanvas::SurfaceChanged(const PixelRect& changed) {
  if (Handle() == nullptr) return;
  const RECT area{changed.x, changed.y, changed.x + changed.width, changed.y + changed.height};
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
  const BITMAPINFO info = SurfaceBitmapInfo();
  StretchDIBits(target, 0, 0, BoardWidth, BoardHeight, 0, 0, BoardWidth, BoardHeight,
                Surface().Pixels(), &info, DIB_RGB_COLORS, SRCCOPY);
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
      if (onPress_) onPress_(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      return 0;  // the second press of a double-click counts for nothing
    default:
      return DefWindowProcW(Handle(), message, wParam, lParam);
  }
}

}  // namespace morlune
