#include "DpiScaling.h"

#include "morlune/BoardGeometry.h"

namespace morlune {
namespace {

int FloorDiv(long long value, long long by) {
  const long long quotient = value / by;
  return static_cast<int>(quotient * by > value ? quotient - 1 : quotient);
}

int CeilDiv(long long value, long long by) {
  return -FloorDiv(-value, by);
}

}  // namespace

SIZE BoardSizeAtDpi(UINT dpi) {
  return {CeilDiv(static_cast<long long>(BoardWidth) * dpi, BaseDpi),
          CeilDiv(static_cast<long long>(BoardHeight) * dpi, BaseDpi)};
}

RECT DeviceRectAtDpi(const PixelRect& board, UINT dpi) {
  return {FloorDiv(static_cast<long long>(board.x) * dpi, BaseDpi),
          FloorDiv(static_cast<long long>(board.y) * dpi, BaseDpi),
          CeilDiv(static_cast<long long>(board.x + board.width) * dpi, BaseDpi),
          CeilDiv(static_cast<long long>(board.y + board.height) * dpi, BaseDpi)};
}

POINT BoardPixelAtDpi(int x, int y, UINT dpi) {
  if (dpi == 0) dpi = BaseDpi;
  return {FloorDiv(static_cast<long long>(x) * BaseDpi, dpi),
          FloorDiv(static_cast<long long>(y) * BaseDpi, dpi)};
}

UINT WindowDpi(HWND window) {
  const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
  return dpi != 0 ? dpi : BaseDpi;
}

}  // namespace morlune
