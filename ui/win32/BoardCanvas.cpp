#include "BoardCanvas.h"

#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "CellPictureDecoder.h"
#include "DpiScaling.h"
#include "WideText.h"

namespace morlune {

namespace {

// Pixels of 0xFFRRGGBB in rows from the top, as the shown board and the ring's patch hold
// them: a top-down 32-bit DIB.
BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void CopyPixels(HDC target, const SurfacePixel* pixels, int width, int height,
                const RECT& destination) {
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  StretchDIBits(target, destination.left, destination.top, destination.right - destination.left,
                destination.bottom - destination.top, 0, 0, width, height, pixels, &info,
                DIB_RGB_COLORS, SRCCOPY);
}

// The shown board with the ring's patch written over it.
std::vector<SurfacePixel> WithPatch(const ShownBoard& shown, const ShownPatch& patch) {
  std::vector<SurfacePixel> pixels(
      shown.pixels, shown.pixels + static_cast<std::size_t>(shown.width) * shown.height);
  for (int row = 0; row < patch.where.height; ++row) {
    const auto from = patch.pixels.begin() + static_cast<std::ptrdiff_t>(row) * patch.where.width;
    std::copy(from, from + patch.where.width,
              pixels.begin() + static_cast<std::ptrdiff_t>(patch.where.y + row) * shown.width +
                  patch.where.x);
  }
  return pixels;
}

}  // namespace

BoardCanvas::BoardCanvas(HWND parent, CellPictureSet pictures, PressHandler onPress)
    : BoardCanvas(parent, std::move(pictures), std::span<const int>{}, std::move(onPress)) {}

BoardCanvas::BoardCanvas(HWND parent, CellPictureSet pictures, std::span<const int> scaledSizes,
                         PressHandler onPress)
    : SurfaceView(std::move(pictures), scaledSizes),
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
  const PixelRect device = ToDeviceRect(changed, static_cast<int>(dpi_), static_cast<int>(BaseDpi));
  const RECT area{device.x, device.y, device.x + device.width, device.y + device.height};
  InvalidateRect(Handle(), &area, FALSE);
}

void BoardCanvas::ShowInfo(std::string_view text, std::string_view caption) {
  // No owner with MB_TASKMODAL: every window of the program is disabled while the box is
  // open, the About box too, so no press or command can slip in.
  MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(caption).c_str(),
              MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
  // The window was still disabled as the box went, so nothing took the activation back: the
  // keyboard would reach no window at all.
  SetForegroundWindow(GetAncestor(Handle(), GA_ROOT));
}

void BoardCanvas::Present(HDC target) const {
  // The whole buffer each time: the device context's clipping keeps the copy to the area
  // that needs it, and the buffer is small.
  const ShownBoard shown = Shown();
  const SIZE size = BoardSizeAtDpi(dpi_);
  const RECT whole{0, 0, size.cx, size.cy};
  const ShownPatch ring = CursorPatch();
  if (size.cx == shown.width && size.cy == shown.height) {
    // Pictures made for this DPI are copied one to one, and the ring straight over them.
    CopyPixels(target, shown.pixels, shown.width, shown.height, whole);
    if (!ring.pixels.empty()) {
      const PixelRect& at = ring.where;
      CopyPixels(target, ring.pixels.data(), at.width, at.height,
                 {at.x, at.y, at.x + at.width, at.y + at.height});
    }
    return;
  }
  // For a DPI they were not made for, the next larger ones are scaled down smoothly. The ring
  // goes into the board before that: scaled on its own, its edges would blend with nothing
  // around them and show a seam.
  SetStretchBltMode(target, HALFTONE);
  SetBrushOrgEx(target, 0, 0, nullptr);
  if (ring.pixels.empty()) {
    CopyPixels(target, shown.pixels, shown.width, shown.height, whole);
  } else {
    CopyPixels(target, WithPatch(shown, ring).data(), shown.width, shown.height, whole);
  }
}

LRESULT BoardCanvas::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (automation_ != nullptr) {
    if (const std::optional<LRESULT> answer = automation_->HandleMessage(message, wParam, lParam))
      return *answer;
  }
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
    case WM_KEYDOWN:
      // The board's keys are the main window's; Alt and the menus' keys reach it through the
      // system's own handling of a child window's keys.
      return SendMessageW(GetParent(Handle()), message, wParam, lParam);
    default:
      return DefWindowProcW(Handle(), message, wParam, lParam);
  }
}

}  // namespace morlune
