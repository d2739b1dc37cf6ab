#include "BuiltInPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace morlune {
namespace {

// A grey byte is a grey pixel; red, green and blue stay in their places; rows keep their order.
TEST(BuiltInPictures, GreyAndColouredBytesBecomeTheBoardsPixels) {
  std::vector<std::uint8_t> grey(static_cast<std::size_t>(CellImageSize) * CellImageSize, 0);
  grey[39] = 0x12;
  grey[40] = 0x80;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(60) * 60 * 3, 0);
  rgb[59 * 3] = 1;
  rgb[59 * 3 + 1] = 2;
  rgb[59 * 3 + 2] = 3;
  rgb[60 * 3 + 2] = 0xFF;
  const BuiltInPicture built[] = {{"cat", CellImageSize, 1, grey}, {"cat", 60, 3, rgb}};

  const std::optional<CellPicture> cat =
      ToCellPicture(BuiltInPicturePixels(built, CatImage, CellImageSize));
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->pixels[0], 0xFF000000u);
  EXPECT_EQ(cat->pixels[39], 0xFF121212u);
  EXPECT_EQ(cat->pixels[40], 0xFF808080u);

  const std::optional<ScaledCellPicture> large =
      ToScaledCellPicture(BuiltInPicturePixels(built, CatImage, 60), 60);
  ASSERT_TRUE(large);
  ASSERT_EQ(large->size, 60);
  ASSERT_EQ(large->pixels.size(), 3600u);
  EXPECT_EQ(large->pixels[59], 0xFF010203u);
  EXPECT_EQ(large->pixels[60], 0xFF0000FFu);
}

// A picture that is not there, or whose bytes do not make one of its size, is missing: the
// board draws nothing for it rather than reading past its bytes.
TEST(BuiltInPictures, WhatIsNotAWholePictureIsMissing) {
  const std::vector<std::uint8_t> grey(static_cast<std::size_t>(CellImageSize) * CellImageSize);
  const std::vector<std::uint8_t> short_by_one(grey.size() - 1);
  const BuiltInPicture built[] = {
      {"empty", CellImageSize, 1, grey},
      {"cat", CellImageSize, 1, short_by_one},
      {"cross", CellImageSize, 3, grey},
      {"fence", CellImageSize, 2, grey},
      {"fence", 80, 1, grey},
      {"kitten", CellImageSize, 1, grey},
  };
  EXPECT_TRUE(BuiltInPicturePixels(built, EmptyCellImage, CellImageSize));
  EXPECT_FALSE(BuiltInPicturePixels(built, CatImage, CellImageSize));
  EXPECT_FALSE(BuiltInPicturePixels(built, CrossImage, CellImageSize));
  EXPECT_FALSE(BuiltInPicturePixels(built, FenceImage, CellImageSize));
  EXPECT_FALSE(BuiltInPicturePixels(built, FenceImage, 80));
  EXPECT_FALSE(BuiltInPicturePixels(built, EmptyCellImage, 80));
}

// The program carries every picture at the board's size and at every larger size it draws
// displays from. (The browser tests check their pixels against the artwork's files.)
TEST(BuiltInPictures, TheProgramCarriesEveryPictureAtEverySize) {
  const PictureDecoder builtIn = [](CellImage image, int size) {
    return BuiltInPicturePixels(BuiltInPictures(), image, size);
  };
  const CellPictureSet board = DecodeCellPictures(builtIn);
  for (const CellImage image : AllCellImages)
    EXPECT_NE(board.Find(image), nullptr) << CellImageName(image);
  for (const int size : BuiltInScaledSizes) {
    const ScaledPictureSet scaled = DecodeScaledPictures(size, builtIn);
    for (const CellImage image : AllCellImages) {
      ASSERT_NE(scaled.Find(image), nullptr) << CellImageName(image) << " at " << size;
      EXPECT_EQ(scaled.Find(image)->size, size) << CellImageName(image) << " at " << size;
    }
  }
}

}  // namespace
}  // namespace morlune
