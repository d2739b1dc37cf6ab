#include "DevicePixels.h"

#include <cmath>

namespace morlune {

int DeviceAlignedLength(int length, double ratio) {
  // Every scale a desktop offers is a multiple of 1/8, so eight steps always find one.
  for (int candidate = length; candidate <= length + 8; ++candidate) {
    const double device = candidate * ratio;
    if (std::abs(device - std::round(device)) < 1e-6) return candidate;
  }
  return length;
}

QPoint BoardPixelAt(const QPointF& position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

}  // namespace morlune
