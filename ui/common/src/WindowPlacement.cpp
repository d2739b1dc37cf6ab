#include "morlune/WindowPlacement.h"

#include <algorithm>

namespace morlune {
namespace {

// Keeps the far edge inside when the window fits; never lets the near edge out, even when it
// does not, since that is where the title bar and the menus are.
int PullInside(int start, int areaStart, int areaLength, int length) {
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

ScreenPoint InitialWindowPosition(const ScreenRect& screen, const ScreenRect& available) {
  return InitialWindowPosition(screen, available, InitialOuterWidth, InitialOuterHeight);
}

ScreenPoint InitialWindowPosition(const ScreenRect& screen, const ScreenRect& available,
                                  int outerWidth, int outerHeight) {
  // Odd leftovers are divided down, not rounded.
  const int left = screen.x + (screen.width - outerWidth) / 2;
  const int top = screen.y + (screen.height - outerHeight) / 2;
  return {PullInside(left, available.x, available.width, outerWidth),
          PullInside(top, available.y, available.height, outerHeight)};
}

}  // namespace morlune
