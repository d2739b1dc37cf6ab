// Board pixels and device pixels: which device pixels show a rectangle of the board, which
// board pixel a device pixel shows, and which picture sizes keep the board's grid whole.
#include "morlune/DeviceScaling.h"

#include <gtest/gtest.h>

#include <utility>

#include "morlune/CellPictureSizes.h"
#include "morlune/CursorRing.h"

namespace morlune {
namespace {

// Device pixels per board pixels as a display has them: whole, as at 192 DPI, or not, as at
// 110 DPI (110 device pixels to 96 board pixels) or 50 pixel pictures (50 to 40).
struct Ratio {
  int device;
  int board;
};

TEST(DeviceScale, ARectangleOfBoardPixelsCoversEveryDevicePixelItTouchesAtAnyRatio) {
  struct Case {
    PixelRect board;
    Ratio ratio;
    PixelRect device;
  };
  const Case cases[] = {
      {{264, 200, 40, 40}, {192, 96}, {528, 400, 80, 80}},
      {{1, 1, 1, 1}, {120, 96}, {1, 1, 2, 2}},              // board 1..2 is device 1.25..2.5
      {{264, 200, 40, 40}, {110, 96}, {302, 229, 47, 46}},  // 302.5..348.3 by 229.2..275
      {{0, 0, BoardWidth, BoardHeight}, {110, 96}, {0, 0, 624, 505}},
      {{0, 0, BoardWidth, BoardHeight}, {50, 40}, {0, 0, 680, 550}},
      {{-1, -2, 1, 1}, {50, 40}, {-2, -3, 2, 2}},  // left of and above the board too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToDeviceRect(c.board, c.ratio.device, c.ratio.board), c.device)
        << c.ratio.device << "/" << c.ratio.board << " at " << c.board.x << "," << c.board.y;
  }
  // A picture size is the ratio to 40 board pixels: the same rectangles as the DPI it is
  // drawn for.
  for (const auto& [pictureSize, dpi] : {std::pair{40, 96}, {50, 120}, {60, 144}, {80, 192}}) {
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      ASSERT_EQ(ToDeviceRect(CursorArea(cell), pictureSize),
                ToDeviceRect(CursorArea(cell), dpi, 96))
          << "picture size " << pictureSize << ", cell " << cell;
    }
  }
}

// A press on a device pixel goes to the first board pixel it shows: one whose device rectangle
// holds it, where the board pixel before it does not.
TEST(DeviceScale, ADevicePixelGoesToTheFirstBoardPixelItShows) {
  for (const Ratio ratio : {Ratio{96, 96}, Ratio{110, 96}, Ratio{120, 96}, Ratio{144, 96},
                            Ratio{192, 96}, Ratio{50, 40}, Ratio{120, 40}}) {
    const auto shown = [ratio](int board) {
      return ToDeviceRect({board, 0, 1, 1}, ratio.device, ratio.board);
    };
    for (int device = -2 * ratio.device; device < 600 * ratio.device / ratio.board; ++device) {
      SCOPED_TRACE(testing::Message()
                   << ratio.device << "/" << ratio.board << ", device pixel " << device);
      const PixelPoint board = ToBoardPixel({device, device}, ratio.device, ratio.board);
      ASSERT_EQ(board.x, board.y);
      ASSERT_GE(device, shown(board.x).x);
      ASSERT_LT(device, shown(board.x).x + shown(board.x).width);
      ASSERT_GE(device, shown(board.x - 1).x + shown(board.x - 1).width);
    }
  }
  EXPECT_EQ(ToBoardPixel({-1, -2}, 192, 96), (PixelPoint{-1, -1}));
  EXPECT_EQ(ToBoardPixel({1087, 879}, 192, 96), (PixelPoint{543, 439}));
  EXPECT_EQ(ToBoardPixel({379, 4}, 120, 96), (PixelPoint{303, 3}));
}

// A size is usable exactly when every cell's square, and the board itself, start and end on
// whole device pixels; worked out here cell by cell, not from the pitches' common step.
TEST(DeviceScale, APictureSizeIsUsableExactlyWhenEveryCellLandsOnWholeDevicePixels) {
  const auto lands = [](int boardEdge, int size) { return boardEdge * size % CellImageSize == 0; };
  for (int size = 0; size <= 4 * CellImageSize; ++size) {
    bool whole = size >= CellImageSize && lands(BoardWidth, size) && lands(BoardHeight, size);
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      const PixelRect square = CellSquare(cell);
      whole = whole && lands(square.x, size) && lands(square.y, size) &&
              lands(square.x + square.width, size) && lands(square.y + square.height, size);
    }
    EXPECT_EQ(IsDevicePictureSize(size), whole) << "size " << size;
  }
  // The sizes the artwork is drawn at are all usable: a view drops any that is not.
  for (const int size : ScaledCellPictureSizes)
    EXPECT_TRUE(IsDevicePictureSize(size)) << "size " << size;
}

}  // namespace
}  // namespace morlune
