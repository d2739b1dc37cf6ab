/*
 * Builds a good PNG of the cat picture with the writer, applies one kind of damage per case to a
 * fresh copy, and expects DecodePng to return no image and exactly the named error. The helpers
 * find a chunk by walking the length fields and rewrite its CRC after an edit. This lets damage
 * inside a chunk get past the CRC check and reach the check meant to catch it. The height cases of
 * 39 and 41 only give their errors if the good picture is 40 rows high.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "CellPictures.h"
#include "PngTestReader.h"
#include "PngWriter.h"

namespace morlune::artwork {
namespace {

using testing::DecodePng;

// Uses at(), so an offset past the end throws instead of reading beyond the buffer.
std::uint32_t ReadBigEndian32(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes.at(at)} << 24) | (std::uint32_t{bytes.at(at + 1)} << 16) |
         (std::uint32_t{bytes.at(at + 2)} << 8) | std::uint32_t{bytes.at(at + 3)};
}

// Writes the most significant byte first, matching ReadBigEndian32.
void WriteBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.at(at + i) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Where the chunk of this type starts (at its length field).
std::size_t FindChunk(const Bytes& file, const std::string& type) {
  std::size_t at = 8;
  // Stops once the type field would no longer fit.
  while (at + 8 <= file.size()) {
    if (std::string(file.begin() + at + 4, file.begin() + at + 8) == type) return at;
    // Skips the data plus 12 bytes of length, type and CRC.
    at += 12 + ReadBigEndian32(file, at);
  }
  // Records a failure but goes on with 0, so the case still runs and then fails on its expected
  // error.
  ADD_FAILURE() << "no " << type << " chunk";
  return 0;
}

// Rewrites a chunk's CRC after its contents were changed, so that a later check is reached.
void FixCrc(Bytes& file, std::size_t chunk) {
  const std::uint32_t length = ReadBigEndian32(file, chunk);
  // Covers the type and the data, as the reader's check does.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), file.data() + chunk + 4, length + 4);
  WriteBigEndian32(file, chunk + 8 + length, static_cast<std::uint32_t>(crc));
}

void SetHeight(Bytes& file, std::uint32_t height) {
  const std::size_t header = FindChunk(file, "IHDR");
  // Height is IHDR data bytes 4 to 7, after the chunk's 8 bytes of length and type.
  WriteBigEndian32(file, header + 12, height);
  FixCrc(file, header);
}

void SetColorType(Bytes& file, std::uint8_t colorType) {
  const std::size_t header = FindChunk(file, "IHDR");
  // The colour type is IHDR data byte 9.
  file[header + 8 + 9] = colorType;
  FixCrc(file, header);
}

struct DamageCase {
  std::string what;
  std::function<void(Bytes&)> damage;
  std::string error;
};

// The artwork tests trust this reader to tell a good file from a bad one, so each check it
// makes must turn a damaged file away for the right reason.
TEST(PngTestReader, RefusesDamagedFiles) {
  const Bytes good = EncodePng(CellPicture(CatImage));
  ASSERT_TRUE(DecodePng(good).image) << DecodePng(good).error;
  // The colour type cases depend on this: grey read as grey and alpha needs twice the bytes per
  // row.
  ASSERT_EQ(DecodePng(good).image->channels, 1);

  const std::vector<DamageCase> cases = {
      {"signature changed", [](Bytes& file) { file[1] = 'p'; }, "no PNG signature"},
      {"width changed, CRC kept", [](Bytes& file) { file[FindChunk(file, "IHDR") + 11] ^= 1; },
       "bad CRC in IHDR"},
      {"last byte of the file changed", [](Bytes& file) { file.back() ^= 0x80; },
       "bad CRC in IEND"},
      {"file cut short", [](Bytes& file) { file.resize(file.size() - 5); },
       "chunk runs past the end of the file"},
      {"a byte after the end", [](Bytes& file) { file.push_back(0); }, "bytes after IEND"},
      {"colour type palette", [](Bytes& file) { SetColorType(file, 3); },
       "colour type is not grey, grey and alpha, RGB or RGBA"},
      // The picture is grey; read as grey and alpha, each row would need twice its bytes.
      {"colour type grey and alpha", [](Bytes& file) { SetColorType(file, 4); },
       "image data is shorter than the header says"},
      {"Adler-32 changed, CRC fixed",
       [](Bytes& file) {
         const std::size_t data = FindChunk(file, "IDAT");
         // Flips the last byte of the first IDAT's data; with the stream in one IDAT, that is the
         // Adler-32's last byte.
         file[data + 8 + ReadBigEndian32(file, data) - 1] ^= 1;
         FixCrc(file, data);
       },
       "zlib stream is corrupt"},
      {"zlib stream cut short, CRC fixed",
       [](Bytes& file) {
         const std::size_t data = FindChunk(file, "IDAT");
         const std::uint32_t length = ReadBigEndian32(file, data);
         // Removes the 4-byte Adler-32 and 2 bytes of deflate data, so inflate runs out of input
         // before the stream ends.
         file.erase(file.begin() + static_cast<std::ptrdiff_t>(data + 8 + length - 6),
                    file.begin() + static_cast<std::ptrdiff_t>(data + 8 + length));
         // Shortens the length field to match, so the chunk framing still holds and the zlib check
         // is the one that fails.
         WriteBigEndian32(file, data, length - 6);
         FixCrc(file, data);
       },
       "zlib stream ends early"},
      {"one row more than the data holds", [](Bytes& file) { SetHeight(file, 41); },
       "image data is shorter than the header says"},
      {"one row fewer than the data holds", [](Bytes& file) { SetHeight(file, 39); },
       "image data is longer than the header says"},
      {"first row filtered, CRC fixed",
       [](Bytes& file) {
         // Recompress the same rows with the first row's filter byte set to 1 (sub).
         const auto image = DecodePng(file).image;
         ASSERT_TRUE(image);
         Bytes raw;
         const std::size_t rowBytes = static_cast<std::size_t>(image->width) * image->channels;
         for (int y = 0; y < image->height; ++y) {
           // Only the filter byte changes; the pixels are not re-encoded for sub, since the reader
           // refuses on the byte before reading the row.
           raw.push_back(y == 0 ? 1 : 0);
           raw.insert(raw.end(), image->PixelAt(0, y), image->PixelAt(0, y) + rowBytes);
         }
         // compress2 writes a full zlib stream with header and Adler-32, so inflating succeeds
         // with the right length and the filter check is reached.
         uLongf length = compressBound(static_cast<uLong>(raw.size()));
         Bytes stream(length);
         ASSERT_EQ(compress2(stream.data(), &length, raw.data(), raw.size(), 9), Z_OK);
         stream.resize(length);
         const std::size_t data = FindChunk(file, "IDAT");
         const std::uint32_t oldLength = ReadBigEndian32(file, data);
         file.erase(file.begin() + static_cast<std::ptrdiff_t>(data + 8),
                    file.begin() + static_cast<std::ptrdiff_t>(data + 8 + oldLength));
         file.insert(file.begin() + static_cast<std::ptrdiff_t>(data + 8), stream.begin(),
                     stream.end());
         // The new length and CRC keep the chunk valid around the replaced data.
         WriteBigEndian32(file, data, static_cast<std::uint32_t>(stream.size()));
         FixCrc(file, data);
       },
       "row uses a filter"},
  };
  for (const DamageCase& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case damages its own copy, so one case's damage never carries into the next.
    Bytes file = good;
    test.damage(file);
    const auto decoded = DecodePng(file);
    EXPECT_FALSE(decoded.image);
    EXPECT_EQ(decoded.error, test.error);
  }
}

}  // namespace
}  // namespace morlune::artwork
