/*
 * Walks the PNG chunk list, checks each chunk's CRC and the IHDR fields, and joins every IDAT
 * payload into one zlib stream. It then inflates that stream to exactly (width × channels + 1) ×
 * height bytes and copies each unfiltered row into an Image. Every refusal goes through Fail with
 * a fixed message. The damage tests compare these messages word for word, so changing a message or
 * the order of the checks changes which error a damaged file reports.
 */
#include "PngTestReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace morlune::artwork::testing {
namespace {

// Far beyond any picture or icon, small enough that a corrupt size cannot ask for gigabytes.
constexpr std::uint32_t MaxSide = 4096;

// Reads four bytes as a big-endian number, the byte order PNG uses for lengths, sizes and CRCs;
// callers make sure at + 3 lies inside the span.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Starts from zlib's initial CRC value, crc32(0, Z_NULL, 0).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
}

PngDecodeResult Fail(std::string why) {
  return {std::nullopt, std::move(why)};
}

// Inflates one whole zlib stream into exactly `expected` bytes; zlib checks the header and
// the Adler-32 at its end.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& stream,
                                                 std::size_t expected, std::string& error) {
  // One byte of room beyond the expected size shows a stream that holds too much.
  std::vector<std::uint8_t> raw(expected + 1);
  z_stream inflater{};
  if (inflateInit(&inflater) != Z_OK) {
    error = "zlib cannot start inflating";
    return std::nullopt;
  }
  inflater.next_in = const_cast<Bytef*>(stream.data());
  inflater.avail_in = static_cast<uInt>(stream.size());
  inflater.next_out = raw.data();
  inflater.avail_out = static_cast<uInt>(raw.size());
  // One call with all the input and all the output room, so Z_STREAM_END means the whole stream
  // fit within expected + 1 bytes.
  const int status = inflate(&inflater, Z_FINISH);
  const std::size_t produced = inflater.total_out;
  const uInt leftOver = inflater.avail_in;
  inflateEnd(&inflater);

  // A wrong Adler-32 or bad deflate data is reported before any length check.
  if (status == Z_DATA_ERROR) {
    error = "zlib stream is corrupt";
  } else if (status != Z_STREAM_END) {
    // Without a stream end, output that reached the spare byte (produced = expected + 1) means too
    // much data; otherwise the input ran out first.
    error = produced > expected ? "image data is longer than the header says"
                                : "zlib stream ends early";
  } else if (leftOver != 0) {
    error = "bytes after the end of the zlib stream";
  } else if (produced != expected) {
    error = "image data is shorter than the header says";
  } else {
    // Drops the spare byte so the result is exactly the expected size.
    raw.resize(expected);
    return raw;
  }
  return std::nullopt;
}

}  // namespace

PngDecodeResult DecodePng(std::span<const std::uint8_t> file) {
  static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(std::begin(Signature), std::end(Signature), file.begin())) {
    return Fail("no PNG signature");
  }

  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> zlib;
  bool ended = false;
  std::size_t at = 8;
  while (!ended) {
    // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, so 12 bytes besides
    // the data.
    if (at + 12 > file.size()) return Fail("chunk runs past the end of the file");
    const std::uint32_t length = BigEndian32(file, at);
    // Compared by subtraction, so a length near 2^32 cannot overflow at + 12 + length; at + 12 ≤
    // size was checked above.
    if (length > file.size() - at - 12) return Fail("chunk runs past the end of the file");
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    const auto data = file.subspan(at + 8, length);
    // The CRC covers the type and the data, length + 4 bytes from at + 4.
    if (Crc32(file.subspan(at + 4, length + 4)) != BigEndian32(file, at + 8 + length)) {
      return Fail("bad CRC in " + type);
    }
    // Fails unless the chunk is both first and IHDR, or neither; so IHDR leads and cannot appear
    // again.
    if ((at == 8) != (type == "IHDR")) return Fail("IHDR is not the first chunk");
    if (type == "IHDR") {
      if (length != 13) return Fail("IHDR is not 13 bytes");
      const std::uint32_t headerWidth = BigEndian32(data, 0);
      const std::uint32_t headerHeight = BigEndian32(data, 4);
      // The 4096 cap keeps (4096 × 4 + 1) × 4096 well inside the sizes used below.
      if (headerWidth == 0 || headerHeight == 0 || headerWidth > MaxSide ||
          headerHeight > MaxSide) {
        return Fail("image size out of range");
      }
      width = static_cast<int>(headerWidth);
      height = static_cast<int>(headerHeight);
      // Byte 8 is the bit depth; byte 9 is the colour type; bytes 10 to 12 are compression, filter
      // and interlace, all required to be 0.
      if (data[8] != 8) return Fail("not 8 bits per sample");
      switch (data[9]) {
        case 0:
          channels = 1;
          break;
        case 4:
          channels = 2;
          break;
        case 2:
          channels = 3;
          break;
        case 6:
          channels = 4;
          break;
        default:
          return Fail("colour type is not grey, grey and alpha, RGB or RGBA");
      }
      if (data[10] != 0 || data[11] != 0 || data[12] != 0) return Fail("unexpected method flags");
    } else if (type == "IDAT") {
      // IDAT payloads are joined in order; chunks of other types are skipped once their CRC has
      // passed.
      zlib.insert(zlib.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  // IEND must end the file exactly.
  if (at != file.size()) return Fail("bytes after IEND");
  if (zlib.empty()) return Fail("no IDAT");

  // For a 40 by 40 grey image: rowBytes 40, and 41 × 40 = 1640 bytes expected, each row led by its
  // filter byte.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
  std::string error;
  const auto raw = Inflate(zlib, (rowBytes + 1) * height, error);
  if (!raw) return Fail(error);

  Image image(width, height, channels);
  for (int y = 0; y < height; ++y) {
    const auto row = raw->begin() + static_cast<std::ptrdiff_t>(y * (rowBytes + 1));
    // Only filter 0 is accepted, so row bytes are the pixels as stored.
    if (*row != 0) return Fail("row uses a filter");
    std::copy(row + 1, row + 1 + static_cast<std::ptrdiff_t>(rowBytes), image.PixelAt(0, y));
  }
  return {std::move(image), ""};
}

}  // namespace morlune::artwork::testing
