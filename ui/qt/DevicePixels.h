// Where the screen's device pixels and the board's pixels meet when the desktop is scaled.
#pragma once

#include <QPoint>
#include <QPointF>

namespace morlune {

// The smallest length, not below `length` logical pixels, that spans whole device pixels at
// `ratio` device pixels per logical pixel; `length` itself when none is near. A widget placed
// below a bar of that height starts on a device pixel's edge, so the board's pixels and the
// screen's line up.
int DeviceAlignedLength(int length, double ratio);

// The board pixel a point lies in: floored, never rounded, so a press on the last device pixel
// of a disc is on the disc and one on the grey beside it is not.
QPoint BoardPixelAt(const QPointF& position);

}  // namespace morlune
