// The view every front end shares: it draws through the set's pictures and tells its owner
// which rectangle to present.
#include "morlune/SurfaceView.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestPictures.h"

namespace morlune {
namespace {

using testing::Filled;

// The shared view with an owner that writes down what it is asked to present.
class PresentingView final : public SurfaceView {
 public:
  explicit PresentingView(CellPictureSet pictures) : SurfaceView(std::move(pictures)) {}
  void ShowInfo(std::string_view, std::string_view) override {}
  std::vector<PixelRect> presented;

 private:
  void SurfaceChanged(const PixelRect& changed) override { presented.push_back(changed); }
};

TEST(SurfaceView, DrawsTheSetsPictureAndPresentsJustItsCell) {
  CellPictureSet pictures;
  pictures.Set(CatImage, Filled(0xFF123456));
  pictures.Set(FenceImage, Filled(0xFF808080));
  PresentingView view(std::move(pictures));
  const PixelRect cell13{72, 40, 40, 40};  // odd row 1, shifted right by half a cell

  view.DrawCell(CatImage, 13, true);
  EXPECT_EQ(view.ColorAt(72, 40), 0x00563412u);
  EXPECT_EQ(view.ColorAt(111, 79), 0x00563412u);
  EXPECT_EQ(view.ColorAt(71, 40), BackgroundGray);
  EXPECT_EQ(view.ColorAt(112, 79), BackgroundGray);
  EXPECT_EQ(view.ColorAt(0, 440), UnreadableColor);
  EXPECT_EQ(view.presented, std::vector<PixelRect>{cell13});

  // Keyed, an all-gray picture leaves the cat; unkeyed it covers it.
  view.DrawCell(FenceImage, 13, true);
  EXPECT_EQ(view.ColorAt(90, 60), 0x00563412u);
  view.presented.clear();
  view.DrawCell(FenceImage, 13, false);
  EXPECT_EQ(view.ColorAt(90, 60), BackgroundGray);
  EXPECT_EQ(view.presented, std::vector<PixelRect>{cell13});
}

TEST(SurfaceView, AMissingPictureOrACellOffTheBoardDrawsAndPresentsNothing) {
  CellPictureSet pictures;
  pictures.Set(EmptyCellImage, Filled(0xFFFFFFFF));
  PresentingView view(std::move(pictures));

  view.DrawCell(CatImage, 61, false);
  view.DrawCell(EmptyCellImage, NoCell, false);
  view.DrawCell(EmptyCellImage, CellCount + 1, false);
  EXPECT_TRUE(view.presented.empty());
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x)
      ASSERT_EQ(view.ColorAt(x, y), BackgroundGray) << x << "," << y;
  }
}

}  // namespace
}  // namespace morlune
