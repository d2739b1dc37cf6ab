// The keyboard cursor's ring: shown over the board and never drawn into it, visible around
// every cell at every picture size, and never over a neighbouring disc.
#include "morlune/CursorRing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "morlune/SurfaceView.h"

namespace morlune {
namespace {

constexpr SurfacePixel White = 0xFFFFFFFF;

// A white disc on key-gray corners, `size` pixels square: the shape every picture has.
std::vector<SurfacePixel> DiscPixels(int size) {
  std::vector<SurfacePixel> pixels;
  const double radius = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - radius;
      const double dy = y + 0.5 - radius;
      pixels.push_back(dx * dx + dy * dy <= radius * radius ? White
                                                            : ToSurfacePixel(BackgroundGray));
    }
  }
  return pixels;
}

CellPictureSet DiscPictures() {
  CellPicture disc;
  const std::vector<SurfacePixel> pixels = DiscPixels(CellImageSize);
  std::copy(pixels.begin(), pixels.end(), disc.pixels.begin());
  CellPictureSet set;
  set.Set(EmptyCellImage, disc);
  return set;
}

class RingView final : public SurfaceView {
 public:
  explicit RingView(std::vector<ScaledPictureSet> larger)
      : SurfaceView(DiscPictures(), std::move(larger)) {}
  void ShowInfo(std::string_view, std::string_view) override {}
  std::vector<PixelRect> changed;

 private:
  void SurfaceChanged(const PixelRect& rect) override { changed.push_back(rect); }
};

// A board of white discs at `pictureSize` device pixels per cell.
RingView DiscBoard(int pictureSize) {
  std::vector<ScaledPictureSet> larger;
  for (const int size : {60, 80, 120}) {
    ScaledPictureSet set(size);
    set.Set(EmptyCellImage, {size, DiscPixels(size)});
    larger.push_back(std::move(set));
  }
  RingView view(std::move(larger));
  view.SetDeviceScale(static_cast<double>(pictureSize) / CellImageSize);
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    view.DrawCell(EmptyCellImage, cell, true);
  view.changed.clear();
  return view;
}

// Whether board point (x, y) lies on the disc of a cell other than `cell`.
bool OnAnotherDisc(double x, double y, CellIndex cell) {
  for (CellIndex other = 1; other <= CellCount; ++other) {
    if (other == cell) continue;
    const PixelPoint origin = CellOrigin(other);
    const double dx = x - (origin.x + CellImageSize / 2.0);
    const double dy = y - (origin.y + CellImageSize / 2.0);
    if (dx * dx + dy * dy < (CellImageSize / 2.0) * (CellImageSize / 2.0)) return true;
  }
  return false;
}

TEST(CursorRing, AreaIsTheSquareGrownByTheMarginAndCutToTheBoard) {
  struct Case {
    CellIndex cell;
    PixelRect area;
  };
  const Case cases[] = {
      {61, {260, 196, 48, 48}},   // the centre, an odd row
      {1, {0, 0, 44, 44}},        // the top-left corner
      {22, {500, 36, 44, 48}},    // an odd row's last disc ends at the board's edge
      {121, {476, 396, 48, 44}},  // the bottom-right corner
      {NoCell, {}},
      {CellCount + 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CursorArea(c.cell), c.area) << "cell " << c.cell;
}

// At every size the picture sets come in, around corner, edge and inner cells: both bands
// show, nothing outside the area changes, and no pixel of another disc is touched.
TEST(CursorRing, ShowsBothBandsAroundTheDiscAndNothingElse) {
  for (const int size : {40, 60, 80, 120}) {
    RingView view = DiscBoard(size);
    const ShownBoard shown = view.Shown();
    ASSERT_EQ(shown.pictureSize, size);
    for (const CellIndex cell : {1, 11, 12, 22, 61, 111, 121, 50, 72}) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", cell " << cell);
      const ShownPatch patch = PaintCursorRing(shown.pixels, shown.width, size, cell);
      const PixelRect& where = patch.where;
      ASSERT_EQ(where, ToDeviceRect(CursorArea(cell), size));
      ASSERT_EQ(patch.pixels.size(), static_cast<std::size_t>(where.width) * where.height);
      int ink = 0;
      int halo = 0;
      for (int y = 0; y < where.height; ++y) {
        for (int x = 0; x < where.width; ++x) {
          const SurfacePixel painted = patch.pixels[static_cast<std::size_t>(y) * where.width + x];
          const SurfacePixel below =
              shown.pixels[static_cast<std::size_t>(where.y + y) * shown.width + where.x + x];
          ink += ToBoardColor(painted) == CursorInkColor;
          halo += ToBoardColor(painted) == CursorHaloColor;
          if (painted == below) continue;
          // The middle of the device pixel, in board pixels.
          const double scale = static_cast<double>(CellImageSize) / size;
          ASSERT_FALSE(
              OnAnotherDisc((where.x + x + 0.5) * scale, (where.y + y + 0.5) * scale, cell))
              << "device pixel " << where.x + x << "," << where.y + y;
        }
      }
      // Solid bands, a board pixel or more wide, all the way round.
      EXPECT_GT(ink, 4 * 20 * size / CellImageSize);
      EXPECT_GT(halo, 4 * 10 * size / CellImageSize);
    }
  }
}

TEST(CursorRing, IsShownOverTheBoardAndNeverDrawnIntoIt) {
  RingView view = DiscBoard(80);
  const std::vector<SurfacePixel> board(view.Surface().Pixels(),
                                        view.Surface().Pixels() + BoardWidth * BoardHeight);
  const ShownBoard shownBefore = view.Shown();
  const std::vector<SurfacePixel> shown(
      shownBefore.pixels, shownBefore.pixels + shownBefore.width * shownBefore.height);
  EXPECT_TRUE(view.CursorPatch().pixels.empty());

  view.ShowCursorAt(61);
  EXPECT_EQ(view.CursorCell(), 61);
  EXPECT_EQ(view.changed, std::vector<PixelRect>{CursorArea(61)});
  const ShownPatch patch = view.CursorPatch();
  EXPECT_EQ(patch.where, ToDeviceRect(CursorArea(61), 80));
  EXPECT_NE(patch.pixels, std::vector<SurfacePixel>(patch.pixels.size(), White));

  // Moving it reports where it was and where it is; showing it again where it is, nothing.
  view.changed.clear();
  view.ShowCursorAt(62);
  view.ShowCursorAt(62);
  EXPECT_EQ(view.changed, (std::vector<PixelRect>{CursorArea(61), CursorArea(62)}));
  view.changed.clear();
  view.ShowCursorAt(NoCell);
  view.ShowCursorAt(CellCount + 1);  // names no cell: as hidden
  EXPECT_EQ(view.changed, std::vector<PixelRect>{CursorArea(62)});
  EXPECT_TRUE(view.CursorPatch().pixels.empty());

  view.ShowCursorAt(1);
  EXPECT_TRUE(std::equal(board.begin(), board.end(), view.Surface().Pixels()));
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), view.Shown().pixels));
  for (const PixelPoint point : {PixelPoint{0, 0}, PixelPoint{20, 42}, PixelPoint{41, 20}})
    EXPECT_EQ(view.ColorAt(point.x, point.y), BackgroundGray);
}

}  // namespace
}  // namespace morlune
