#include "PngWriter.h"

#include <zlib.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace morlune::artwork {
namespace {

void AppendChunk(Bytes& out, std::string_view type, const Bytes& data) {
  AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  AppendText(out, type);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the chunk type and data, not the length.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + typeStart,
                          static_cast<uInt>(out.size() - typeStart));
  AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// Each row is preceded by filter type 0 (none).
Bytes Scanlines(const Image& image) {
  Bytes raw;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.channels;
  raw.reserve((rowBytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const std::uint8_t* row = image.PixelAt(0, y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  return raw;
}

// A zlib stream (header, deflate data, Adler-32) as the IDAT chunk carries it.
Bytes Deflate(const Bytes& raw) {
  uLongf length = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(length);
  if (compress2(out.data(), &length, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not compress the image data");
  }
  out.resize(length);
  return out;
}

}  // namespace

Bytes EncodePng(const Image& image) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  Bytes header;
  AppendBigEndian32(header, static_cast<std::uint32_t>(image.width));
  AppendBigEndian32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                            // bits per sample
  header.push_back(image.channels == 4 ? 6 : 2);  // RGBA or RGB
  header.push_back(0);                            // deflate
  header.push_back(0);                            // adaptive filtering
  header.push_back(0);                            // no interlace
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", Deflate(Scanlines(image)));
  AppendChunk(out, "IEND", {});
  return out;
}

}  // namespace morlune::artwork
