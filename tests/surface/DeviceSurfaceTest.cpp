/*
 * Tests the device-pixel surface and SurfaceView's scaling. A DeviceSurface for picture size s is
 * the board scaled by s/40, with every cell square on whole device pixels. Keyed drawing skips the
 * key color whatever its top byte, and pictures of another size are refused. The SurfaceView tests
 * drive RecordingView and LoadingView through SetDeviceScale and DrawCell. They compare what is
 * shown against a DeviceSurface drawn directly with the same steps, and check that the game still
 * reads and hears of changes in board pixels.
 */
#include "morlune/DeviceSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "morlune/BoardGeometry.h"
#include "morlune/SurfaceView.h"

namespace morlune {
namespace {

constexpr SurfacePixel Rgb(int red, int green, int blue) {
  return 0xFF000000u | static_cast<SurfacePixel>(red << 16 | green << 8 | blue);
}

// The opaque form of BackgroundGray, the color keyed drawing treats as transparent.
constexpr SurfacePixel KeyPixel = Rgb(128, 128, 128);

// A picture `size` square painted by `paint(x, y)`.
ScaledCellPicture Painted(int size, const std::function<SurfacePixel(int, int)>& paint) {
  // Filled row by row, so pixel (x, y) sits at y * size + x, as the probe indices below assume.
  ScaledCellPicture picture{size, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      picture.pixels.push_back(paint(x, y));
  }
  return picture;
}

ScaledCellPicture Filled(int size, SurfacePixel pixel) {
  return Painted(size, [pixel](int, int) { return pixel; });
}

TEST(DeviceSurface, KeepsTheBoardsGridInWholeDevicePixelsAtEverySize) {
  struct Case {
    int size;
    int width;
    int height;
  };
  // Width and height are 544 and 440 scaled by size/40. For example, at 50 that gives 544*50/40 =
  // 680 and 440*50/40 = 550.
  for (const Case& test : {Case{40, 544, 440}, Case{50, 680, 550}, Case{60, 816, 660},
                           Case{70, 952, 770}, Case{80, 1088, 880}, Case{120, 1632, 1320}}) {
    SCOPED_TRACE(test.size);
    const DeviceSurface surface(test.size);
    EXPECT_EQ(surface.Width(), test.width);
    EXPECT_EQ(surface.Height(), test.height);
    EXPECT_EQ(surface.ColorAt(0, 0), BackgroundGray);
    EXPECT_EQ(surface.ColorAt(test.width - 1, test.height - 1), BackgroundGray);
    EXPECT_EQ(surface.ColorAt(test.width, 0), UnreadableColor);
    EXPECT_EQ(surface.ColorAt(0, -1), UnreadableColor);
    // Every cell lands where its board square does, scaled; the last of an odd row ends at
    // the right edge, the last row at the bottom.
    for (const CellIndex cell : {1, 13, 22, 61, 121}) {
      const PixelPoint origin = CellOrigin(cell);
      const PixelRect board{origin.x, origin.y, CellImageSize, CellImageSize};
      const ScaledCellPicture picture = Filled(test.size, Rgb(1, 2, 3));
      // A fresh surface per cell, so each changed rectangle comes from one draw only.
      DeviceSurface drawn(test.size);
      const PixelRect changed = drawn.DrawPicture(&picture, cell, false);
      EXPECT_EQ(changed, drawn.DeviceRect(board)) << "cell " << cell;
      EXPECT_EQ(changed.width, test.size);
      // Cross-multiplied so the origin must scale exactly, without rounding. Cell 61 at size 50
      // gives 264*50/40 = 330, and 330*40 = 264*50.
      EXPECT_EQ(changed.x * CellImageSize, origin.x * test.size) << "cell " << cell;
      EXPECT_EQ(changed.y * CellImageSize, origin.y * test.size) << "cell " << cell;
    }
    // A square touching both the board's right and bottom edges must end exactly at the device
    // surface's edges.
    const PixelRect last = DeviceSurface(test.size).DeviceRect({504, 400, 40, 40});
    EXPECT_EQ(last.x + last.width, test.width);
    EXPECT_EQ(last.y + last.height, test.height);
  }
}

TEST(DeviceSurface, ARectangleOfBoardPixelsCoversEveryDevicePixelItTouches) {
  const DeviceSurface surface(50);  // 1.25 device pixels a board pixel
  // Board pixel 0..1 spans device 0..1.25, touching device pixels 0 and 1.
  EXPECT_EQ(surface.DeviceRect({0, 0, 1, 1}), (PixelRect{0, 0, 2, 2}));
  // x 1..3 spans device 1.25..3.75, which is pixels 1 to 3. y 3..4 spans 3.75..5, which is pixels
  // 3 and 4.
  EXPECT_EQ(surface.DeviceRect({1, 3, 2, 1}), (PixelRect{1, 3, 3, 2}));
  // x 4..8 maps exactly to 5..10, and y 8..16 to 10..20, so nothing is widened.
  EXPECT_EQ(surface.DeviceRect({4, 8, 4, 8}), (PixelRect{5, 10, 5, 10}));
  EXPECT_EQ(surface.DeviceRect({0, 0, BoardWidth, BoardHeight}), (PixelRect{0, 0, 680, 550}));
}

TEST(DeviceSurface, DrawsWithTheBoardsKeyRuleAndRefusesAnotherSize) {
  DeviceSurface surface(60);
  const ScaledCellPicture black = Filled(60, Rgb(0, 0, 0));
  surface.DrawPicture(&black, 61, false);  // cell 61 starts at board 264,200: device 396,300
  ScaledCellPicture probe = Filled(60, KeyPixel);
  // One step off the key in red only, so it is drawn when keyed.
  probe.pixels[1] = Rgb(129, 128, 128);
  probe.pixels[2] = 0x00808080;  // the key whatever the unused top byte holds
  probe.pixels[59 * 60 + 59] = Rgb(255, 255, 255);

  surface.DrawPicture(&probe, 61, true);
  // Key pixels are skipped, so the black underlay shows at picture pixels 0 and 2.
  EXPECT_EQ(surface.ColorAt(396, 300), 0x00000000u);
  EXPECT_EQ(surface.ColorAt(397, 300), 0x00808081u);
  EXPECT_EQ(surface.ColorAt(398, 300), 0x00000000u);
  EXPECT_EQ(surface.ColorAt(455, 359), 0x00FFFFFFu);
  EXPECT_EQ(surface.ColorAt(395, 300), BackgroundGray);

  // Unkeyed drawing copies key pixels too, so the gray now replaces the black.
  surface.DrawPicture(&probe, 61, false);
  EXPECT_EQ(surface.ColorAt(396, 300), BackgroundGray);
  EXPECT_EQ(surface.ColorAt(398, 300), BackgroundGray);

  // A 50-pixel picture on a 60-pixel surface is refused with an empty rectangle, as are cell 0 and
  // null. The reads below show the earlier drawing is untouched.
  const ScaledCellPicture small = Filled(50, Rgb(9, 9, 9));
  EXPECT_EQ(surface.DrawPicture(&small, 61, false), PixelRect{});
  EXPECT_EQ(surface.DrawPicture(&black, 0, false), PixelRect{});
  EXPECT_EQ(surface.DrawPicture(nullptr, 61, false), PixelRect{});
  EXPECT_EQ(surface.ColorAt(396, 300), BackgroundGray);
  EXPECT_EQ(surface.ColorAt(455, 359), 0x00FFFFFFu);
}

TEST(ScaledPictureSet, HoldsOnlyPicturesOfItsSize) {
  ScaledPictureSet set(80);
  EXPECT_FALSE(set.Set(CatImage, Filled(60, KeyPixel)));
  // The size field matches but only one pixel is given, so Set refuses it as well.
  EXPECT_FALSE(set.Set(CatImage, ScaledCellPicture{80, {KeyPixel}}));
  EXPECT_EQ(set.Find(CatImage), nullptr);
  EXPECT_TRUE(set.Set(CatImage, Filled(80, KeyPixel)));
  ASSERT_NE(set.Find(CatImage), nullptr);
  EXPECT_EQ(set.Find(CatImage)->size, 80);
  EXPECT_EQ(set.Find(EmptyCellImage), nullptr);
}

TEST(ChooseDevicePictureSize, TakesTheSetMadeForTheScaleElseTheNextLargerElseTheLargest) {
  const std::vector<int> sizes{50, 60, 80, 120};
  // 1.0 and 0.5 pick the board's own 40. 1.1 and 1.75 pick the next larger set, 50 and 80. 2.25
  // and 4.0 pick the largest, 120.
  const std::pair<double, int> cases[] = {
      {1.0, 40}, {0.5, 40},  {1.25, 50},  {1.5, 60},  {2.0, 80},          {3.0, 120},
      {1.1, 50}, {1.75, 80}, {2.25, 120}, {4.0, 120}, {120.0 / 96.0, 50}, {144.0 / 96.0, 60},
  };
  for (const auto& [scale, expected] : cases)
    EXPECT_EQ(ChooseDevicePictureSize(scale, sizes), expected) << "scale " << scale;
  // With no larger sets offered, every scale uses the board's own 40.
  EXPECT_EQ(ChooseDevicePictureSize(2.0, {}), 40);
}

// A view that records what it was told changed.
class RecordingView : public SurfaceView {
 public:
  using SurfaceView::SurfaceView;
  void ShowInfo(std::string_view, std::string_view) override {}
  std::vector<PixelRect> changes;

 protected:
  // Changes arrive here in board pixels, whatever the device scale.
  void SurfaceChanged(const PixelRect& changed) override { changes.push_back(changed); }
};

CellPicture BoardPicture(SurfacePixel pixel) {
  CellPicture picture;
  picture.pixels.fill(pixel);
  return picture;
}

// Pictures whose drawn parts differ: "left" draws only the left half, "right" only the right
// half, so a keyed draw of one leaves the other visible. Each size paints its own colours so
// that reading the wrong buffer shows.
struct Pictures {
  CellPictureSet board;
  std::vector<ScaledPictureSet> scaled;
};

Pictures HalfPictures() {
  Pictures pictures;
  auto half = [](int size, bool left, SurfacePixel ink) {
    // With left set, ink fills x < size/2 and the rest is key, so a keyed draw of the other half
    // leaves this half visible.
    return Painted(size, [=](int x, int) { return (x < size / 2) == left ? ink : KeyPixel; });
  };
  auto boardHalf = [&](bool left, SurfacePixel ink) {
    const ScaledCellPicture picture = half(CellImageSize, left, ink);
    CellPicture board;
    // Copies a 40 by 40 painted picture into the fixed-size board picture.
    std::copy(picture.pixels.begin(), picture.pixels.end(), board.pixels.begin());
    return board;
  };
  pictures.board.Set(EmptyCellImage, BoardPicture(Rgb(255, 255, 255)));
  pictures.board.Set(CatImage, boardHalf(true, Rgb(10, 0, 0)));
  pictures.board.Set(CrossImage, boardHalf(false, Rgb(20, 0, 0)));
  pictures.board.Set(FenceImage, BoardPicture(Rgb(30, 0, 0)));
  for (const int size : {50, 80}) {
    ScaledPictureSet set(size);
    // The blue channel carries the size, so each buffer's pixels differ. At 80 the cat's ink is
    // Rgb(10, 0, 80).
    set.Set(EmptyCellImage, Filled(size, Rgb(255, 255, size)));
    set.Set(CatImage, half(size, true, Rgb(10, 0, size)));
    set.Set(CrossImage, half(size, false, Rgb(20, 0, size)));
    set.Set(FenceImage, Filled(size, Rgb(30, 0, size)));
    pictures.scaled.push_back(std::move(set));
  }
  return pictures;
}

struct DrawStep {
  CellImage image;
  CellIndex cell;
  bool keyed;
};

// Over a few cells: pictures stacked keyed, an unkeyed draw that wipes what was below, and
// many games' worth of draws on one cell.
std::vector<DrawStep> ABusyBoard() {
  std::vector<DrawStep> steps{
      {CatImage, 1, true},  {CrossImage, 1, true},    {FenceImage, 13, false},
      {CatImage, 13, true}, {CrossImage, 61, true},   {EmptyCellImage, 61, true},
      {CatImage, 61, true}, {FenceImage, 121, false}, {EmptyCellImage, 121, false}};
  // Fifty alternations on cell 22, ending with game 49's cat, stand in for many games drawn over
  // one cell.
  for (int game = 0; game < 50; ++game) {
    steps.push_back({EmptyCellImage, 22, true});
    steps.push_back({game % 2 ? CatImage : CrossImage, 22, true});
  }
  return steps;
}

TEST(SurfaceViewDevice, RedrawnAtAnotherScaleEqualsHavingBeenDrawnThereAllAlong) {
  for (const int size : {50, 80}) {
    SCOPED_TRACE(size);
    Pictures pictures = HalfPictures();
    const ScaledPictureSet& set = pictures.scaled[size == 50 ? 0 : 1];
    // The reference: the same steps drawn straight onto a DeviceSurface with the scaled set.
    DeviceSurface expected(size);
    for (const DrawStep& step : ABusyBoard())
      expected.DrawPicture(set.Find(step.image), step.cell, step.keyed);

    // Drawn first at the board's own size, then moved to the scaled display.
    RecordingView later(pictures.board, pictures.scaled);
    for (const DrawStep& step : ABusyBoard())
      later.DrawCell(step.image, step.cell, step.keyed);
    later.changes.clear();
    // SetDeviceScale returns the chosen size. The switch redraws the board and reports one change
    // covering all of it.
    EXPECT_EQ(later.SetDeviceScale(size / 40.0), size);
    EXPECT_EQ(later.changes, (std::vector<PixelRect>{{0, 0, BoardWidth, BoardHeight}}));

    // On the scaled display from the start.
    RecordingView along(pictures.board, pictures.scaled);
    along.SetDeviceScale(size / 40.0);
    for (const DrawStep& step : ABusyBoard())
      along.DrawCell(step.image, step.cell, step.keyed);

    for (const RecordingView* view : {&later, &along}) {
      const ShownBoard shown = view->Shown();
      ASSERT_EQ(shown.pictureSize, size);
      ASSERT_EQ(shown.width, expected.Width());
      ASSERT_EQ(shown.height, expected.Height());
      EXPECT_EQ(shown.bytesPerLine, expected.BytesPerLine());
      // Every device pixel must match, whether the board was redrawn late or drawn scaled from the
      // start.
      EXPECT_TRUE(
          std::equal(shown.pixels, shown.pixels + shown.width * shown.height, expected.Pixels()));
    }
    // Both halves of cell 1 survive the redraw, each in the scaled set's colours.
    const PixelRect cell1 = expected.DeviceRect({0, 0, 40, 40});
    // ColorAt returns blue high and red low, so size<<16|10 is the cat's ink at this size. The
    // cross was drawn keyed over the cat, and its key-filled left half left the cat's left half
    // showing.
    EXPECT_EQ(expected.ColorAt(cell1.x, cell1.y + 5), static_cast<Color>(size << 16 | 10));
    EXPECT_EQ(expected.ColorAt(cell1.x + size - 1, cell1.y + 5),
              static_cast<Color>(size << 16 | 20));
  }
}

TEST(SurfaceViewDevice, TheGameReadsTheBoardAndHearsOfChangesInBoardPixelsAtAnyScale) {
  Pictures pictures = HalfPictures();
  RecordingView view(pictures.board, pictures.scaled);
  EXPECT_EQ(view.SetDeviceScale(2.0), 80);
  view.changes.clear();
  view.DrawCell(FenceImage, 61, false);
  view.DrawCell(CatImage, 61, true);
  EXPECT_EQ(view.changes, (std::vector<PixelRect>{{264, 200, 40, 40}, {264, 200, 40, 40}}));
  // Reads come from the board surface at board pixels: red 10 with a zero blue byte is the board
  // set's cat.
  EXPECT_EQ(view.ColorAt(264, 200), 0x0000000Au);  // the board's cat, not the scaled one's
  // The cat's right half is key, so the fence's red 30 (0x1E) still shows there.
  EXPECT_EQ(view.ColorAt(303, 239), 0x0000001Eu);
  // Only cell 61 was drawn, so this point stays gray.
  EXPECT_EQ(view.ColorAt(44, 20), BackgroundGray);
  EXPECT_EQ(view.ColorAt(544, 0), UnreadableColor);

  // Back at 100% the board itself is shown, already holding everything drawn.
  view.changes.clear();
  // Returning to 1.0 reports one change, and Shown then points at the board surface's own pixels.
  EXPECT_EQ(view.SetDeviceScale(1.0), 40);
  EXPECT_EQ(view.changes.size(), 1u);
  const ShownBoard shown = view.Shown();
  EXPECT_EQ(shown.pixels, view.Surface().Pixels());
  EXPECT_EQ(shown.width, BoardWidth);
  EXPECT_EQ(shown.pictureSize, 40);
  // Asking for the scale in use again redraws nothing.
  view.changes.clear();
  view.SetDeviceScale(1.0);
  EXPECT_TRUE(view.changes.empty());
}

// Offers larger sets by size and hands them over when asked, noting each size asked for.
class LoadingView final : public RecordingView {
 public:
  LoadingView(CellPictureSet board, std::vector<int> sizes,
              std::function<ScaledPictureSet(int)> load)
      : RecordingView(std::move(board), std::move(sizes)), load_(std::move(load)) {}
  std::vector<int> loads;

 protected:
  ScaledPictureSet LoadScaledPictures(int size) override {
    loads.push_back(size);
    return load_(size);
  }

 private:
  std::function<ScaledPictureSet(int)> load_;
};

TEST(SurfaceViewDevice, DecodesALargerSetOnlyWhenADisplayFirstNeedsIt) {
  Pictures pictures = HalfPictures();
  LoadingView view(pictures.board, {50, 80},
                   [&](int size) { return pictures.scaled[size == 50 ? 0 : 1]; });
  // Drawing and showing at 1.0 use only the board set, so nothing is loaded.
  view.DrawCell(CatImage, 1, false);
  view.SetDeviceScale(1.0);
  EXPECT_TRUE(view.loads.empty());

  EXPECT_EQ(view.SetDeviceScale(2.0), 80);
  view.SetDeviceScale(1.0);
  view.SetDeviceScale(2.0);
  EXPECT_EQ(view.SetDeviceScale(1.25), 50);
  view.SetDeviceScale(2.0);
  // Each size is loaded once and kept: 80 is loaded once despite three switches to 2.0.
  EXPECT_EQ(view.loads, (std::vector<int>{80, 50}));
  // The cat drawn at board size was replayed with the 80 set, whose ink has 80 in the blue
  // channel.
  EXPECT_EQ(view.Shown().pixels[0], Rgb(10, 0, 80));
}

TEST(SurfaceViewDevice, ASetOfAnotherSizeThanAskedForDrawsNothing) {
  Pictures pictures = HalfPictures();
  // The loader hands back the 50 set when asked for 80, so no picture of the right size is
  // available.
  LoadingView view(pictures.board, {80}, [&](int) { return pictures.scaled[0]; });  // the 50s
  view.DrawCell(FenceImage, 1, false);
  EXPECT_EQ(view.SetDeviceScale(2.0), 80);
  const ShownBoard shown = view.Shown();
  ASSERT_EQ(shown.width, 2 * BoardWidth);
  // The device view holds only key gray, since the fence could not be drawn at 80.
  EXPECT_TRUE(std::all_of(shown.pixels, shown.pixels + shown.width * shown.height,
                          [](SurfacePixel pixel) { return pixel == KeyPixel; }));
  // The board surface still received the fence, whose red 30 reads back as 0x1E.
  EXPECT_EQ(view.ColorAt(0, 0), 0x0000001Eu);  // the board itself is drawn as ever
}

}  // namespace
}  // namespace morlune
