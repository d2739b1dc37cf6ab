#include "RgbaPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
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

// The larger pictures come the same way, at their own size; bytes that do not make a square of
// that size give no picture, which a set refuses.
TEST(ScaledPictureFromRgba, TakesRowsOfItsOwnSizeAndRefusesAWrongCount) {
  constexpr int size = 60;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  auto set = [&](int x, int y, Rgba pixel) {
    for (std::size_t i = 0; i < 4; ++i)
      rgba[static_cast<std::size_t>((y * size + x) * 4) + i] = pixel[i];
  };
  set(59, 0, {1, 2, 3, 0xFF});
  set(0, 1, {4, 5, 6, 0x00});
  set(59, 59, {0x80, 0x80, 0x80, 0xFF});
  const ScaledCellPicture picture = ScaledPictureFromRgba(size, rgba);
  ASSERT_EQ(picture.size, size);
  ASSERT_EQ(picture.pixels.size(), 3600u);
  EXPECT_EQ(picture.pixels[59], 0xFF010203u);
  EXPECT_EQ(picture.pixels[60], 0xFF040506u);
  EXPECT_EQ(picture.pixels[3599], 0xFF808080u);
  EXPECT_EQ(picture.pixels[61], 0xFF000000u);

  ScaledPictureSet sixty(size);
  EXPECT_TRUE(sixty.Set(CatImage, picture));
  for (const auto& [claimed, bytes] : {std::pair{size, rgba.size() - 4}, std::pair{80, rgba.size()},
                                       std::pair{0, std::size_t{0}}}) {
    const ScaledCellPicture wrong = ScaledPictureFromRgba(claimed, std::span(rgba).first(bytes));
    EXPECT_EQ(wrong.size, 0) << claimed << " pixels from " << bytes << " bytes";
    EXPECT_FALSE(sixty.Set(EmptyCellImage, wrong));
  }
}

// What a view shows at a display's resolution is copied with its own line length: a picture
// drawn at 80 pixels comes back whole from the device rectangle of its cell.
TEST(CopyRectAsRgba, CopiesTheShownBoardAtTheDisplaysResolution) {
  constexpr int size = 80;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const auto pixel = static_cast<std::uint8_t>(i / 4 % 251);
    rgba[i] = pixel;
    rgba[i + 1] = static_cast<std::uint8_t>(pixel ^ 0x5A);
    rgba[i + 2] = 0x11;
    rgba[i + 3] = 0xFF;
  }
  DeviceSurface device(size);
  const ScaledCellPicture picture = ScaledPictureFromRgba(size, rgba);
  const PixelRect rect = device.DrawPicture(&picture, 13, false);
  ASSERT_EQ(rect, (PixelRect{144, 80, 80, 80}));

  const ShownBoard shown{device.Pixels(), device.Width(), device.Height(), device.BytesPerLine(),
                         size};
  std::vector<std::uint8_t> out(rgba.size() + 4, 0xEE);
  CopyRectAsRgba(shown, rect, out.data());
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    ASSERT_EQ(out[i], rgba[i]) << "byte " << i;
  }
  EXPECT_EQ(out[rgba.size()], 0xEE) << "wrote past the rectangle";
}

}  // namespace
}  // namespace morlune
