#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "CellPictures.h"
#include "IconImages.h"
#include "PngTestReader.h"
#include "PngWriter.h"

namespace morlune::artwork {
namespace {

using testing::DecodePng;

// Every sample different from its neighbours, so a row or channel out of place shows.
Image Pattern(int width, int height, int channels) {
  Image image(width, height, channels);
  for (std::size_t i = 0; i < image.samples.size(); ++i) {
    image.samples[i] = static_cast<std::uint8_t>((i * 7919u + i / 251u) & 0xFFu);
  }
  return image;
}

// Greys that differ from pixel to pixel, with red, green and blue equal; with four channels the
// alpha is 255 except where `translucent` says.
Image GrayPattern(int width, int height, int channels, bool translucent) {
  Image image(width, height, channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = image.PixelAt(x, y);
      const auto gray = static_cast<std::uint8_t>((x * 37 + y * 101) & 0xFF);
      const int colors = channels >= 3 ? 3 : 1;
      for (int c = 0; c < colors; ++c)
        pixel[c] = gray;
      if (channels % 2 == 0) {
        pixel[channels - 1] = translucent ? static_cast<std::uint8_t>((x * 13 + y) & 0xFF) : 255;
      }
    }
  }
  return image;
}

// A sample of the pixel as RGBA, whatever channels the image holds.
std::uint8_t RgbaSample(const Image& image, int x, int y, int channel) {
  const std::uint8_t* pixel = image.PixelAt(x, y);
  if (channel == 3) return image.channels % 2 == 0 ? pixel[image.channels - 1] : 255;
  return image.channels >= 3 ? pixel[channel] : pixel[0];
}

// Counts the pixels whose RGBA differs, so that images held in different channels compare.
int DifferingPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        if (RgbaSample(a, x, y, c) != RgbaSample(b, x, y, c)) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

struct ChannelsCase {
  std::string what;
  Image image;
  int channels;  // what FewestChannels keeps
};

// A channel is dropped only when no pixel needs it: one pixel with colour, or one that is not
// opaque, keeps it, wherever in the image it is.
TEST(PngWriter, KeepsOnlyTheChannelsThePixelsNeed) {
  Image lastPixelRed = GrayPattern(5, 4, 3, false);
  lastPixelRed.PixelAt(4, 3)[0] ^= 1;
  Image lastPixelTranslucent = GrayPattern(5, 4, 4, false);
  lastPixelTranslucent.PixelAt(4, 3)[3] = 254;
  Image firstPixelBlue = GrayPattern(5, 4, 4, true);
  firstPixelBlue.PixelAt(0, 0)[2] ^= 0x80;

  const std::vector<ChannelsCase> cases = {
      {"grey in RGB", GrayPattern(5, 4, 3, false), 1},
      {"opaque grey in RGBA", GrayPattern(5, 4, 4, false), 1},
      {"translucent grey in RGBA", GrayPattern(5, 4, 4, true), 2},
      {"grey alone", GrayPattern(5, 4, 1, false), 1},
      {"opaque grey with alpha", GrayPattern(5, 4, 2, false), 1},
      {"translucent grey with alpha", GrayPattern(5, 4, 2, true), 2},
      {"colour in RGB", Pattern(5, 4, 3), 3},
      {"colour in RGBA", Pattern(5, 4, 4), 4},
      {"grey but the last pixel's red", lastPixelRed, 3},
      {"opaque grey but the last pixel", lastPixelTranslucent, 2},
      {"translucent grey but the first pixel's blue", firstPixelBlue, 4},
      {"the cat picture", CellPicture(CatImage), 1},
      {"the 48 pixel icon", IconImage(48), 2},
      {"the maskable icon", MaskableIconImage(96), 1},
  };
  for (const ChannelsCase& test : cases) {
    SCOPED_TRACE(test.what);
    const Image narrowed = FewestChannels(test.image);
    EXPECT_EQ(narrowed.channels, test.channels);
    EXPECT_EQ(narrowed.samples.size(),
              static_cast<std::size_t>(test.image.width) * test.image.height * test.channels);
    EXPECT_EQ(DifferingPixels(narrowed, test.image), 0);
  }
}

struct RoundTripCase {
  std::string what;
  Image image;
};

// The reader checks every chunk CRC and zlib the Adler-32, so a file that decodes has both
// right; it gives the channels the file holds, which must show the same pixels.
TEST(PngWriter, DecodesBackToTheSamePixels) {
  const std::vector<RoundTripCase> cases = {
      {"one RGB pixel", Pattern(1, 1, 3)},
      {"one RGBA pixel", Pattern(1, 1, 4)},
      {"one grey pixel", GrayPattern(1, 1, 3, false)},
      {"one translucent grey pixel", GrayPattern(1, 1, 4, true)},
      // 120 rows of 601 bytes, hardly compressible: several deflate blocks.
      {"RGB over 64 KiB", Pattern(200, 120, 3)},
      {"grey with alpha over 64 KiB", GrayPattern(300, 200, 4, true)},
      {"the cat picture", CellPicture(CatImage)},
      {"the fence picture", CellPicture(FenceImage)},
      {"the 16 pixel icon", IconImage(16)},
      {"the 256 pixel icon", IconImage(256)},
      {"the maskable icon", MaskableIconImage(96)},
  };
  for (const RoundTripCase& test : cases) {
    SCOPED_TRACE(test.what);
    const Bytes file = EncodePng(test.image);
    const auto decoded = DecodePng(file);
    ASSERT_TRUE(decoded.image) << decoded.error;
    EXPECT_EQ(*decoded.image, FewestChannels(test.image));
    EXPECT_EQ(DifferingPixels(*decoded.image, test.image), 0);
  }
}

// Stored deflate blocks would make each file a little larger than its pixels; the artwork is
// mostly flat colour, which deflate shrinks many times over.
TEST(PngWriter, CompressesTheArtwork) {
  const std::vector<RoundTripCase> cases = {
      {"the empty picture", CellPicture(EmptyCellImage)},
      {"the cat picture", CellPicture(CatImage)},
      {"the 256 pixel icon", IconImage(256)},
      {"the maskable icon", MaskableIconImage(96)},
  };
  for (const RoundTripCase& test : cases) {
    SCOPED_TRACE(test.what);
    const std::size_t pixelBytes = test.image.samples.size();
    EXPECT_LT(EncodePng(test.image).size() * 4, pixelBytes);
  }
}

struct ColorTypeCase {
  std::string what;
  Image image;
  int colorType;
};

// The header names the channels the data holds: grey 0, grey and alpha 4, RGB 2, RGBA 6. Every
// front end decodes any of them into its own pixel layout.
TEST(PngWriter, NamesTheColorTypeOfTheChannelsWritten) {
  const std::vector<ColorTypeCase> cases = {
      {"a cell picture", CellPicture(EmptyCellImage), 0}, {"an icon", IconImage(32), 4},
      {"the maskable icon", MaskableIconImage(96), 0},    {"colour", Pattern(3, 3, 3), 2},
      {"colour with alpha", Pattern(3, 3, 4), 6},
  };
  for (const ColorTypeCase& test : cases) {
    SCOPED_TRACE(test.what);
    const Bytes file = EncodePng(test.image);
    // IHDR data starts after the 8-byte signature, the length and the type; colour type is its
    // tenth byte.
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(file[16 + 8], 8);
    EXPECT_EQ(file[16 + 9], test.colorType);
  }
}

}  // namespace
}  // namespace morlune::artwork
