#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "CellPictures.h"
#include "IconImages.h"
#include "PixelQueries.h"

namespace morlune::artwork {
namespace {

using testing::Classify;
using testing::ClassifyAgainst;
using testing::IsGray;

TEST(IconImage, IsTheDiscTransparentOutsideAndOpaqueInside) {
  for (const int size : IconSizes) {
    SCOPED_TRACE(size);
    const Image icon = IconImage(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.channels, 4);
    int partial = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* pixel = icon.PixelAt(x, y);
        const auto where = Classify(x, y, size / 40.0);
        if (where.whollyOutside) {
          EXPECT_EQ(pixel[3], 0) << x << ',' << y;
        }
        if (where.whollyInside) {
          EXPECT_EQ(pixel[3], 255) << x << ',' << y;
        }
        if (pixel[3] == 0) {
          EXPECT_EQ(pixel[0] | pixel[1] | pixel[2], 0) << x << ',' << y;
        } else {
          EXPECT_TRUE(IsGray(pixel)) << x << ',' << y;
        }
        if (pixel[3] > 0 && pixel[3] < 255) ++partial;
      }
    }
    // The rim is smoothed all round, not cut out pixel by pixel.
    EXPECT_GT(partial, size);
  }
}

// Drawn at the cell size, the icon is the cat picture with the grey corners made transparent.
TEST(IconImage, ShowsTheCatInTheSamePoseAsTheCellPicture) {
  const Image icon = IconImage(CellImageSize);
  const Image cat = CellPicture(CatImage);
  int black = 0;
  for (int y = 0; y < CellImageSize; ++y) {
    for (int x = 0; x < CellImageSize; ++x) {
      const std::uint8_t* pixel = icon.PixelAt(x, y);
      if (testing::IsBackgroundGray(cat, x, y)) {
        EXPECT_EQ(pixel[3], 0) << x << ',' << y;
      }
      if (pixel[3] == 255) {
        // Only where the icon's blend is the key grey does the cell picture differ, by the one
        // step that keeps it from being keyed out.
        const int cell = cat.PixelAt(x, y)[0];
        if (pixel[0] == BackgroundGrayLevel) {
          EXPECT_TRUE(cell == BackgroundGrayLevel - 1 || cell == BackgroundGrayLevel + 1)
              << x << ',' << y;
        } else {
          EXPECT_EQ(pixel[0], cell) << x << ',' << y;
        }
      }
      if (pixel[3] == 255 && pixel[0] == 0) ++black;
    }
  }
  EXPECT_GT(black, 150);
}

// A launcher may cut the maskable icon to any shape holding the central circle of 80% of its
// side, so the disc must lie wholly in that circle and everything around it be the opaque grey
// that a larger mask shows.
TEST(MaskableIconImage, IsTheDiscInsideTheSafeCircleOnOpaqueGrey) {
  for (const int size : {96, 512}) {
    SCOPED_TRACE(size);
    const Image icon = MaskableIconImage(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.channels, 3);
    const double center = size / 2.0;
    const double discRadius = size * MaskableDiscShare / 2;
    const double safeRadius = size * MaskableSafeShare / 2;
    int black = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* pixel = icon.PixelAt(x, y);
        ASSERT_TRUE(IsGray(pixel)) << x << ',' << y;
        const bool background = pixel[0] == BackgroundGrayLevel;
        if (ClassifyAgainst(x, y, center, discRadius).whollyOutside) {
          EXPECT_TRUE(background) << x << ',' << y;
        }
        if (ClassifyAgainst(x, y, center, discRadius).whollyInside) {
          EXPECT_FALSE(background) << x << ',' << y;
        }
        if (pixel[0] == 0) ++black;
      }
    }
    // The cat is drawn, not only the disc.
    EXPECT_GT(black, size * size / 40);

    // Cut at the safe circle, the icon still shows grey all round the disc: in eight
    // directions, halfway between the disc's rim and the safe circle, a pixel wholly inside
    // the safe circle is the grey.
    const double ring = (discRadius + safeRadius) / 2;
    const double diagonal = std::sqrt(0.5);
    const double directions[8][2] = {{1, 0},
                                     {0, 1},
                                     {-1, 0},
                                     {0, -1},
                                     {diagonal, diagonal},
                                     {-diagonal, diagonal},
                                     {-diagonal, -diagonal},
                                     {diagonal, -diagonal}};
    for (const auto& direction : directions) {
      const int x = static_cast<int>(std::floor(center + ring * direction[0]));
      const int y = static_cast<int>(std::floor(center + ring * direction[1]));
      EXPECT_TRUE(ClassifyAgainst(x, y, center, safeRadius).whollyInside) << x << ',' << y;
      EXPECT_EQ(icon.PixelAt(x, y)[0], BackgroundGrayLevel) << x << ',' << y;
    }
  }
}

// The maskable icon is the board's cat cell shrunk into the middle of the grey: at a size whose
// disc is 120 pixels across, its middle is the 120-pixel cat picture. Today the two agree pixel
// for pixel; their probes' positions are worked out differently, though, so a probe on the very
// edge of a shape may one day fall the other way and move a blend by one step.
TEST(MaskableIconImage, ShowsTheCatCellInItsMiddle) {
  constexpr int DiscPixels = 120;
  const int size = static_cast<int>(DiscPixels / MaskableDiscShare);
  ASSERT_EQ(size * MaskableDiscShare, DiscPixels);
  const int margin = (size - DiscPixels) / 2;
  const Image icon = MaskableIconImage(size);
  const Image cat = CellPicture(CatImage, DiscPixels);
  int differing = 0;
  for (int y = 0; y < DiscPixels; ++y) {
    for (int x = 0; x < DiscPixels; ++x) {
      const int mine = icon.PixelAt(x + margin, y + margin)[0];
      const int cell = cat.PixelAt(x, y)[0];
      EXPECT_LE(std::abs(mine - cell), 1) << x << ',' << y;
      if (mine != cell) ++differing;
    }
  }
  EXPECT_LT(differing, DiscPixels * DiscPixels / 100);
}

}  // namespace
}  // namespace morlune::artwork
