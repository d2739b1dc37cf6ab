// Where the window first appears, for screens and panels of many kinds.
#include "morlune/WindowPlacement.h"

#include <gtest/gtest.h>

namespace morlune {
namespace {

struct PlacementCase {
  const char* name;
  ScreenRect screen;
  ScreenRect available;
  ScreenPoint expected;
};

TEST(InitialWindowPosition, CentersTheInitialSizeAndKeepsTheTitleBarReachable) {
  const PlacementCase cases[] = {
      {"full HD, taskbar at the bottom", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {671, 276}},
      {"odd leftovers divide down", {0, 0, 1023, 767}, {0, 0, 1023, 767}, {222, 120}},
      {"exactly the window", {0, 0, 578, 527}, {0, 0, 578, 527}, {0, 0}},
      {"a top panel that does not get in the way", {0, 0, 800, 600}, {0, 30, 800, 570}, {111, 36}},
      {"a taskbar on the left", {0, 0, 1280, 1024}, {60, 0, 1220, 1024}, {351, 248}},
      {"second screen to the right", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {2271, 248}},
      // The window fits the available area, but centered its far edge would not.
      {"a bottom panel the frame would reach under", {0, 0, 800, 600}, {0, 0, 800, 550}, {111, 23}},
      {"a right taskbar the frame would reach under", {0, 0, 640, 600}, {0, 0, 600, 600}, {22, 36}},
      {"a top panel the title bar would hide under",
       {0, 0, 800, 560},
       {0, 40, 800, 520},
       {111, 40}},
      // Too small: the far edge fits nowhere, so the near edge stays on the screen.
      {"too low for the window", {0, 0, 640, 480}, {0, 0, 640, 440}, {31, 0}},
      {"smaller than the window both ways", {0, 0, 500, 400}, {0, 0, 500, 400}, {0, 0}},
      {"tiny, with a top panel", {0, 0, 320, 240}, {0, 24, 320, 216}, {0, 24}},
      {"a screen left of the primary, too small",
       {-500, 0, 500, 400},
       {-500, 20, 500, 380},
       {-500, 20}},
  };
  for (const PlacementCase& placement : cases) {
    const ScreenPoint position = InitialWindowPosition(placement.screen, placement.available);
    EXPECT_EQ(position.x, placement.expected.x) << placement.name;
    EXPECT_EQ(position.y, placement.expected.y) << placement.name;
  }
}

// On a scaled screen the desktop counts device pixels, and the window starts at the initial
// size at that scale: centred for that size, not grown right and down from the 100% place.
TEST(InitialWindowPosition, CentersAFrameOfAnotherSizeTheSameWay) {
  struct SizedCase {
    const char* name;
    ScreenRect screen;
    ScreenRect available;
    int width;
    int height;
    ScreenPoint expected;
  };
  const SizedCase cases[] = {
      {"200% on a 4K screen", {0, 0, 3840, 2160}, {0, 0, 3840, 2080}, 1156, 1054, {1342, 553}},
      {"150% on full HD", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 867, 790, {526, 145}},
      {"200% on a screen lower than the window",
       {0, 0, 1280, 1024},
       {0, 0, 1280, 1024},
       1156,
       1054,
       {62, 0}},
      {"the initial size itself",
       {0, 0, 1920, 1080},
       {0, 0, 1920, 1040},
       InitialOuterWidth,
       InitialOuterHeight,
       {671, 276}},
  };
  for (const SizedCase& sized : cases) {
    const ScreenPoint position =
        InitialWindowPosition(sized.screen, sized.available, sized.width, sized.height);
    EXPECT_EQ(position.x, sized.expected.x) << sized.name;
    EXPECT_EQ(position.y, sized.expected.y) << sized.name;
  }
}

}  // namespace
}  // namespace morlune
