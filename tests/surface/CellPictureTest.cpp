// Decoded pixels become the board's pictures one way for every front end: exactly the size
// asked for, opaque, and a picture that cannot be made is missing from its set.
#include "morlune/CellPicture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace morlune {
namespace {

// `width` by `height` pixels numbered from the top-left, with a top byte a decoder may leave
// anything in.
DecodedPixels Numbered(int width, int height) {
  DecodedPixels decoded{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    decoded.pixels.push_back(static_cast<SurfacePixel>(i % 2 ? 0x00000000 : 0x7F000000) |
                             static_cast<SurfacePixel>(i));
  return decoded;
}

TEST(CellPicture, DecodedPixelsOfExactlyTheSizeAskedForBecomeAnOpaquePicture) {
  const std::optional<CellPicture> board = ToCellPicture(Numbered(CellImageSize, CellImageSize));
  ASSERT_TRUE(board);
  const std::optional<ScaledCellPicture> scaled = ToScaledCellPicture(Numbered(60, 60), 60);
  ASSERT_TRUE(scaled);
  ASSERT_EQ(scaled->size, 60);
  ASSERT_EQ(scaled->pixels.size(), 3600u);
  for (const auto& [pixels, count] : {std::pair{board->pixels.data(), board->pixels.size()},
                                      std::pair{scaled->pixels.data(), scaled->pixels.size()}}) {
    for (std::size_t i = 0; i < count; ++i)
      ASSERT_EQ(pixels[i], 0xFF000000u | static_cast<SurfacePixel>(i)) << "pixel " << i;
  }
}

TEST(CellPicture, WhatIsNotAWholeSquareOfTheSizeAskedForIsNoPicture) {
  DecodedPixels shortByOne = Numbered(CellImageSize, CellImageSize);
  shortByOne.pixels.pop_back();
  const std::optional<DecodedPixels> refused[] = {
      std::nullopt,                                // nothing decoded
      Numbered(CellImageSize - 1, CellImageSize),  // narrow
      Numbered(CellImageSize, CellImageSize + 1),  // tall
      Numbered(60, 60),                            // square, but another size
      shortByOne,                                  // the right size with too few pixels
  };
  for (const std::optional<DecodedPixels>& decoded : refused) {
    EXPECT_FALSE(ToCellPicture(decoded));
    EXPECT_FALSE(ToScaledCellPicture(decoded, CellImageSize));
  }
  EXPECT_FALSE(ToScaledCellPicture(Numbered(60, 60), 80));
  EXPECT_FALSE(ToScaledCellPicture(Numbered(0, 0), 0));
}

// A decoder that has the cat at every size, the cross at the wrong size and nothing else:
// each set holds what it could make and asks for each picture at its own size.
TEST(CellPicture, ASetHoldsEveryPictureTheDecoderGivesAtItsSize) {
  std::vector<std::pair<CellImage, int>> asked;
  const PictureDecoder decode = [&](CellImage image, int size) -> std::optional<DecodedPixels> {
    asked.emplace_back(image, size);
    if (image == CatImage) return Numbered(size, size);
    if (image == CrossImage) return Numbered(size + 1, size + 1);
    return std::nullopt;
  };
  const CellPictureSet board = DecodeCellPictures(decode);
  const ScaledPictureSet scaled = DecodeScaledPictures(80, decode);
  EXPECT_EQ(scaled.Size(), 80);
  for (const CellImage image : AllCellImages) {
    EXPECT_EQ(board.Find(image) != nullptr, image == CatImage) << CellImageName(image);
    EXPECT_EQ(scaled.Find(image) != nullptr, image == CatImage) << CellImageName(image);
  }
  EXPECT_EQ(scaled.Find(CatImage)->size, 80);
  const std::vector<std::pair<CellImage, int>> expected{
      {EmptyCellImage, 40}, {CatImage, 40}, {CrossImage, 40}, {FenceImage, 40},
      {EmptyCellImage, 80}, {CatImage, 80}, {CrossImage, 80}, {FenceImage, 80}};
  EXPECT_EQ(asked, expected);
}

}  // namespace
}  // namespace morlune
