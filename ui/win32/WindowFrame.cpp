/*
 * Sizes and places the main window and fits its frame so the client area matches the board at the
 * window's DPI. FitClientToBoard resizes the outer frame by the client's shortfall in width,
 * measures again, then does the same for height, and repeats because a change in width can make
 * the menu bar wrap or unwrap and so change the client height.
 */
#include "WindowFrame.h"

#include "DpiScaling.h"
#include "morlune/BoardGeometry.h"

namespace morlune {

namespace {

// Two rounds settle any menu bar wrap; the rest is a margin against a frame that keeps
// changing its mind, so the loop always ends.
constexpr int MaximumFitRounds = 4;

struct WindowSizes {
  int outerWidth;
  int outerHeight;
  int clientWidth;
  int clientHeight;
};

WindowSizes Measure(HWND window) {
  RECT outer{};
  RECT client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  return {outer.right - outer.left, outer.bottom - outer.top, client.right - client.left,
          client.bottom - client.top};
}

void ResizeKeepingTopLeft(HWND window, int width, int height) {
  SetWindowPos(window, nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

SIZE InitialOuterSizeAtDpi(UINT dpi) {
  const int scale = static_cast<int>(dpi);
  const int base = static_cast<int>(BaseDpi);
  // MulDiv rounds to nearest: at twice the base DPI a base width of 100 becomes 200, and at one
  // and a half times it becomes 150.
  return {MulDiv(InitialOuterWidth, scale, base), MulDiv(InitialOuterHeight, scale, base)};
}

ScreenPoint InitialWindowPositionOnPrimaryScreen() {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  RECT workArea{0, 0, width, height};
  // If the work area can't be read, the whole primary screen stands in for it.
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) workArea = {0, 0, width, height};
  const SIZE outer = InitialOuterSizeAtDpi(GetDpiForSystem());
  return InitialWindowPosition(
      {0, 0, width, height},
      {workArea.left, workArea.top, workArea.right - workArea.left, workArea.bottom - workArea.top},
      outer.cx, outer.cy);
}

bool FitClientToBoard(HWND window, UINT dpi) {
  // At 96 DPI the board is its 544 by 440 pixels.
  const SIZE board = BoardSizeAtDpi(dpi);
  for (int round = 0; round < MaximumFitRounds; ++round) {
    WindowSizes sizes = Measure(window);
    if (sizes.clientWidth == board.cx && sizes.clientHeight == board.cy) return true;
    // With outer 546 by 480, client 530 by 420 and a board of 544 by 440, the width becomes 560,
    // then after measuring again the height becomes 500.
    if (sizes.clientWidth != board.cx) {
      ResizeKeepingTopLeft(window, sizes.outerWidth + board.cx - sizes.clientWidth,
                           sizes.outerHeight);
      sizes = Measure(window);
    }
    if (sizes.clientHeight != board.cy) {
      ResizeKeepingTopLeft(window, sizes.outerWidth,
                           sizes.outerHeight + board.cy - sizes.clientHeight);
    }
  }
  const WindowSizes settled = Measure(window);
  return settled.clientWidth == board.cx && settled.clientHeight == board.cy;
}

bool FitClientToBoard(HWND window) {
  return FitClientToBoard(window, WindowDpi(window));
}

}  // namespace morlune
