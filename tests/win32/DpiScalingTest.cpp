// The window and the board at the screen's DPI, the cursor's ring over it too. These run in every
// pass of the Windows tests; scripts/windows-test.sh runs them once more with Wine set to 192 DPI
// and MORLUNE_EXPECTED_DPI=192, so that a Wine which ignored the setting fails rather than passes
// at 96.
#include "DpiScaling.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "GameWindowFixture.h"
#include "WindowFrame.h"
#include "WindowPixels.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CursorRing.h"

namespace morlune::testing {
namespace {

TEST(DpiScaling, TheBoardsSizeAtEachDpiIsRoundedUpToWholeDevicePixels) {
  struct Case {
    UINT dpi;
    SIZE size;
  };
  for (const Case& test :
       {Case{96, {544, 440}}, Case{120, {680, 550}}, Case{144, {816, 660}}, Case{168, {952, 770}},
        Case{192, {1088, 880}}, Case{288, {1632, 1320}}, Case{100, {567, 459}}}) {
    const SIZE size = BoardSizeAtDpi(test.dpi);
    EXPECT_EQ(size.cx, test.size.cx) << test.dpi;
    EXPECT_EQ(size.cy, test.size.cy) << test.dpi;
  }
}

TEST(DpiScaling, ADevicePixelPressesTheBoardPixelItLiesIn) {
  struct Case {
    UINT dpi;
    POINT device;
    POINT board;
  };
  const Case cases[] = {
      {96, {303, 220}, {303, 220}},   {192, {607, 441}, {303, 220}}, {192, {608, 440}, {304, 220}},
      {144, {455, 330}, {303, 220}},  {144, {456, 331}, {304, 220}}, {120, {379, 4}, {303, 3}},
      {120, {380, 5}, {304, 4}},      {192, {0, 1}, {0, 0}},         {192, {-1, -2}, {-1, -1}},
      {192, {1087, 879}, {543, 439}},
  };
  for (const Case& test : cases) {
    const POINT board = BoardPixelAtDpi(test.device.x, test.device.y, test.dpi);
    EXPECT_EQ(board.x, test.board.x) << test.dpi << ": " << test.device.x;
    EXPECT_EQ(board.y, test.board.y) << test.dpi << ": " << test.device.y;
  }
}

TEST(DpiScaling, ARectangleOfBoardPixelsCoversEveryDevicePixelItTouches) {
  EXPECT_EQ(ToDeviceRect({264, 200, 40, 40}, 192, BaseDpi), (PixelRect{528, 400, 80, 80}));
  // Board 1..2 is device 1.25..2.5.
  EXPECT_EQ(ToDeviceRect({1, 1, 1, 1}, 120, BaseDpi), (PixelRect{1, 1, 2, 2}));
}

// Where a device pixel's whole square lies against the cursor's ring around a cell: on the
// disc's side of it, in its dark band, in its light band, beyond it, or across one of its
// edges, where it is blended.
enum class RingPart { Inside, Dark, Light, Beyond, Edge };

RingPart PartOfRing(int x, int y, int pictureSize, CellIndex cell) {
  const double perDevice = static_cast<double>(CellImageSize) / pictureSize;
  const PixelPoint origin = CellOrigin(cell);
  // The square's nearest and farthest distance from the cell's centre, along each axis.
  const auto span = [perDevice](int device, int cellStart) {
    const double low = device * perDevice - (cellStart + CellImageSize / 2.0);
    const double high = low + perDevice;
    const double nearest = low > 0 ? low : (high < 0 ? -high : 0.0);
    return std::pair{nearest, std::max(std::abs(low), std::abs(high))};
  };
  const auto [nearX, farX] = span(x, origin.x);
  const auto [nearY, farY] = span(y, origin.y);
  const double nearest = std::hypot(nearX, nearY);
  const double farthest = std::hypot(farX, farY);
  if (farthest <= 20.5) return RingPart::Inside;
  if (nearest >= 24.0) return RingPart::Beyond;
  if (nearest >= 20.5 && farthest <= 22.5) return RingPart::Dark;
  if (nearest >= 22.5 && farthest <= 24.0) return RingPart::Light;
  return RingPart::Edge;
}

// A window shown as the program shows it, at whatever DPI this run has.
class WindowAtDpi : public GameWindowFixture {
 protected:
  void SetUp() override {
    GameWindowFixture::SetUp();
    dpi_ = GetDpiForWindow(Main());
    if (const char* expected = std::getenv("MORLUNE_EXPECTED_DPI")) {
      ASSERT_EQ(dpi_, static_cast<UINT>(std::stoi(expected))) << "Wine did not take the DPI";
    }
    board_ = BoardSizeAtDpi(dpi_);
  }

  // A key pressed while the main window has the keyboard.
  void Key(UINT key) { SendMessageW(Main(), WM_KEYDOWN, key, 1); }

  // The window in the screen's top-left corner, where the whole board is on the screen, at
  // 200% too, so that the screen can be read back.
  void MoveToScreenCorner() {
    SetWindowPos(Main(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
  }

  // What the system does when the window is moved to a screen of this DPI: it sends
  // WM_DPICHANGED with the new DPI and a frame scaled to it. Here the test sends it, as Wine
  // has one scale for every screen.
  void MoveToDpi(UINT dpi) {
    RECT frame{};
    GetWindowRect(Main(), &frame);
    const LONG width =
        (frame.right - frame.left) * static_cast<LONG>(dpi) / static_cast<LONG>(Canvas().Dpi());
    const LONG height =
        (frame.bottom - frame.top) * static_cast<LONG>(dpi) / static_cast<LONG>(Canvas().Dpi());
    RECT suggested{frame.left, frame.top, frame.left + width, frame.top + height};
    SendMessageW(Main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
  }

  // A press at a device pixel of the canvas, as the system delivers it.
  void PressAtDevicePixel(int x, int y) {
    SendMessageW(CanvasWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(CanvasWindow(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  int FirstDevicePixelOf(int board) const {
    return static_cast<int>((static_cast<long long>(board) * dpi_ + BaseDpi - 1) / BaseDpi);
  }

  // The canvas's pixels as the system would put them on the screen, checked against the
  // buffer drawn for its DPI, one to one.
  WindowImage ExpectCanvasShowsItsBuffer() {
    // Drawn into memory: at 200% the window is wider than the test screen, whose edge would
    // clip a copy from the window's own device context.
    WindowImage image = CaptureByPrintWindow(CanvasWindow());
    const ShownBoard shown = Canvas().Shown();
    EXPECT_EQ(image.width, shown.width);
    EXPECT_EQ(image.height, shown.height);
    if (image.width != shown.width || image.height != shown.height) return image;
    long differing = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const SurfacePixel expected = shown.pixels[static_cast<std::size_t>(y) * shown.width + x];
        if ((image.At(x, y) | 0xFF000000u) == expected) continue;
        if (differing++ == 0) {
          ADD_FAILURE() << "first differing device pixel " << x << "," << y << ": shows "
                        << std::hex << image.At(x, y) << ", drawn " << expected << std::dec;
        }
      }
    }
    EXPECT_EQ(differing, 0);
    return image;
  }

  UINT dpi_ = BaseDpi;
  SIZE board_{};
};

TEST_F(WindowAtDpi, TheClientAreaIsTheBoardAtTheScreensScaleAndTheCanvasFillsIt) {
  RECT client{};
  GetClientRect(Main(), &client);
  EXPECT_EQ(client.right, board_.cx);
  EXPECT_EQ(client.bottom, board_.cy);
  RECT canvas{};
  GetClientRect(CanvasWindow(), &canvas);
  EXPECT_EQ(canvas.right, board_.cx);
  EXPECT_EQ(canvas.bottom, board_.cy);
  EXPECT_EQ(Canvas().Dpi(), dpi_);
}

// The window starts centred for its initial size at the screen's scale, and keeps that
// top-left corner while it is fitted around the board.
TEST_F(WindowAtDpi, StartsCentredForTheInitialSizeAtTheScreensScale) {
  const SIZE outer = InitialOuterSizeAtDpi(dpi_);
  EXPECT_EQ(outer.cx, MulDiv(578, static_cast<int>(dpi_), 96));
  EXPECT_EQ(outer.cy, MulDiv(527, static_cast<int>(dpi_), 96));
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  RECT workArea{0, 0, width, height};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const ScreenPoint expected = InitialWindowPosition(
      {0, 0, width, height},
      {workArea.left, workArea.top, workArea.right - workArea.left, workArea.bottom - workArea.top},
      outer.cx, outer.cy);
  RECT frame{};
  GetWindowRect(Main(), &frame);
  EXPECT_EQ(frame.left, expected.x);
  EXPECT_EQ(frame.top, expected.y);
}

// Moved to a screen of another scale, the window takes that scale's board and pictures, and
// back again.
TEST_F(WindowAtDpi, MovingToAScreenOfAnotherScaleLaysTheWindowOutAgain) {
  StartGameWithWalls(DistantWalls);
  const UINT other = dpi_ == BaseDpi ? 2 * BaseDpi : BaseDpi;
  for (const UINT dpi : {other, dpi_}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dpi);

    const SIZE board = BoardSizeAtDpi(dpi);
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_EQ(client.right, board.cx);
    EXPECT_EQ(client.bottom, board.cy);
    RECT canvas{};
    GetClientRect(CanvasWindow(), &canvas);
    EXPECT_EQ(canvas.right, board.cx);
    EXPECT_EQ(canvas.bottom, board.cy);
    EXPECT_EQ(Canvas().Dpi(), dpi);
    ASSERT_EQ(Canvas().Shown().width, board.cx) << "the board is not drawn for " << dpi << " DPI";
    // The game drawn so far is shown again, at the new scale.
    ExpectCanvasShowsItsBuffer();
  }
}

// The grey device column beside a disc is refused and the disc's own last one is taken; to
// the left likewise, on another cell.
TEST_F(WindowAtDpi, APressIsTakenExactlyWhereTheBoardPixelUnderItIsNotGray) {
  StartGameWithWalls(DistantWalls);
  for (const auto& [cell, rightEdge] : {std::pair{3, true}, {5, false}}) {
    SCOPED_TRACE(cell);
    const PixelPoint origin = CellOrigin(cell);
    const int row = FirstDevicePixelOf(origin.y + CellImageSize / 2);
    const int inside =
        rightEdge ? FirstDevicePixelOf(origin.x + CellImageSize) - 1 : FirstDevicePixelOf(origin.x);
    const int outside = rightEdge ? inside + 1 : inside - 1;
    PressAtDevicePixel(outside, row);
    EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(cell)], OpenCell);
    PressAtDevicePixel(inside, row);
    EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(cell)], PlayerWall);
  }
}

// What the screen shows is the buffer drawn for this DPI, one to one; above 96 DPI the discs'
// edges are drawn at the screen's resolution, not as enlarged board pixels.
TEST_F(WindowAtDpi, TheScreenShowsTheBoardDrawnForItsDpiWithSmoothEdges) {
  StartGameWithWalls(DistantWalls);
  PumpMessages();
  ASSERT_EQ(Canvas().Shown().width, board_.cx) << "no pictures drawn for " << dpi_ << " DPI";
  const WindowImage image = ExpectCanvasShowsItsBuffer();
  if (dpi_ != 2 * BaseDpi) return;
  long edgeBlocks = 0;
  long mixedBlocks = 0;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      const Color board = Canvas().ColorAt(x, y);
      if (board == BackgroundGray || board == 0x00FFFFFFu || board == 0u) continue;
      ++edgeBlocks;
      const std::uint32_t a = image.At(2 * x, 2 * y);
      if (a != image.At(2 * x + 1, 2 * y) || a != image.At(2 * x, 2 * y + 1) ||
          a != image.At(2 * x + 1, 2 * y + 1)) {
        ++mixedBlocks;
      }
    }
  }
  ASSERT_GT(edgeBlocks, 1000);
  EXPECT_GT(mixedBlocks * 2, edgeBlocks) << mixedBlocks << " of " << edgeBlocks;
}

// The ring lies over the board and changes only its cell's square and the gray right around it:
// black next to the disc, the warm yellow outside, anti-aliased between, on the screen as in a
// copy printed from the window. Moved, it leaves nothing behind; a press takes it away.
TEST_F(WindowAtDpi, TheScreenShowsTheCursorRingOverTheBoardAroundItsCellAlone) {
  MoveToScreenCorner();
  StartGameWithWalls(DistantWalls);
  Key(VK_RIGHT);  // shown on the centre
  Key(VK_RIGHT);  // and moved on
  constexpr CellIndex cursor = 62;
  ASSERT_EQ(Canvas().CursorCell(), cursor);
  const ShownBoard shown = Canvas().Shown();
  const WindowImage screen = CaptureFromScreen(CanvasWindow());
  ASSERT_EQ(screen.width, shown.width);
  ASSERT_EQ(screen.height, shown.height);
  const PixelRect area = ToDeviceRect(CursorArea(cursor), shown.pictureSize);
  const ShownPatch patch = Canvas().CursorPatch();
  ASSERT_EQ(patch.where, area);

  long offTheBoard = 0;
  long dark = 0;
  long light = 0;
  long wrongBand = 0;
  long unlikeThePatch = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const std::uint32_t seen = screen.At(x, y);
      const SurfacePixel board = shown.pixels[static_cast<std::size_t>(y) * shown.width + x];
      const bool inArea =
          x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
      if (!inArea) {
        offTheBoard += seen != board ? 1 : 0;
        continue;
      }
      unlikeThePatch +=
          seen != patch.pixels[static_cast<std::size_t>(y - area.y) * area.width + (x - area.x)];
      switch (PartOfRing(x, y, shown.pictureSize, cursor)) {
        case RingPart::Inside:
        case RingPart::Beyond:
          offTheBoard += seen != board ? 1 : 0;
          break;
        case RingPart::Dark:
          ++dark;
          wrongBand += seen != 0xFF000000u ? 1 : 0;
          break;
        case RingPart::Light:
          ++light;
          wrongBand += seen != 0xFFFFD200u ? 1 : 0;
          break;
        case RingPart::Edge:
          break;
      }
    }
  }
  EXPECT_EQ(offTheBoard, 0) << "device pixels off the board away from the ring";
  EXPECT_EQ(wrongBand, 0) << "device pixels of the ring's bands in another colour";
  EXPECT_EQ(unlikeThePatch, 0) << "device pixels unlike the ring's patch";
  EXPECT_GT(dark, 50);
  EXPECT_GT(light, 4);

  const WindowImage printed = CaptureByPrintWindow(CanvasWindow());
  EXPECT_TRUE(printed.pixels == screen.pixels) << "a copy printed from the window differs";

  const PixelPoint open = CenterOf(111);
  PressAtDevicePixel(FirstDevicePixelOf(open.x), FirstDevicePixelOf(open.y));
  EXPECT_EQ(Canvas().CursorCell(), NoCell);
  const ShownBoard after = Canvas().Shown();
  const WindowImage pressed = CaptureFromScreen(CanvasWindow());
  long differing = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      differing += pressed.At(x, y) != after.pixels[static_cast<std::size_t>(y) * after.width + x];
    }
  }
  EXPECT_EQ(differing, 0) << "device pixels off the board after a press hid the ring";
}

// At a DPI without pictures of its own the board is scaled down from larger ones, and the ring
// with it: it shows around its cell, and nowhere else does the screen change.
TEST_F(WindowAtDpi, AtADpiWithoutItsOwnPicturesTheRingIsScaledWithTheBoard) {
  constexpr UINT odd = 110;
  MoveToScreenCorner();
  MoveToDpi(odd);
  ASSERT_EQ(Canvas().Dpi(), odd);
  StartGameWithWalls(DistantWalls);
  ASSERT_NE(Canvas().Shown().width, BoardSizeAtDpi(odd).cx) << "the pictures are not scaled";
  Key(VK_UP);
  ASSERT_EQ(Canvas().CursorCell(), StartCell);
  const WindowImage ringed = CaptureFromScreen(CanvasWindow());
  // The same board again, with the ring hidden.
  StartGameWithWalls(DistantWalls);
  ASSERT_EQ(Canvas().CursorCell(), NoCell);
  const WindowImage plain = CaptureFromScreen(CanvasWindow());
  ASSERT_EQ(ringed.width, BoardSizeAtDpi(odd).cx);
  ASSERT_EQ(plain.width, ringed.width);

  // Scaling blends each device pixel with its neighbours: one more around the area.
  const PixelRect ring = ToDeviceRect(CursorArea(StartCell), odd, BaseDpi);
  RECT area{ring.x, ring.y, ring.x + ring.width, ring.y + ring.height};
  InflateRect(&area, 1, 1);
  long changedOutside = 0;
  long changedInside = 0;
  for (int y = 0; y < ringed.height; ++y) {
    for (int x = 0; x < ringed.width; ++x) {
      const bool changed = ringed.At(x, y) != plain.At(x, y);
      const POINT at{x, y};
      (PtInRect(&area, at) ? changedInside : changedOutside) += changed ? 1 : 0;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, 100);

  // Across the bands to the right of the centre, on the centre's row: black, then yellow.
  const PixelPoint origin = CellOrigin(StartCell);
  const auto device = [](double board) {
    return static_cast<int>(board * odd / static_cast<double>(BaseDpi));
  };
  const int row = device(origin.y + 20.0);
  const std::uint32_t black = ringed.At(device(origin.x + 20.0 + 21.5), row);
  const std::uint32_t yellow = ringed.At(device(origin.x + 20.0 + 23.25), row);
  for (const int shift : {0, 8, 16}) {
    EXPECT_LT((black >> shift) & 0xFFu, 0x50u) << std::hex << black;
  }
  EXPECT_GT(static_cast<int>((yellow >> 16) & 0xFFu) - static_cast<int>(yellow & 0xFFu), 0x60)
      << std::hex << yellow;
}

}  // namespace
}  // namespace morlune::testing
