#include "RgbaPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace morlune {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

std::array<std::uint8_t, PictureRgbaBytes> FilledRgba(Rgba pixel) {
  std::array<std::uint8_t, PictureRgbaBytes> rgba{};
  for (std::size_t i = 0; i < rgba.size(); ++i)
    rgba[i] = pixel[i % 4];
  return rgba;
}

void SetRgba(std::array<std::uint8_t, PictureRgbaBytes>& rgba, int x, int y, Rgba pixel) {
  const auto at = static_cast<std::size_t>((y * CellImageSize + x) * 4);
  for (std::size_t i = 0; i < 4; ++i)
    rgba[at + i] = pixel[i];
}

// Each channel distinct, so a swap of any two shows.
TEST(PictureFromRgba, TakesRedGreenBlueInThatOrderAndIgnoresAlpha) {
  struct Case {
    Rgba rgba;
    SurfacePixel expected;
  };
  for (const Case& c : {
           Case{{0x12, 0x34, 0x56, 0xFF}, 0xFF123456u}, Case{{0xFF, 0x00, 0x00, 0xFF}, 0xFFFF0000u},
           Case{{0x00, 0x00, 0xFF, 0xFF}, 0xFF0000FFu}, Case{{128, 128, 128, 0xFF}, 0xFF808080u},
           Case{{129, 128, 128, 0x00}, 0xFF818080u},  // alpha 0 is not a reason to change colour
       }) {
    const CellPicture picture = PictureFromRgba(FilledRgba(c.rgba));
    EXPECT_EQ(picture.pixels[0], c.expected);
    EXPECT_EQ(picture.pixels[1599], c.expected);
  }
}

TEST(PictureFromRgba, KeepsPixelsInRowOrder) {
  auto rgba = FilledRgba({0, 0, 0, 0xFF});
  SetRgba(rgba, 39, 0, {1, 2, 3, 0xFF});
  SetRgba(rgba, 0, 1, {4, 5, 6, 0xFF});
  SetRgba(rgba, 7, 33, {7, 8, 9, 0xFF});
  const CellPicture picture = PictureFromRgba(rgba);
  EXPECT_EQ(picture.pixels[39], 0xFF010203u);
  EXPECT_EQ(picture.pixels[40], 0xFF040506u);
  EXPECT_EQ(picture.pixels[33 * 40 + 7], 0xFF070809u);
  EXPECT_EQ(picture.pixels[41], 0xFF000000u);
}

// A picture decoded from RGBA, drawn and copied out for the canvas gives back the bytes it
// came from, in place, opaque, and exactly the rectangle's worth of them.
TEST(CopyRectAsRgba, HandsTheCanvasTheBytesThePictureCameFrom) {
  auto rgba = FilledRgba({128, 128, 128, 0xFF});
  for (int y = 5; y < 35; ++y) {
    for (int x = 5; x < 35; ++x) {
      SetRgba(rgba, x, y,
              {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 0x56, 0xFF});
    }
  }
  const CellPicture picture = PictureFromRgba(rgba);
  BoardSurface surface;
  const PixelRect rect = surface.DrawPicture(&picture, 13, true);
  ASSERT_EQ(rect, (PixelRect{72, 40, 40, 40}));

  std::vector<std::uint8_t> out(PictureRgbaBytes + 4, 0xEE);
  CopyRectAsRgba(surface, rect, out.data());
  for (std::size_t i = 0; i < PictureRgbaBytes; ++i) {
    ASSERT_EQ(out[i], rgba[i]) << "byte " << i;
  }
  EXPECT_EQ(out[PictureRgbaBytes], 0xEE) << "wrote past the rectangle";
}

TEST(CopyRectAsRgba, ReadsTheRectangleAtItsPlaceOnTheBoard) {
  BoardSurface surface;
  const CellPicture blue = PictureFromRgba(FilledRgba({0, 0, 0xFF, 0xFF}));
  surface.DrawPicture(&blue, 121, false);  // top-left at 480, 400

  // Two pixels of grey background, then two of the picture, on two lines.
  std::vector<std::uint8_t> out(2 * 4 * 4);
  CopyRectAsRgba(surface, {478, 399, 4, 2}, out.data());
  const std::vector<std::uint8_t> expected = {128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128,
                                              255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128,
                                              128, 255, 0,   0,   255, 255, 0,   0,   255, 255};
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace morlune
