#include "BuiltInPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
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

  const std::optional<CellPicture> cat = FindCellPicture(built, CatImage);
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->pixels[0], 0xFF000000u);
  EXPECT_EQ(cat->pixels[39], 0xFF121212u);
  EXPECT_EQ(cat->pixels[40], 0xFF808080u);

  const ScaledCellPicture large = FindScaledPicture(built, CatImage, 60);
  ASSERT_EQ(large.size, 60);
  ASSERT_EQ(large.pixels.size(), 3600u);
  EXPECT_EQ(large.pixels[59], 0xFF010203u);
  EXPECT_EQ(large.pixels[60], 0xFF0000FFu);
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
  EXPECT_TRUE(FindCellPicture(built, EmptyCellImage));
  EXPECT_FALSE(FindCellPicture(built, CatImage));
  EXPECT_FALSE(FindCellPicture(built, CrossImage));
  EXPECT_FALSE(FindCellPicture(built, FenceImage));
  EXPECT_EQ(FindScaledPicture(built, FenceImage, 80).size, 0);
  EXPECT_EQ(FindScaledPicture(built, EmptyCellImage, 80).size, 0);
}

// The program carries every picture at the board's size and at every larger size it draws
// displays from. (The browser tests check their pixels against the artwork's files.)
TEST(BuiltInPictures, TheProgramCarriesEveryPictureAtEverySize) {
  for (const CellImage image : AllCellImages) {
    EXPECT_TRUE(FindCellPicture(BuiltInPictures(), image)) << CellImageName(image);
    for (const int size : BuiltInScaledSizes) {
      EXPECT_EQ(FindScaledPicture(BuiltInPictures(), image, size).size, size)
          << CellImageName(image) << " at " << size;
    }
  }
}

}  // namespace
}  // namespace morlune
