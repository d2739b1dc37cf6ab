/*
 * Tests the ICO encoder by reading its bytes back by hand. Little-endian readers pull header
 * fields, and IcoEntryView finds an entry's header, palette, colour rows and AND mask. The fixture
 * encodes 16 and 32-pixel icons. The tests check that each size appears twice, palette then alpha,
 * with entries chained without gaps, that alpha bitmaps hold BGRA exactly, and that palette
 * bitmaps mask every pixel below PaletteOpaqueAlpha. A 256-pixel image must be stored once as a
 * PNG.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "IcoWriter.h"
#include "IconImages.h"
#include "PngTestReader.h"
#include "PngWriter.h"

namespace morlune::artwork {
namespace {

// bytes.at throws on a truncated file rather than reading past its end.
std::uint32_t Read16(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes.at(at)} | (std::uint32_t{bytes.at(at + 1)} << 8);
}

std::uint32_t Read32(const Bytes& bytes, std::size_t at) {
  // The low half comes first: bytes 01 00 02 00 read as 0x00020001.
  return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

// One image as a Windows reader sees it: a BITMAPINFOHEADER, for 8 bits a palette, then the
// colour rows and the AND mask rows, both bottom-up.
struct IcoEntryView {
  // This holds a reference, so the view must not outlive the encoded bytes.
  const Bytes& file;
  std::size_t start = 0;
  int size = 0;
  int bits = 0;

  std::size_t PaletteBytes() const { return bits == 8 ? 256 * 4 : 0; }
  // Rows are padded to 4 bytes. At 16 pixels, 8 bits gives (128+31)/32*4 = 16 bytes per row and 32
  // bits gives 64.
  std::size_t ColorStride() const { return static_cast<std::size_t>((size * bits + 31) / 32 * 4); }
  // The mask has one bit per pixel, also padded: 16 or 32 pixels both give 4 bytes.
  std::size_t MaskStride() const { return static_cast<std::size_t>((size + 31) / 32 * 4); }
  std::size_t ColorOffset(int x, int y) const {
    // Rows are stored bottom-up, so row y sits size-1-y rows after the 40-byte header and the
    // palette.
    return start + 40 + PaletteBytes() + (size - 1 - y) * ColorStride() + x * bits / 8;
  }
  bool Masked(int x, int y) const {
    const std::size_t maskStart = start + 40 + PaletteBytes() + size * ColorStride();
    const std::uint8_t byte = file.at(maskStart + (size - 1 - y) * MaskStride() + x / 8);
    // The most significant bit is the leftmost pixel of each group of eight.
    return (byte & (0x80 >> (x % 8))) != 0;
  }
  std::size_t TotalBytes() const {
    // Example: 16 pixels at 8 bits gives 40 + 1024 + 16*(16+4) = 1384 bytes.
    return 40 + PaletteBytes() + size * (ColorStride() + MaskStride());
  }
};

class IcoFile : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so images must stay above file, which encodes them.
  const std::vector<Image> images{IconImage(16), IconImage(32)};
  const Bytes file = EncodeIco(images);

  IcoEntryView Entry(int index) const {
    // The directory has a 6-byte header and then 16 bytes per entry, with width at +0, bit count
    // at +6 and data offset at +12.
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(index);
    return {file, Read32(file, at + 12), file.at(at), static_cast<int>(Read16(file, at + 6))};
  }
};

TEST_F(IcoFile, ListsEachSizeAsPaletteAndAsAlphaBitmaps) {
  EXPECT_EQ(Read16(file, 0), 0u);
  EXPECT_EQ(Read16(file, 2), 1u);
  ASSERT_EQ(Read16(file, 4), 4u);
  const int expected[4][2] = {{16, 8}, {16, 32}, {32, 8}, {32, 32}};
  // The first image starts right after a four-entry directory: 6 + 64 = 70.
  std::size_t next = 6 + 4 * 16;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
    const IcoEntryView entry = Entry(i);
    EXPECT_EQ(entry.size, expected[i][0]);
    EXPECT_EQ(file.at(at + 1), expected[i][0]);  // height
    EXPECT_EQ(file.at(at + 2), 0);               // colour count: 0 for 256 colours or more
    EXPECT_EQ(Read16(file, at + 4), 1u);         // planes
    EXPECT_EQ(entry.bits, expected[i][1]);
    EXPECT_EQ(Read32(file, at + 8), entry.TotalBytes());
    EXPECT_EQ(entry.start, next);
    next += entry.TotalBytes();

    EXPECT_EQ(Read32(file, entry.start), 40u);
    EXPECT_EQ(Read32(file, entry.start + 4), static_cast<std::uint32_t>(entry.size));
    // The header height is twice the size because it counts the colour rows and the mask rows
    // together.
    EXPECT_EQ(Read32(file, entry.start + 8), static_cast<std::uint32_t>(2 * entry.size));
    EXPECT_EQ(Read16(file, entry.start + 12), 1u);
    EXPECT_EQ(Read16(file, entry.start + 14), static_cast<std::uint32_t>(entry.bits));
    EXPECT_EQ(Read32(file, entry.start + 16), 0u);  // uncompressed
  }
  EXPECT_EQ(next, file.size());
}

TEST_F(IcoFile, AlphaBitmapsHoldTheIconPixelsExactly) {
  for (const int index : {1, 3}) {
    const IcoEntryView entry = Entry(index);
    // index/2 maps entries 0 and 1 to the 16-pixel image and entries 2 and 3 to the 32-pixel one.
    const Image& icon = images[index / 2];
    SCOPED_TRACE(icon.width);
    for (int y = 0; y < icon.height; ++y) {
      for (int x = 0; x < icon.width; ++x) {
        const std::uint8_t* rgba = icon.PixelAt(x, y);
        const std::size_t at = entry.ColorOffset(x, y);
        EXPECT_EQ(file.at(at), rgba[2]) << x << ',' << y;  // blue first
        EXPECT_EQ(file.at(at + 1), rgba[1]) << x << ',' << y;
        EXPECT_EQ(file.at(at + 2), rgba[0]) << x << ',' << y;
        EXPECT_EQ(file.at(at + 3), rgba[3]) << x << ',' << y;
        EXPECT_EQ(entry.Masked(x, y), rgba[3] == 0) << x << ',' << y;
      }
    }
  }
}

TEST_F(IcoFile, PaletteBitmapsShowOpaquePixelsAndMaskTheRest) {
  for (const int index : {0, 2}) {
    const IcoEntryView entry = Entry(index);
    const Image& icon = images[index / 2];
    SCOPED_TRACE(icon.width);
    int masked = 0;
    int black = 0;
    for (int y = 0; y < icon.height; ++y) {
      for (int x = 0; x < icon.width; ++x) {
        const std::uint8_t* rgba = icon.PixelAt(x, y);
        const std::uint8_t colorIndex = file.at(entry.ColorOffset(x, y));
        // The palette starts right after the 40-byte header, with 4 bytes per entry: blue, green,
        // red, then one spare byte.
        const std::size_t paletteEntry = entry.start + 40 + 4 * std::size_t{colorIndex};
        const bool opaque = rgba[3] >= PaletteOpaqueAlpha;
        EXPECT_EQ(entry.Masked(x, y), !opaque) << x << ',' << y;
        if (opaque) {
          EXPECT_EQ(file.at(paletteEntry), rgba[2]) << x << ',' << y;
          EXPECT_EQ(file.at(paletteEntry + 1), rgba[1]) << x << ',' << y;
          EXPECT_EQ(file.at(paletteEntry + 2), rgba[0]) << x << ',' << y;
          black += rgba[0] == 0 ? 1 : 0;
        } else {
          // Masked pixels are black in the colour bitmap, so the screen behind shows unchanged.
          EXPECT_EQ(colorIndex, 0) << x << ',' << y;
          EXPECT_EQ(file.at(paletteEntry), 0);
          ++masked;
        }
      }
    }
    // Both counts must be non-zero, so the masked and the opaque branches were each actually
    // exercised.
    EXPECT_GT(masked, 0);
    EXPECT_GT(black, 0);
  }
}

// The largest size goes in once, as the PNG Windows reads at 256 pixels, after the bitmaps.
TEST(IcoFileWithTheLargestSize, HoldsItAsOnePngOfTheIconsPixels) {
  const Image small = IconImage(16);
  const Image large = IconImage(256);
  const Bytes file = EncodeIco({small, large});
  // Three entries: the small size as palette and alpha bitmaps, and the large size once.
  ASSERT_EQ(Read16(file, 4), 3u);
  const std::size_t at = 6 + 16 * 2;
  // The byte-wide fields hold 0 to 255, so 256 is written as 0.
  EXPECT_EQ(file.at(at), 0);      // a width of 256 is written as 0
  EXPECT_EQ(file.at(at + 1), 0);  // and so is the height
  EXPECT_EQ(Read16(file, at + 6), 32u);
  const std::uint32_t length = Read32(file, at + 8);
  const std::uint32_t start = Read32(file, at + 12);
  // The PNG is the last block, ending exactly at the end of the file.
  EXPECT_EQ(start + length, file.size());
  const Bytes png(file.begin() + start, file.begin() + start + length);
  EXPECT_EQ(png, EncodePngAsItIs(large));
  const testing::PngDecodeResult decoded = testing::DecodePng(png);
  ASSERT_TRUE(decoded.image.has_value()) << decoded.error;
  EXPECT_EQ(*decoded.image, large);
}

}  // namespace
}  // namespace morlune::artwork
