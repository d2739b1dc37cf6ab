// The board on a screen of any DPI. 96 DPI is 100%; at another DPI the board's 544 by 440
// pixels take that many times dpi / 96 device pixels, and the window is sized around them.
#pragma once

#include <windows.h>

#include "morlune/DeviceScaling.h"

namespace morlune {

inline constexpr UINT BaseDpi = 96;

// The board's size in device pixels, rounded up where it does not come out whole. The device
// pixels of any other rectangle of board pixels are ToDeviceRect(board, dpi, BaseDpi).
SIZE BoardSizeAtDpi(UINT dpi);

// The board pixel a device pixel of the canvas lies in: floored, never rounded, so a press on
// a disc's last device column is on the disc and one on the grey beside it is not.
POINT BoardPixelAtDpi(int x, int y, UINT dpi);

// The DPI the window is shown at; BaseDpi where the system cannot say.
UINT WindowDpi(HWND window);

}  // namespace morlune
