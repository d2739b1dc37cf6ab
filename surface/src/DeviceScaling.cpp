#include "morlune/DeviceScaling.h"

namespace morlune {
namespace {

// value / by rounded towards minus infinity, for a positive `by`.
int FloorDiv(long long value, long long by) {
  const long long quotient = value / by;
  return static_cast<int>(quotient * by > value ? quotient - 1 : quotient);
}

}  // namespace

PixelRect ToDeviceRect(const PixelRect& board, int devicePixels, int boardPixels) {
  // Left and top rounded down, right and bottom up, in exact integer arithmetic.
  const auto down = [devicePixels, boardPixels](int value) {
    return FloorDiv(static_cast<long long>(value) * devicePixels, boardPixels);
  };
  const auto up = [devicePixels, boardPixels](int value) {
    return -FloorDiv(-static_cast<long long>(value) * devicePixels, boardPixels);
  };
  const int left = down(board.x);
  const int top = down(board.y);
  return {left, top, up(board.x + board.width) - left, up(board.y + board.height) - top};
}

PixelPoint ToBoardPixel(PixelPoint device, int devicePixels, int boardPixels) {
  return {FloorDiv(static_cast<long long>(device.x) * boardPixels, devicePixels),
          FloorDiv(static_cast<long long>(device.y) * boardPixels, devicePixels)};
}

}  // namespace morlune
