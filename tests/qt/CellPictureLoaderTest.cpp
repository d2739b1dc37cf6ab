/*
 * Checks the cell pictures. Each embedded one must match the PNG it was made from, and its corners
 * must be exactly BackgroundGray. An empty disc drawn over any glyph must leave no trace, and no
 * two pictures may be alike. The DecodePictureFile-then-ToCellPicture path must keep palette
 * colors exactly and must refuse files it cannot use. The DecodeCellPictureFiles fixture writes
 * its test files into a fresh QTemporaryDir for each test.
 */
#include "CellPictureLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <optional>

#include "QtText.h"
#include "TestPictures.h"
#include "morlune/BoardSurface.h"

namespace morlune {
namespace {

// Turns a picture coordinate into an index into a cell picture's pixels, through
// testing::PixelIndex.
constexpr std::size_t At(int x, int y) {
  return testing::PixelIndex(x, y);
}

// A file as the board would draw it: decoded, then made a cell picture.
std::optional<CellPicture> DecodeCellPicture(const QString& path) {
  // An empty result stands for a refusal at either step, so the tests below cannot tell which step
  // refused.
  return ToCellPicture(DecodePictureFile(path));
}

TEST(CellPictureLoader, EveryPictureIsEmbeddedAndDecodesAsTheFileItWasMadeFrom) {
  const CellPictureSet pictures = LoadCellPictures();
  for (const CellImage image : AllCellImages) {
    const QString file = ToQString(CellImageName(image)) + QStringLiteral(".png");
    SCOPED_TRACE(file.toStdString());
    const CellPicture* embedded = pictures.Find(image);
    ASSERT_NE(embedded, nullptr);
    // The macro is joined to the literal at compile time, so this reads the asset file on disk
    // rather than the embedded copy being checked.
    const auto original = DecodeCellPicture(QStringLiteral(MORLUNE_ASSETS_DIR "/pictures/") + file);
    ASSERT_TRUE(original.has_value());
    EXPECT_EQ(embedded->pixels, original->pixels);
  }
}

TEST(CellPictureLoader, CornersAreExactlyBackgroundGrayAndTheCenterIsNot) {
  const CellPictureSet pictures = LoadCellPictures();
  for (const CellImage image : AllCellImages) {
    SCOPED_TRACE(CellImageName(image));
    const CellPicture* picture = pictures.Find(image);
    ASSERT_NE(picture, nullptr);
    // With corners at 0 and 39, each picture is treated as 40 pixels wide. The corners must equal
    // BackgroundGray exactly so that a cell blends into the board around it.
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}}) {
      EXPECT_EQ(ToBoardColor(picture->pixels[At(x, y)]), BackgroundGray) << x << "," << y;
    }
    EXPECT_NE(ToBoardColor(picture->pixels[At(20, 20)]), BackgroundGray);
  }
}

// The cat moves every turn and a new game draws white discs over everything: any glyph pixel
// outside the white disc would stay behind on the board as a smudge.
TEST(CellPictureLoader, AnEmptyDiscDrawnOverAnyGlyphLeavesNoTrace) {
  const CellPictureSet pictures = LoadCellPictures();
  const CellPicture* empty = pictures.Find(EmptyCellImage);
  ASSERT_NE(empty, nullptr);
  BoardSurface clean;
  // Holds the reference: a surface that only ever had the empty disc at cell 61.
  clean.DrawPicture(empty, 61, true);

  struct Glyph {
    CellImage image;
    bool keyed;  // the player's fence is the one picture drawn unkeyed
  };
  for (const Glyph glyph :
       {Glyph{CatImage, true}, {CrossImage, true}, {FenceImage, false}, {FenceImage, true}}) {
    SCOPED_TRACE(CellImageName(glyph.image));
    BoardSurface surface;
    // Empty disc, then the glyph, then the empty disc again. The result must be pixel for pixel
    // the same as the reference.
    surface.DrawPicture(empty, 61, true);
    ASSERT_NE(pictures.Find(glyph.image), nullptr);
    surface.DrawPicture(pictures.Find(glyph.image), 61, glyph.keyed);
    surface.DrawPicture(empty, 61, true);
    // Walks the 40-by-40 square from 264,200 to 303,239, which is taken as cell 61's area.
    for (int y = 200; y < 240; ++y) {
      for (int x = 264; x < 304; ++x) {
        ASSERT_EQ(surface.ColorAt(x, y), clean.ColorAt(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(CellPictureLoader, EveryPictureIsDifferent) {
  const CellPictureSet pictures = LoadCellPictures();
  // Because b starts past a, each unordered pair is compared once. With n images that makes
  // n(n-1)/2 comparisons.
  for (std::size_t a = 0; a < AllCellImages.size(); ++a) {
    for (std::size_t b = a + 1; b < AllCellImages.size(); ++b) {
      const CellPicture* first = pictures.Find(AllCellImages[a]);
      const CellPicture* second = pictures.Find(AllCellImages[b]);
      ASSERT_TRUE(first != nullptr && second != nullptr);
      EXPECT_NE(first->pixels, second->pixels)
          << CellImageName(AllCellImages[a]) << " and " << CellImageName(AllCellImages[b]);
    }
  }
}

class DecodeCellPictureFiles : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir folder_;
};

// A palette picture, as the cell pictures may be stored, keeps its colors exactly:
// BackgroundGray and its one-off neighbor stay what they are.
TEST_F(DecodeCellPictureFiles, KeepsThePixelsOfAPalettePictureExactly) {
  // Each pixel takes color-table entry (x+y)%4, so every entry is used along the diagonals. For
  // example, pixel 1,2 takes entry 3, which is white.
  QImage indexed(CellImageSize, CellImageSize, QImage::Format_Indexed8);
  indexed.setColorTable(
      {qRgb(128, 128, 128), qRgb(129, 128, 128), qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < CellImageSize; ++y) {
    for (int x = 0; x < CellImageSize; ++x)
      indexed.setPixel(x, y, static_cast<uint>((x + y) % 4));
  }
  ASSERT_TRUE(indexed.save(Path("palette.png")));

  const auto picture = DecodeCellPicture(Path("palette.png"));
  ASSERT_TRUE(picture.has_value());
  // These are the table's colors as opaque ARGB. The second differs from gray by one in red, so
  // any conversion that merged near colors would fail here.
  const std::array<SurfacePixel, 4> expected{0xFF808080u, 0xFF818080u, 0xFF000000u, 0xFFFFFFFFu};
  for (int y = 0; y < CellImageSize; ++y) {
    for (int x = 0; x < CellImageSize; ++x) {
      ASSERT_EQ(picture->pixels[At(x, y)], expected[static_cast<std::size_t>((x + y) % 4)])
          << x << "," << y;
    }
  }
}

// Four kinds of input are refused: a picture one pixel too narrow, a PNG signature with nothing
// after it, a missing file, and a missing Qt resource.
TEST_F(DecodeCellPictureFiles, RefusesWhatCannotBeDrawnAsACell) {
  QImage wrongSize(CellImageSize - 1, CellImageSize, QImage::Format_RGB32);
  wrongSize.fill(Qt::white);
  ASSERT_TRUE(wrongSize.save(Path("narrow.png")));
  QFile garbage(Path("garbage.png"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("\x89PNG\r\n\x1a\n but nothing after the signature");
  garbage.close();

  EXPECT_FALSE(DecodeCellPicture(Path("narrow.png")).has_value());
  EXPECT_FALSE(DecodeCellPicture(Path("garbage.png")).has_value());
  EXPECT_FALSE(DecodeCellPicture(Path("absent.png")).has_value());
  EXPECT_FALSE(DecodeCellPicture(QStringLiteral(":/morlune/pictures/absent.png")).has_value());
}

}  // namespace
}  // namespace morlune
