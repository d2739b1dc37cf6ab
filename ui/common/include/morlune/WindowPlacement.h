// Where the main window first appears, worked out once for every desktop front end in plain
// screen coordinates; each front end only reads its screen and moves its frame.
#pragma once

namespace morlune {

// The frame's outer size when the window is created, before it is fitted around the board.
inline constexpr int InitialOuterWidth = 578;
inline constexpr int InitialOuterHeight = 527;

// A rectangle on the desktop: its top-left corner and its size, in screen pixels.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The frame's top-left corner centered on the screen for the initial outer size, then pulled
// back inside the available area (the screen less panels, docks and the taskbar) so that a
// screen smaller than the window never pushes the title bar out of reach.
ScreenPoint InitialWindowPosition(const ScreenRect& screen, const ScreenRect& available);

// The same for a frame of another outer size: the initial size at a screen's scale, where
// the desktop counts in device pixels.
ScreenPoint InitialWindowPosition(const ScreenRect& screen, const ScreenRect& available,
                                  int outerWidth, int outerHeight);

}  // namespace morlune
