/*
 * Maps the board between its 96 DPI board pixels and a window's device pixels, with WindowDpi
 * giving the DPI the others are passed.
 */
#include "DpiScaling.h"

#include "morlune/BoardGeometry.h"

namespace morlune {

// At 144 DPI the 544 by 440 board comes out as 816 by 660.
SIZE BoardSizeAtDpi(UINT dpi) {
  const PixelRect board = ToDeviceRect({0, 0, BoardWidth, BoardHeight}, static_cast<int>(dpi),
                                       static_cast<int>(BaseDpi));
  return {board.width, board.height};
}

POINT BoardPixelAtDpi(int x, int y, UINT dpi) {
  if (dpi == 0) dpi = BaseDpi;
  const PixelPoint board = ToBoardPixel({x, y}, static_cast<int>(dpi), static_cast<int>(BaseDpi));
  return {board.x, board.y};
}

UINT WindowDpi(HWND window) {
  const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
  return dpi != 0 ? dpi : BaseDpi;
}

}  // namespace morlune
