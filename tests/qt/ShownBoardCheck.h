// What the canvas should put on the screen, checked pixel by pixel: the shown board, with the
// keyboard cursor's patch over it where the ring is shown, and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "morlune/SurfaceView.h"

namespace morlune::testing {

// `image` holds the canvas in the shown board's pixels (device pixels on a scaled screen).
::testing::AssertionResult ShowsBoardWithCursor(const QImage& image, const SurfaceView& view);

// How many pixels of `image` inside `area` are exactly `color` (0x00BBGGRR).
int CountColorIn(const QImage& image, const PixelRect& area, Color color);

}  // namespace morlune::testing
