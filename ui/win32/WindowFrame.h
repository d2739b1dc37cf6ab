// The main window's frame on the Windows desktop: where it first appears on the primary
// screen, and how it is then sized so the board fills its client area exactly.
#pragma once

#include <windows.h>

#include "morlune/WindowPlacement.h"

namespace morlune {

// The frame's initial outer size at a DPI: 578 by 527 at 96 DPI, scaled with the screen.
SIZE InitialOuterSizeAtDpi(UINT dpi);

// The initial position for the primary screen and its work area (the screen less the
// taskbar) as the system reports them now, centred for the initial size at the system's DPI,
// the primary screen's scale.
ScreenPoint InitialWindowPositionOnPrimaryScreen();

// Resizes the window, keeping its top-left corner, until its client area is exactly the
// board at `dpi`: the width first, then the height measured after the width has settled.
// A narrow window's menu bar can wrap onto two lines and unwrap when widened, which changes the
// client height again, so it measures and corrects until both are right. Returns whether
// they are.
bool FitClientToBoard(HWND window, UINT dpi);

// The same at the window's own DPI.
bool FitClientToBoard(HWND window);

}  // namespace morlune
