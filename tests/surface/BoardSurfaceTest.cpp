/*
 * Tests the board-sized surface. It starts gray and reads UnreadableColor outside its 544 by 440
 * pixels. It stores pixels as 0xAARRGGBB but reads colors back with red in the low byte. It draws
 * keyed or unkeyed at a cell's origin and ignores null pictures and cells outside 1..121.
 */
#include "morlune/BoardSurface.h"

#include <gtest/gtest.h>

#include "TestPictures.h"

namespace morlune {
namespace {

using testing::Filled;
using testing::Rgb;

// Index of (x, y) in a 40-pixel-wide cell picture.
constexpr std::size_t At(int x, int y) {
  return testing::PixelIndex(x, y);
}

TEST(BoardSurface, StartsAllBackgroundGrayAndReadsUnreadableOffTheSurface) {
  const BoardSurface surface;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x)
      ASSERT_EQ(surface.ColorAt(x, y), BackgroundGray);
  }
  // Each point is one pixel off the board: a negative coordinate, or the first column or row past
  // 543 or 439.
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {544, 0}, {0, 440}, {544, 440}}) {
    EXPECT_EQ(surface.ColorAt(x, y), UnreadableColor) << x << "," << y;
  }
}

TEST(BoardSurface, ReadsColorsBackAsBlueGreenRed) {
  BoardSurface surface;
  const CellPicture picture = Filled(Rgb(0x12, 0x34, 0x56));
  surface.DrawPicture(&picture, 1, false);
  // ColorAt swaps the byte order: red 0x12 comes back in the low byte, blue 0x56 in the third.
  EXPECT_EQ(surface.ColorAt(0, 0), 0x00563412u);
  EXPECT_EQ(surface.Pixels()[0], 0xFF123456u);
}

// Only exactly 128,128,128 is transparent; its neighbors in every channel are drawn.
TEST(BoardSurface, KeyedDrawingSkipsExactlyBackgroundGray) {
  BoardSurface surface;
  const CellPicture black = Filled(Rgb(0, 0, 0));
  // A black underlay, so a skipped key pixel reads black instead of gray, which would look the
  // same as a drawn one.
  surface.DrawPicture(&black, 61, false);
  CellPicture picture = Filled(Rgb(128, 128, 128));
  picture.pixels[At(1, 0)] = Rgb(129, 128, 128);
  picture.pixels[At(2, 0)] = Rgb(128, 127, 128);
  picture.pixels[At(3, 0)] = Rgb(128, 128, 129);
  picture.pixels[At(4, 0)] = 0x00808080;  // BackgroundGray whatever the unused top byte holds
  picture.pixels[At(39, 39)] = Rgb(255, 255, 255);

  const PixelRect changed = surface.DrawPicture(&picture, 61, true);
  // The changed rectangle is cell 61's whole 40 by 40 square at (264, 200), even though most
  // pixels were skipped.
  EXPECT_EQ(changed, (PixelRect{264, 200, 40, 40}));
  EXPECT_EQ(surface.ColorAt(264, 200), 0x00000000u);
  EXPECT_EQ(surface.ColorAt(265, 200), 0x00808081u);
  EXPECT_EQ(surface.ColorAt(266, 200), 0x00807F80u);
  EXPECT_EQ(surface.ColorAt(267, 200), 0x00818080u);
  // Pixel (4,0) has a zero top byte yet still matches the key, so it is skipped and black remains.
  EXPECT_EQ(surface.ColorAt(268, 200), 0x00000000u);
  EXPECT_EQ(surface.ColorAt(303, 239), 0x00FFFFFFu);
  EXPECT_EQ(surface.ColorAt(263, 200), BackgroundGray);
  EXPECT_EQ(surface.ColorAt(304, 239), BackgroundGray);
}

TEST(BoardSurface, UnkeyedDrawingCopiesAllPixelsIncludingTheKey) {
  BoardSurface surface;
  const CellPicture black = Filled(Rgb(0, 0, 0));
  surface.DrawPicture(&black, 22, false);
  CellPicture picture = Filled(Rgb(128, 128, 128));
  picture.pixels[At(20, 20)] = Rgb(10, 20, 30);
  surface.DrawPicture(&picture, 22, false);
  // Cell 22 ends the odd row 1 at the board's right edge.
  EXPECT_EQ(surface.ColorAt(504, 40), BackgroundGray);
  EXPECT_EQ(surface.ColorAt(543, 79), BackgroundGray);
  // Picture pixel (20,20) lands at (504+20, 40+20). Rgb(10,20,30) reads back as 0x1E140A.
  EXPECT_EQ(surface.ColorAt(524, 60), 0x001E140Au);
}

TEST(BoardSurface, MissingPicturesAndCellsOffTheBoardDrawNothing) {
  BoardSurface surface;
  const CellPicture black = Filled(Rgb(0, 0, 0));
  // Each refused draw returns an empty rectangle, and the loop below checks that no pixel changed.
  EXPECT_EQ(surface.DrawPicture(nullptr, 61, false), PixelRect{});
  EXPECT_EQ(surface.DrawPicture(&black, 0, false), PixelRect{});
  EXPECT_EQ(surface.DrawPicture(&black, 122, false), PixelRect{});
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x)
      ASSERT_EQ(surface.ColorAt(x, y), BackgroundGray);
  }
}

TEST(CellPictureSet, FindsWhatWasSetAndNothingElse) {
  CellPictureSet set;
  set.Set(CatImage, Filled(Rgb(1, 2, 3)));
  ASSERT_NE(set.Find(CatImage), nullptr);
  EXPECT_EQ(set.Find(CatImage)->pixels[0], Rgb(1, 2, 3));
  EXPECT_EQ(set.Find(EmptyCellImage), nullptr);
  EXPECT_EQ(set.Find(FenceImage), nullptr);
}

}  // namespace
}  // namespace morlune
