#include "RgbaPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "BuiltInPictures.h"

namespace morlune {
namespace {

// Pictures as the program carries them, in red, green and blue with each channel distinct, so
// a swap of any two shows.
std::vector<std::uint8_t> RgbBytes(int size) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    const auto pixel = static_cast<std::uint8_t>(i / 3 % 251);
    rgb[i] = pixel;
    rgb[i + 1] = static_cast<std::uint8_t>(pixel ^ 0x5A);
    rgb[i + 2] = 0x11;
  }
  return rgb;
}

// What the canvas should get for those bytes: the same, opaque.
std::vector<std::uint8_t> AsOpaqueRgba(const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> rgba;
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 0xFF});
  return rgba;
}

// A picture drawn and copied out for the canvas gives back its bytes, in place, opaque, and
// exactly the rectangle's worth of them.
TEST(CopyRectAsRgba, HandsTheCanvasTheBytesThePictureCameFrom) {
  const std::vector<std::uint8_t> rgb = RgbBytes(CellImageSize);
  const BuiltInPicture built[] = {{"cat", CellImageSize, 3, rgb}};
  const std::optional<CellPicture> picture =
      ToCellPicture(BuiltInPicturePixels(built, CatImage, CellImageSize));
  ASSERT_TRUE(picture);
  BoardSurface surface;
  const PixelRect rect = surface.DrawPicture(&*picture, 13, false);
  ASSERT_EQ(rect, (PixelRect{72, 40, 40, 40}));

  const std::vector<std::uint8_t> expected = AsOpaqueRgba(rgb);
  std::vector<std::uint8_t> out(expected.size() + 4, 0xEE);
  CopyRectAsRgba(surface, rect, out.data());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(out[i], expected[i]) << "byte " << i;
  }
  EXPECT_EQ(out[expected.size()], 0xEE) << "wrote past the rectangle";
}

TEST(CopyRectAsRgba, ReadsTheRectangleAtItsPlaceOnTheBoard) {
  BoardSurface surface;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(CellImageSize) * CellImageSize * 3);
  for (std::size_t i = 2; i < rgb.size(); i += 3)
    rgb[i] = 0xFF;
  const BuiltInPicture built[] = {{"fence", CellImageSize, 3, rgb}};
  const std::optional<CellPicture> blue =
      ToCellPicture(BuiltInPicturePixels(built, FenceImage, CellImageSize));
  ASSERT_TRUE(blue);
  surface.DrawPicture(&*blue, 121, false);  // top-left at 480, 400

  // Two pixels of grey background, then two of the picture, on two lines.
  std::vector<std::uint8_t> out(2 * 4 * 4);
  CopyRectAsRgba(surface, {478, 399, 4, 2}, out.data());
  const std::vector<std::uint8_t> expected = {128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128,
                                              255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128,
                                              128, 255, 0,   0,   255, 255, 0,   0,   255, 255};
  EXPECT_EQ(out, expected);
}

// What a view shows at a display's resolution is copied with its own line length: a picture
// drawn at 80 pixels comes back whole from the device rectangle of its cell.
TEST(CopyRectAsRgba, CopiesTheShownBoardAtTheDisplaysResolution) {
  constexpr int size = 80;
  const std::vector<std::uint8_t> rgb = RgbBytes(size);
  const BuiltInPicture built[] = {{"cross", size, 3, rgb}};
  const std::optional<ScaledCellPicture> picture =
      ToScaledCellPicture(BuiltInPicturePixels(built, CrossImage, size), size);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->size, size);
  DeviceSurface device(size);
  const PixelRect rect = device.DrawPicture(&*picture, 13, false);
  ASSERT_EQ(rect, (PixelRect{144, 80, 80, 80}));

  const ShownBoard shown{device.Pixels(), device.Width(), device.Height(), device.BytesPerLine(),
                         size};
  const std::vector<std::uint8_t> expected = AsOpaqueRgba(rgb);
  std::vector<std::uint8_t> out(expected.size() + 4, 0xEE);
  CopyRectAsRgba(shown, rect, out.data());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(out[i], expected[i]) << "byte " << i;
  }
  EXPECT_EQ(out[expected.size()], 0xEE) << "wrote past the rectangle";
}

}  // namespace
}  // namespace morlune
