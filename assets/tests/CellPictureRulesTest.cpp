#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "CellPictures.h"
#include "PixelQueries.h"

namespace morlune::artwork {
namespace {

using testing::Classify;
using testing::DarkRuns;
using testing::IsBackgroundGray;
using testing::IsGray;

const std::map<CellImage, Image>& Pictures() {
  static const std::map<CellImage, Image> pictures = [] {
    std::map<CellImage, Image> drawn;
    for (const CellImage image : AllCellImages)
      drawn.emplace(image, CellPicture(image));
    return drawn;
  }();
  return pictures;
}

std::string NameOf(CellImage image) {
  return std::string(CellImageName(image));
}

// Draws `picture` onto `board` the way the game does with the key colour: key grey is skipped.
void DrawKeyed(Image& board, const Image& picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (IsBackgroundGray(picture, x, y)) continue;
      std::copy_n(picture.PixelAt(x, y), 3, board.PixelAt(x, y));
    }
  }
}

Image GrayField() {
  Image field(CellImageSize, CellImageSize, 3);
  std::fill(field.samples.begin(), field.samples.end(), BackgroundGrayLevel);
  return field;
}

TEST(CellPictures, AreFortyPixelSquareOpaqueRgbInGraysOnly) {
  for (const auto& [image, picture] : Pictures()) {
    SCOPED_TRACE(NameOf(image));
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 40);
    ASSERT_EQ(picture.channels, 3);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x)
        EXPECT_TRUE(IsGray(picture.PixelAt(x, y))) << x << ',' << y;
    }
  }
}

// Pixels the circle of radius 20 misses entirely are key grey; pixels it covers entirely are
// not, the centre among them.
TEST(CellPictures, BackgroundGrayIsExactlyTheOutsideOfTheDisc) {
  for (const auto& [image, picture] : Pictures()) {
    SCOPED_TRACE(NameOf(image));
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}}) {
      EXPECT_TRUE(IsBackgroundGray(picture, x, y)) << "corner " << x << ',' << y;
    }
    EXPECT_FALSE(IsBackgroundGray(picture, 20, 20));
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const auto where = Classify(x, y, 1.0);
        if (where.whollyOutside) {
          EXPECT_TRUE(IsBackgroundGray(picture, x, y)) << x << ',' << y;
        }
        if (where.whollyInside) {
          EXPECT_FALSE(IsBackgroundGray(picture, x, y)) << x << ',' << y;
        }
      }
    }
  }
}

// The cat is erased by drawing the empty cell over it, so every picture must cover exactly
// the pixels the empty one covers.
TEST(CellPictures, AllShareTheEmptyDiscOutline) {
  const Image& empty = Pictures().at(EmptyCellImage);
  for (const auto& [image, picture] : Pictures()) {
    SCOPED_TRACE(NameOf(image));
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(IsBackgroundGray(picture, x, y), IsBackgroundGray(empty, x, y)) << x << ',' << y;
      }
    }
  }
}

// A blend that rounded to the key grey would show up as a hole or a notch: the outline of a
// disc is one run per row and symmetric under both mirrors and the diagonal.
TEST(CellPictures, DiscOutlineIsASolidSymmetricDisc) {
  const Image& empty = Pictures().at(EmptyCellImage);
  for (int y = 0; y < 40; ++y) {
    int runs = 0;
    for (int x = 0; x < 40; ++x) {
      const bool covered = !IsBackgroundGray(empty, x, y);
      if (covered && (x == 0 || IsBackgroundGray(empty, x - 1, y))) ++runs;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, 39 - x, y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, x, 39 - y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, y, x)) << x << ',' << y;
    }
    EXPECT_EQ(runs, 1) << "row " << y;
  }
}

TEST(CellPictures, EmptyIsWhiteWithALightRim) {
  const Image& empty = Pictures().at(EmptyCellImage);
  int white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (IsBackgroundGray(empty, x, y)) continue;
      EXPECT_GT(empty.PixelAt(x, y)[0], BackgroundGrayLevel) << x << ',' << y;
      if (Classify(x, y, 1.0).whollyInside) {
        EXPECT_EQ(empty.PixelAt(x, y)[0], 255) << x << ',' << y;
      }
      if (empty.PixelAt(x, y)[0] == 255) ++white;
    }
  }
  EXPECT_GT(white, 1000);
}

TEST(CellPictures, GlyphsAreDrawnInSolidBlack) {
  for (const CellImage image : {CatImage, CrossImage, FenceImage}) {
    SCOPED_TRACE(NameOf(image));
    const Image& picture = Pictures().at(image);
    int black = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x)
        black += picture.PixelAt(x, y)[0] == 0 ? 1 : 0;
    }
    EXPECT_GT(black, 150);
  }
}

TEST(CellPictures, DrawingEmptyKeyedOverAnyPictureRestoresEmpty) {
  Image expected = GrayField();
  DrawKeyed(expected, Pictures().at(EmptyCellImage));
  for (const auto& [image, picture] : Pictures()) {
    SCOPED_TRACE(NameOf(image));
    Image board = GrayField();
    DrawKeyed(board, picture);
    DrawKeyed(board, Pictures().at(EmptyCellImage));
    EXPECT_EQ(board, expected);
  }
}

struct GrayCase {
  PixelCoverage coverage;
  int expected;
};

TEST(CellPixelGray, OnlyAPixelTheDiscNeverReachedIsBackgroundGray) {
  const GrayCase cases[] = {
      {{256, 0, 0}, 128},    // outside
      {{0, 256, 0}, 255},    // paper
      {{0, 0, 256}, 0},      // ink
      {{128, 128, 0}, 192},  // rim: half paper, half outside
      {{255, 1, 0}, 129},    // a sliver of paper rounds to the key: nudged lighter
      {{255, 0, 1}, 127},    // a sliver of ink rounds to the key: nudged darker
      {{0, 129, 127}, 129},  // paper and ink mixing to the key, paper heavier
      {{0, 128, 128}, 127},  // ... ink heavier
      {{1, 0, 255}, 1},
  };
  for (const GrayCase& test : cases) {
    EXPECT_EQ(CellPixelGray(test.coverage), test.expected)
        << test.coverage.outside << '/' << test.coverage.paper << '/' << test.coverage.ink;
  }
}

// These pin down what makes each glyph readable at 40 pixels, so a careless edit of a shape
// shows up here rather than on the board.
TEST(CellGlyphShapes, CrossIsCenteredOnTheDisc) {
  const Image& cross = Pictures().at(CrossImage);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const int gray = cross.PixelAt(x, y)[0];
      EXPECT_NEAR(gray, cross.PixelAt(39 - x, y)[0], 8) << x << ',' << y;
      EXPECT_NEAR(gray, cross.PixelAt(x, 39 - y)[0], 8) << x << ',' << y;
    }
  }
  EXPECT_EQ(cross.PixelAt(20, 20)[0], 0);
  EXPECT_EQ(cross.PixelAt(20, 8)[0], 255);  // between the arms
}

TEST(CellGlyphShapes, FenceHasThreePalesAndTwoRails) {
  const Image& fence = Pictures().at(FenceImage);
  EXPECT_EQ(DarkRuns(fence, 0, 12, 1, 0, 40), 3);  // across the pales above the rails
  EXPECT_EQ(DarkRuns(fence, 0, 17, 1, 0, 40), 1);  // along the upper rail
  EXPECT_EQ(DarkRuns(fence, 15, 0, 0, 1, 40), 2);  // down the gap between two pales
  EXPECT_EQ(DarkRuns(fence, 11, 0, 0, 1, 40), 1);  // down a pale
}

TEST(CellGlyphShapes, CatSitsFacingRightWithEarsAtTheRimAndTailInFront) {
  const Image& cat = Pictures().at(CatImage);
  int topRow = -1;
  for (int y = 0; y < 40 && topRow < 0; ++y) {
    if (DarkRuns(cat, 0, y, 1, 0, 40) > 0) topRow = y;
  }
  EXPECT_LE(topRow, 1);
  EXPECT_EQ(DarkRuns(cat, 0, 4, 1, 0, 40), 2);  // two ears

  // The head sits over the front paws, to the right of the haunch.
  auto darkCenter = [&cat](int fromRow, int toRow) {
    long sum = 0;
    long count = 0;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (cat.PixelAt(x, y)[0] < BackgroundGrayLevel) {
          sum += x;
          ++count;
        }
      }
    }
    return static_cast<double>(sum) / static_cast<double>(count);
  };
  EXPECT_GT(darkCenter(0, 14), darkCenter(26, 40) + 3.0);

  // Going up from the bottom at the middle: the tail, a white gap, the body.
  EXPECT_EQ(DarkRuns(cat, 20, 39, 0, -1, 14), 2);
}

}  // namespace
}  // namespace morlune::artwork
