// What the canvas should put on the screen, checked pixel by pixel: the shown board, with the
// keyboard cursor's patch over it where the ring is shown, and nothing else; and the wait for
// the screen to come to show it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "morlune/SurfaceView.h"

namespace morlune::testing {

// How long a test waits for the screen to show what the canvas drew: repaints come from the
// event loop, later on a busy machine. Each wait ends as soon as the screen shows it.
constexpr int ScreenPatienceMs = 60000;

// Grabs the screen with `grab` until `shows` accepts the grab, or the patience runs out; then
// the last verdict says what was wrong.
template <typename Grab, typename Shows>
::testing::AssertionResult ScreenComesToShow(Grab grab, Shows shows) {
  ::testing::AssertionResult verdict = ::testing::AssertionFailure() << "nothing grabbed";
  if (QTest::qWaitFor(
          [&] {
            verdict = shows(grab());
            return static_cast<bool>(verdict);
          },
          ScreenPatienceMs)) {
    return ::testing::AssertionSuccess();
  }
  return verdict;
}

// `image` holds the canvas in the shown board's pixels (device pixels on a scaled screen).
::testing::AssertionResult ShowsBoardWithCursor(const QImage& image, const SurfaceView& view);

// How many pixels of `image` inside `area` are exactly `color` (0x00BBGGRR).
int CountColorIn(const QImage& image, const PixelRect& area, Color color);

}  // namespace morlune::testing
