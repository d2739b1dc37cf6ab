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
using testing::IsGrey;
using testing::IsKeyGrey;

// The board's own 40 pixels and every larger size the program carries.
std::vector<int> AllPictureSizes() {
  std::vector<int> sizes{CellPictureSize};
  sizes.insert(sizes.end(), std::begin(morlune::ScaledCellPictureSizes),
               std::end(morlune::ScaledCellPictureSizes));
  return sizes;
}

const Image& PictureOf(CellGlyph glyph, int size) {
  static std::map<std::pair<CellGlyph, int>, Image> drawn;
  auto found = drawn.find({glyph, size});
  if (found == drawn.end())
    found = drawn.emplace(std::pair{glyph, size}, CellPicture(glyph, size)).first;
  return found->second;
}

std::string NameOf(CellGlyph glyph) {
  return std::string(GlyphName(glyph));
}

// Draws `picture` onto `board` the way the game does with the key colour: key grey is skipped.
void DrawKeyed(Image& board, const Image& picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (IsKeyGrey(picture, x, y)) continue;
      std::copy_n(picture.PixelAt(x, y), 3, board.PixelAt(x, y));
    }
  }
}

Image GreyField(int size) {
  Image field(size, size, 3);
  std::fill(field.samples.begin(), field.samples.end(), KeyGrey);
  return field;
}

// The rules hold at every size a picture is drawn at: each test runs once per size.
class CellPictures : public ::testing::TestWithParam<int> {
 protected:
  int Size() const { return GetParam(); }
  double Scale() const { return Size() / 40.0; }
  const Image& Picture(CellGlyph glyph) const { return PictureOf(glyph, Size()); }
  // The pixel that holds point `units` of the 40-unit design space, along one axis.
  int Pixel(double units) const { return static_cast<int>(units * Scale()); }
};

std::string SizeName(const ::testing::TestParamInfo<int>& size) {
  return std::to_string(size.param) + "px";
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, CellPictures, ::testing::ValuesIn(AllPictureSizes()),
                         SizeName);

TEST_P(CellPictures, AreSquareOpaqueRgbInGreysOnly) {
  const int size = Size();
  for (const CellGlyph glyph : AllCellGlyphs) {
    SCOPED_TRACE(NameOf(glyph));
    const Image& picture = Picture(glyph);
    ASSERT_EQ(picture.width, size);
    ASSERT_EQ(picture.height, size);
    ASSERT_EQ(picture.channels, 3);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x)
        EXPECT_TRUE(IsGrey(picture.PixelAt(x, y))) << x << ',' << y;
    }
  }
}

// Pixels the disc misses entirely are key grey; pixels it covers entirely are not, the
// centre among them.
TEST_P(CellPictures, KeyGreyIsExactlyTheOutsideOfTheDisc) {
  const int size = Size();
  const int last = size - 1;
  for (const CellGlyph glyph : AllCellGlyphs) {
    SCOPED_TRACE(NameOf(glyph));
    const Image& picture = Picture(glyph);
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_TRUE(IsKeyGrey(picture, x, y)) << "corner " << x << ',' << y;
    }
    EXPECT_FALSE(IsKeyGrey(picture, size / 2, size / 2));
    int outside = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const auto where = Classify(x, y, Scale());
        if (where.whollyOutside) {
          ++outside;
          EXPECT_TRUE(IsKeyGrey(picture, x, y)) << x << ',' << y;
        }
        if (where.whollyInside) {
          EXPECT_FALSE(IsKeyGrey(picture, x, y)) << x << ',' << y;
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
  const Image& empty = Picture(CellGlyph::Empty);
  for (const CellGlyph glyph : AllCellGlyphs) {
    SCOPED_TRACE(NameOf(glyph));
    const Image& picture = Picture(glyph);
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x) {
        EXPECT_EQ(IsKeyGrey(picture, x, y), IsKeyGrey(empty, x, y)) << x << ',' << y;
      }
    }
  }
}

// A blend that rounded to the key grey would show up as a hole or a notch: the outline of a
// disc is one run per row and symmetric under both mirrors and the diagonal.
TEST_P(CellPictures, DiscOutlineIsASolidSymmetricDisc) {
  const Image& empty = Picture(CellGlyph::Empty);
  const int last = Size() - 1;
  for (int y = 0; y < Size(); ++y) {
    int runs = 0;
    for (int x = 0; x < Size(); ++x) {
      const bool covered = !IsKeyGrey(empty, x, y);
      if (covered && (x == 0 || IsKeyGrey(empty, x - 1, y))) ++runs;
      EXPECT_EQ(covered, !IsKeyGrey(empty, last - x, y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsKeyGrey(empty, x, last - y)) << x << ',' << y;
      EXPECT_EQ(covered, !IsKeyGrey(empty, y, x)) << x << ',' << y;
    }
    EXPECT_EQ(runs, 1) << "row " << y;
  }
}

TEST_P(CellPictures, EmptyIsWhiteWithALightRim) {
  const Image& empty = Picture(CellGlyph::Empty);
  int white = 0;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      if (IsKeyGrey(empty, x, y)) continue;
      EXPECT_GT(empty.PixelAt(x, y)[0], KeyGrey) << x << ',' << y;
      if (Classify(x, y, Scale()).whollyInside) {
        EXPECT_EQ(empty.PixelAt(x, y)[0], 255) << x << ',' << y;
      }
      if (empty.PixelAt(x, y)[0] == 255) ++white;
    }
  }
  EXPECT_GT(white, 1000 * Size() * Size() / 1600);
}

TEST_P(CellPictures, GlyphsAreDrawnInSolidBlack) {
  for (const CellGlyph glyph : {CellGlyph::Cat, CellGlyph::Cross, CellGlyph::Fence}) {
    SCOPED_TRACE(NameOf(glyph));
    const Image& picture = Picture(glyph);
    int black = 0;
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x)
        black += picture.PixelAt(x, y)[0] == 0 ? 1 : 0;
    }
    EXPECT_GT(black, 150 * Size() * Size() / 1600);
  }
}

TEST_P(CellPictures, DrawingEmptyKeyedOverAnyPictureRestoresEmpty) {
  Image expected = GreyField(Size());
  DrawKeyed(expected, Picture(CellGlyph::Empty));
  for (const CellGlyph glyph : AllCellGlyphs) {
    SCOPED_TRACE(NameOf(glyph));
    Image board = GreyField(Size());
    DrawKeyed(board, Picture(glyph));
    DrawKeyed(board, Picture(CellGlyph::Empty));
    EXPECT_EQ(board, expected);
  }
}

// Drawn larger, a picture shows the same thing: averaged down to 40 pixels it stays close to
// the 40-pixel picture everywhere. The two probe grids differ, so an edge may land a probe row
// apart (16 of 255 levels); a shape drawn elsewhere differs by far more.
TEST_P(CellPictures, ShowTheSameDrawingAsTheFortyPixelPictures) {
  if (Size() % CellPictureSize != 0) GTEST_SKIP() << "only whole multiples average exactly";
  const int factor = Size() / CellPictureSize;
  for (const CellGlyph glyph : AllCellGlyphs) {
    SCOPED_TRACE(NameOf(glyph));
    const Image& small = PictureOf(glyph, CellPictureSize);
    const Image& large = Picture(glyph);
    for (int y = 0; y < CellPictureSize; ++y) {
      for (int x = 0; x < CellPictureSize; ++x) {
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

// These pin down what makes each glyph readable, at every size, so a careless edit of a shape
// shows up here rather than on the board. Places are given in the 40-unit design space.
TEST_P(CellPictures, CrossIsCentredOnTheDisc) {
  const Image& cross = Picture(CellGlyph::Cross);
  const int last = Size() - 1;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      const int grey = cross.PixelAt(x, y)[0];
      EXPECT_NEAR(grey, cross.PixelAt(last - x, y)[0], 8) << x << ',' << y;
      EXPECT_NEAR(grey, cross.PixelAt(x, last - y)[0], 8) << x << ',' << y;
    }
  }
  EXPECT_EQ(cross.PixelAt(Pixel(20), Pixel(20))[0], 0);
  EXPECT_EQ(cross.PixelAt(Pixel(20), Pixel(8))[0], 255);  // between the arms
}

TEST_P(CellPictures, FenceHasThreePalesAndTwoRails) {
  const Image& fence = Picture(CellGlyph::Fence);
  const int size = Size();
  EXPECT_EQ(DarkRuns(fence, 0, Pixel(12), 1, 0, size), 3);  // across the pales above the rails
  EXPECT_EQ(DarkRuns(fence, 0, Pixel(17), 1, 0, size), 1);  // along the upper rail
  EXPECT_EQ(DarkRuns(fence, Pixel(15), 0, 0, 1, size), 2);  // down the gap between two pales
  EXPECT_EQ(DarkRuns(fence, Pixel(11), 0, 0, 1, size), 1);  // down a pale
}

TEST_P(CellPictures, CatSitsFacingRightWithEarsAtTheRimAndTailCurledInFront) {
  const Image& cat = Picture(CellGlyph::Cat);
  const int size = Size();
  int topRow = -1;
  for (int y = 0; y < size && topRow < 0; ++y) {
    if (DarkRuns(cat, 0, y, 1, 0, size) > 0) topRow = y;
  }
  EXPECT_LT(topRow / Scale(), 2.0);  // the top of the first dark row, in design units
  EXPECT_EQ(DarkRuns(cat, 0, Pixel(4), 1, 0, size), 2);  // two ears

  // The head sits over the front paws, to the right of the haunch.
  auto darkCentre = [&cat, size](int fromRow, int toRow) {
    long sum = 0;
    long count = 0;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = 0; x < size; ++x) {
        if (cat.PixelAt(x, y)[0] < KeyGrey) {
          sum += x;
          ++count;
        }
      }
    }
    return static_cast<double>(sum) / static_cast<double>(count);
  };
  EXPECT_GT(darkCentre(0, Pixel(14)), darkCentre(Pixel(26), size) + 3.0 * Scale());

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

struct GreyCase {
  PixelCoverage coverage;
  int expected;
};

TEST(CellPixelGrey, OnlyAPixelTheDiscNeverReachedIsKeyGrey) {
  const GreyCase cases[] = {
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
  for (const GreyCase& test : cases) {
    EXPECT_EQ(CellPixelGrey(test.coverage), test.expected)
        << test.coverage.outside << '/' << test.coverage.paper << '/' << test.coverage.ink;
  }
}

}  // namespace
}  // namespace morlune::artwork
