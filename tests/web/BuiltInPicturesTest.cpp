#include "BuiltInPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morlune {

// The pictures as their files hold them, every one whole (written by picture_pixels.py --whole).
std::span<const BuiltInPicture> PictureFilePixels();

namespace {

// The grey levels of a decoded picture, row by row.
std::vector<SurfacePixel> GreyLevels(const std::optional<DecodedPixels>& decoded) {
  std::vector<SurfacePixel> levels;
  if (decoded) {
    for (const SurfacePixel pixel : decoded->pixels)
      levels.push_back(pixel & 0xFF);
  }
  return levels;
}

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

// The bytes a picture keeps fill the pixels its mirrors do not give, row by row, and each pixel
// a mirror gives is the one it mirrors, at odd sizes too.
TEST(BuiltInPictures, MirrorsGiveBackTheHalvesLeftOut) {
  struct Case {
    const char* what;
    unsigned mirrors;
    int size;
    std::vector<std::uint8_t> kept;
    std::vector<SurfacePixel> pixels;
  };
  const Case cases[] = {
      {"left and right", MirroredColumns, 3, {1, 2, 3, 4, 5, 6}, {1, 2, 1, 3, 4, 3, 5, 6, 5}},
      {"top and bottom", MirroredRows, 3, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 1, 2, 3}},
      {"about the diagonal", MirroredDiagonal, 3, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 2, 4, 5, 3, 5, 6}},
      {"every way",
       MirroredColumns | MirroredRows | MirroredDiagonal,
       4,
       {1, 2, 3},
       {1, 2, 2, 1, 2, 3, 3, 2, 2, 3, 3, 2, 1, 2, 2, 1}},
      {"left and right, and about the diagonal",
       MirroredColumns | MirroredDiagonal,
       4,
       {1, 2, 3},
       {1, 2, 2, 1, 2, 3, 3, 2, 2, 3, 3, 2, 1, 2, 2, 1}},
  };
  for (const Case& test : cases) {
    const BuiltInPicture built[] = {{"cross", test.size, 1, test.kept, test.mirrors}};
    EXPECT_EQ(GreyLevels(BuiltInPicturePixels(built, CrossImage, test.size)), test.pixels)
        << test.what;
  }

  // A mirrored pixel is all three of its channels.
  const std::vector<std::uint8_t> rgb = {1, 2, 3, 4, 5, 6};
  const BuiltInPicture coloured[] = {{"cross", 2, 3, rgb, MirroredColumns}};
  const std::optional<DecodedPixels> decoded = BuiltInPicturePixels(coloured, CrossImage, 2);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, (std::vector<SurfacePixel>{0x010203, 0x010203, 0x040506, 0x040506}));
}

// A picture kept as its differences from a base is the base's bytes plus them, wrapping past
// 255; the differences unfold by their own mirrors and the base by its.
TEST(BuiltInPictures, DifferencesAddToTheirBase) {
  const std::vector<std::uint8_t> empty = {250, 3, 7};
  const std::vector<std::uint8_t> catDifferences = {10, 253};
  const BuiltInPicture built[] = {{"empty", 2, 1, empty, MirroredDiagonal},
                                  {"cat", 2, 1, catDifferences, MirroredColumns, "empty"}};
  EXPECT_EQ(GreyLevels(BuiltInPicturePixels(built, EmptyCellImage, 2)),
            (std::vector<SurfacePixel>{250, 3, 3, 7}));
  EXPECT_EQ(GreyLevels(BuiltInPicturePixels(built, CatImage, 2)),
            (std::vector<SurfacePixel>{4, 13, 0, 4}));
}

// Bytes that do not fill exactly the pixels a picture's mirrors leave, or a base that is not
// there or does not fit, leave the picture missing rather than read astray.
TEST(BuiltInPictures, WhatDoesNotUnfoldIsMissing) {
  const std::vector<std::uint8_t> two = {1, 2};
  const std::vector<std::uint8_t> three = {1, 2, 3};
  const std::vector<std::uint8_t> four = {1, 2, 3, 4};
  const std::vector<std::uint8_t> rgb(12);
  struct Case {
    const char* what;
    std::vector<BuiltInPicture> pictures;
  };
  const Case cases[] = {
      {"mirrored, but the bytes of every pixel", {{"cat", 2, 1, four, MirroredColumns}}},
      {"mirrored, one byte short", {{"cat", 2, 1, two, MirroredDiagonal}}},
      {"a base that is not there", {{"cat", 2, 1, four, 0, "empty"}}},
      {"a base of another size",
       {{"empty", 3, 1, three, MirroredColumns | MirroredDiagonal},
        {"cat", 2, 1, four, 0, "empty"}}},
      {"a base with a base",
       {{"cross", 2, 1, four}, {"empty", 2, 1, four, 0, "cross"}, {"cat", 2, 1, four, 0, "empty"}}},
      {"a base in other channels", {{"empty", 2, 3, rgb}, {"cat", 2, 1, four, 0, "empty"}}},
      {"a base whose bytes are short", {{"empty", 2, 1, three}, {"cat", 2, 1, four, 0, "empty"}}},
  };
  for (const Case& test : cases)
    EXPECT_FALSE(BuiltInPicturePixels(test.pictures, CatImage, 2)) << test.what;
  // The same picture with a base that fits is there.
  const BuiltInPicture fits[] = {{"empty", 2, 1, four}, {"cat", 2, 1, four, 0, "empty"}};
  EXPECT_TRUE(BuiltInPicturePixels(fits, CatImage, 2));
}

// Every picture the program carries, folded and kept as differences, unfolds to exactly the
// pixels of its file, at every size; and the files give every picture at every size.
TEST(BuiltInPictures, EachUnfoldsToItsFilesPixels) {
  std::vector<int> sizes = {CellImageSize};
  sizes.insert(sizes.end(), std::begin(BuiltInScaledSizes), std::end(BuiltInScaledSizes));
  for (const CellImage image : AllCellImages) {
    for (const int size : sizes) {
      const std::string what = std::string(CellImageName(image)) + " at " + std::to_string(size);
      const std::optional<DecodedPixels> file =
          BuiltInPicturePixels(PictureFilePixels(), image, size);
      const std::optional<DecodedPixels> built =
          BuiltInPicturePixels(BuiltInPictures(), image, size);
      ASSERT_TRUE(file) << what;
      ASSERT_TRUE(built) << what;
      ASSERT_EQ(built->pixels.size(), file->pixels.size()) << what;
      EXPECT_TRUE(built->pixels == file->pixels) << what;
    }
  }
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
