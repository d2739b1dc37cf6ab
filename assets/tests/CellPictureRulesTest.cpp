#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CellPictures.h"
#include "PixelQueries.h"
#include "morlune/CellPictureSizes.h"

namespace morlune::artwork {
namespace {

using testing::Classify;
using testing::DarkRuns;
using testing::IsBackgroundGray;
using testing::IsGray;

// The board's own 40 pixels and every larger size the program carries.
std::vector<int> AllPictureSizes() {
  std::vector<int> sizes{CellImageSize};
  sizes.insert(sizes.end(), std::begin(morlune::ScaledCellPictureSizes),
               std::end(morlune::ScaledCellPictureSizes));
  return sizes;
}

const Image& PictureOf(CellImage image, int size) {
  static std::map<std::pair<CellImage, int>, Image> drawn;
  auto found = drawn.find({image, size});
  if (found == drawn.end())
    found = drawn.emplace(std::pair{image, size}, CellPicture(image, size)).first;
  return found->second;
}

std::string NameOf(CellImage image) {
  return std::string(CellImageName(image));
}

// Draws `picture` onto `board` the way the game does with the key colour: background gray is
// skipped.
void DrawKeyed(Image& board, const Image& picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (IsBackgroundGray(picture, x, y)) continue;
      std::copy_n(picture.PixelAt(x, y), 3, board.PixelAt(x, y));
    }
  }
}

Image GrayField(int size) {
  Image field(size, size, 3);
  std::fill(field.samples.begin(), field.samples.end(), BackgroundGrayLevel);
  return field;
}

// The rules hold at every size a picture is drawn at: each test runs once per size.
class CellPictures : public ::testing::TestWithParam<int> {
 protected:
  int Size() const { return GetParam(); }
  double Scale() const { return Size() / 40.0; }
  const Image& Picture(CellImage image) const { return PictureOf(image, Size()); }
  // The pixel that holds point `units` of the 40-unit design space, along one axis.
  int Pixel(double units) const { return static_cast<int>(units * Scale()); }
};

std::string SizeName(const ::testing::TestParamInfo<int>& size) {
  return std::to_string(size.param) + "px";
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, CellPictures, ::testing::ValuesIn(AllPictureSizes()),
                         SizeName);

TEST_P(CellPictures, AreSquareOpaqueRgbInGraysOnly) {
  const int size = Size();
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(NameOf(image));
    const Image& picture = Picture(image);
    ASSERT_EQ(picture.width, size);
    ASSERT_EQ(picture.height, size);
    ASSERT_EQ(picture.channels, 3);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x)
        EXPECT_TRUE(IsGray(picture.PixelAt(x, y))) << x << ',' << y;
    }
  }
}

// Pixels the disc misses entirely are background gray; pixels it covers entirely are not, the
// centre among them.
TEST_P(CellPictures, BackgroundGrayIsExactlyTheOutsideOfTheDisc) {
  const int size = Size();
  const int last = size - 1;
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(NameOf(image));
    const Image& picture = Picture(image);
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_TRUE(IsBackgroundGray(picture, x, y)) << "corner " << x << ',' << y;
    }
    EXPECT_FALSE(IsBackgroundGray(picture, size / 2, size / 2));
    int outside = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const auto where = Classify(x, y, Scale());
        if (where.whollyOutside) {
          ++outside;
          EXPECT_TRUE(IsBackgroundGray(picture, x, y)) << x << ',' << y;
        }
        if (where.whollyInside) {
          EXPECT_FALSE(IsBackgroundGray(picture, x, y)) << x << ',' << y;
        }
      }
    }
    // The corners outside a disc take a little over a fifth of the square.
    EXPECT_GT(outside, size * size / 6);
  }
}

// The cat is erased by drawing the empty cell over it, so every picture must cover exactly
// the pixels the empty one covers.
TEST_P(CellPictures, AllShareTheEmptyDiscOutline) {
  const Image& empty = Picture(EmptyCellImage);
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(NameOf(image));
    const Image& picture = Picture(image);
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x) {
        EXPECT_EQ(IsBackgroundGray(picture, x, y), IsBackgroundGray(empty, x, y)) << x << ',' << y;
      }
    }
  }
}

// A blend that rounded to the background gray would show up as a hole or a notch: the outline of a
// disc is one run per row and symmetric under both mirrors and the diagonal.
TEST_P(CellPictures, DiscOutlineIsASolidSymmetricDisc) {
  const Image& empty = Picture(EmptyCellImage);
  const int last = Size() - 1;
  for (int y = 0; y < Size(); ++y) {
    int runs = 0;
    for (int x = 0; x < Size(); ++x) {
      const bool covered = !IsBackgroundGray(empty, x, y);
      if (covered && (x == 0 || IsBackgroundGray(empty, x - 1, y))) ++runs;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, last - x, y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, x, last - y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsBackgroundGray(empty, y, x)) << x << ',' << y;
    }
    EXPECT_EQ(runs, 1) << "row " << y;
  }
}

TEST_P(CellPictures, EmptyIsWhiteWithALightRim) {
  const Image& empty = Picture(EmptyCellImage);
  int white = 0;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      if (IsBackgroundGray(empty, x, y)) continue;
      EXPECT_GT(empty.PixelAt(x, y)[0], BackgroundGrayLevel) << x << ',' << y;
      if (Classify(x, y, Scale()).whollyInside) {
        EXPECT_EQ(empty.PixelAt(x, y)[0], 255) << x << ',' << y;
      }
      if (empty.PixelAt(x, y)[0] == 255) ++white;
    }
  }
  EXPECT_GT(white, 1000 * Size() * Size() / 1600);
}

TEST_P(CellPictures, GlyphsAreDrawnInSolidBlack) {
  for (const CellImage image : {CatImage, CrossImage, FenceImage}) {
    SCOPED_TRACE(NameOf(image));
    const Image& picture = Picture(image);
    int black = 0;
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x)
        black += picture.PixelAt(x, y)[0] == 0 ? 1 : 0;
    }
    EXPECT_GT(black, 150 * Size() * Size() / 1600);
  }
}

TEST_P(CellPictures, DrawingEmptyKeyedOverAnyPictureRestoresEmpty) {
  Image expected = GrayField(Size());
  DrawKeyed(expected, Picture(EmptyCellImage));
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(NameOf(image));
    Image board = GrayField(Size());
    DrawKeyed(board, Picture(image));
    DrawKeyed(board, Picture(EmptyCellImage));
    EXPECT_EQ(board, expected);
  }
}

// Drawn larger, a picture shows the same thing: averaged down to 40 pixels it stays close to
// the 40-pixel picture everywhere. The two probe grids differ, so an edge may land a probe row
// apart (16 of 255 levels); a shape drawn elsewhere differs by far more.
TEST_P(CellPictures, ShowTheSameDrawingAsTheFortyPixelPictures) {
  if (Size() % CellImageSize != 0) GTEST_SKIP() << "only whole multiples average exactly";
  const int factor = Size() / CellImageSize;
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(NameOf(image));
    const Image& small = PictureOf(image, CellImageSize);
    const Image& large = Picture(image);
    for (int y = 0; y < CellImageSize; ++y) {
      for (int x = 0; x < CellImageSize; ++x) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          for (int dx = 0; dx < factor; ++dx)
            sum += large.PixelAt(x * factor + dx, y * factor + dy)[0];
        }
        EXPECT_NEAR(sum / (factor * factor), small.PixelAt(x, y)[0], 24) << x << ',' << y;
      }
    }
  }
}

// These pin down what makes each image readable, at every size, so a careless edit of a shape
// shows up here rather than on the board. Places are given in the 40-unit design space.
TEST_P(CellPictures, CrossIsCenteredOnTheDisc) {
  const Image& cross = Picture(CrossImage);
  const int last = Size() - 1;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      const int gray = cross.PixelAt(x, y)[0];
      EXPECT_NEAR(gray, cross.PixelAt(last - x, y)[0], 8) << x << ',' << y;
      EXPECT_NEAR(gray, cross.PixelAt(x, last - y)[0], 8) << x << ',' << y;
    }
  }
  EXPECT_EQ(cross.PixelAt(Pixel(20), Pixel(20))[0], 0);
  EXPECT_EQ(cross.PixelAt(Pixel(20), Pixel(8))[0], 255);  // between the arms
}

TEST_P(CellPictures, FenceHasThreePalesAndTwoRails) {
  const Image& fence = Picture(FenceImage);
  const int size = Size();
  EXPECT_EQ(DarkRuns(fence, 0, Pixel(12), 1, 0, size), 3);  // across the pales above the rails
  EXPECT_EQ(DarkRuns(fence, 0, Pixel(17), 1, 0, size), 1);  // along the upper rail
  EXPECT_EQ(DarkRuns(fence, Pixel(15), 0, 0, 1, size), 2);  // down the gap between two pales
  EXPECT_EQ(DarkRuns(fence, Pixel(11), 0, 0, 1, size), 1);  // down a pale
}

TEST_P(CellPictures, CatSitsFacingRightWithEarsAtTheRimAndTailCurledInFront) {
  const Image& cat = Picture(CatImage);
  const int size = Size();
  int topRow = -1;
  for (int y = 0; y < size && topRow < 0; ++y) {
    if (DarkRuns(cat, 0, y, 1, 0, size) > 0) topRow = y;
  }
  EXPECT_LT(topRow / Scale(), 2.0);  // the top of the first dark row, in design units
  EXPECT_EQ(DarkRuns(cat, 0, Pixel(4), 1, 0, size), 2);  // two ears

  // The head sits over the front paws, to the right of the haunch.
  auto darkCenter = [&cat, size](int fromRow, int toRow) {
    long sum = 0;
    long count = 0;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = 0; x < size; ++x) {
        if (cat.PixelAt(x, y)[0] < BackgroundGrayLevel) {
          sum += x;
          ++count;
        }
      }
    }
    return static_cast<double>(sum) / static_cast<double>(count);
  };
  EXPECT_GT(darkCenter(0, Pixel(14)), darkCenter(Pixel(26), size) + 3.0 * Scale());

  // Going up from the bottom at the middle, the tail and the body are one: no white band
  // parts them.
  EXPECT_EQ(DarkRuns(cat, Pixel(20), size - 1, 0, -1, size - Pixel(14)), 1);
  // The tail comes round in front of the front paws and curls up there, apart from them:
  // from the middle rightwards, low down, the paws and then the tail.
  EXPECT_EQ(DarkRuns(cat, Pixel(20), Pixel(30.5), 1, 0, size - Pixel(20)), 2);
  EXPECT_EQ(DarkRuns(cat, Pixel(20), Pixel(26.5), 1, 0, size - Pixel(20)), 2);
  // Below the curl the tail runs along the ground into the body.
  EXPECT_EQ(DarkRuns(cat, Pixel(20), Pixel(34.5), 1, 0, size - Pixel(20)), 1);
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

}  // namespace
}  // namespace morlune::artwork
