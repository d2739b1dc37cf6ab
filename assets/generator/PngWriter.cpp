/*
 * Encodes an Image as a PNG byte stream: the signature, an IHDR chunk with size and colour type,
 * one IDAT chunk of zlib-compressed unfiltered scanlines, and an empty IEND. Each chunk is framed
 * by its length and CRC. EncodePng first narrows the image to the fewest channels that keep its
 * pixels, while EncodePngAsItIs writes the channels as given.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace morlune::artwork {
namespace {

void AppendChunk(Bytes& out, std::string_view type, const Bytes& data) {
  // The length counts the data bytes only, not the type or the CRC.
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
    // Filter byte 0 leaves the row's bytes as they are, so each scanline is one byte longer than
    // the row.
    raw.push_back(0);
    const std::uint8_t* row = image.PixelAt(0, y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  return raw;
}

Bytes DeflateWith(const Bytes& raw, int strategy) {
  z_stream deflater{};
  // Window bits 15 ask for a zlib wrapper (header and Adler-32) rather than raw deflate or gzip;
  // memory level 9 is zlib's largest.
  if (deflateInit2(&deflater, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK) {
    throw std::runtime_error("zlib cannot start compressing");
  }
  // deflateBound is large enough for the whole stream, so one deflate call with Z_FINISH is
  // expected to reach Z_STREAM_END.
  Bytes out(deflateBound(&deflater, static_cast<uLong>(raw.size())));
  deflater.next_in = const_cast<Bytef*>(raw.data());
  deflater.avail_in = static_cast<uInt>(raw.size());
  deflater.next_out = out.data();
  deflater.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&deflater, Z_FINISH);
  const std::size_t length = deflater.total_out;
  // The stream is released before the status is checked, so a failure throws without keeping
  // zlib's state allocated.
  deflateEnd(&deflater);
  if (status != Z_STREAM_END) throw std::runtime_error("zlib could not compress the image data");
  out.resize(length);
  return out;
}

// A zlib stream (header, deflate data, Adler-32) as the IDAT chunk carries it: the shortest of
// zlib's strategies at its best level, which differ by a few per cent on these pictures.
Bytes Deflate(const Bytes& raw) {
  Bytes best;
  for (const int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE}) {
    Bytes candidate = DeflateWith(raw, strategy);
    // On a tie the earlier strategy is kept, as only a strictly shorter candidate replaces it.
    if (best.empty() || candidate.size() < best.size()) best = std::move(candidate);
  }
  return best;
}

std::uint8_t ColorType(int channels) {
  switch (channels) {
    case 1:
      return 0;
    case 2:
      return 4;
    case 3:
      return 2;
    case 4:
      return 6;
  }
  throw std::invalid_argument("an image has 1 to 4 channels");
}

}  // namespace

Image FewestChannels(const Image& image) {
  const bool hasColor = image.channels >= 3;
  const bool hasAlpha = image.channels % 2 == 0;
  bool gray = true;
  bool opaque = true;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* pixel = image.PixelAt(x, y);
      if (hasColor && (pixel[0] != pixel[1] || pixel[1] != pixel[2])) gray = false;
      if (hasAlpha && pixel[image.channels - 1] != 255) opaque = false;
    }
  }
  // For example, an RGBA image whose pixels are all grey with alpha 255 narrows to 1 channel; grey
  // but partly transparent, to 2.
  const int colorChannels = hasColor && !gray ? 3 : 1;
  const int channels = colorChannels + (hasAlpha && !opaque ? 1 : 0);
  if (channels == image.channels) return image;

  Image narrowed(image.width, image.height, channels);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* from = image.PixelAt(x, y);
      std::uint8_t* to = narrowed.PixelAt(x, y);
      // Copying only the first colour channel is exact for a grey image, since red, green and blue
      // are equal there.
      std::copy(from, from + colorChannels, to);
      if (channels > colorChannels) to[colorChannels] = from[image.channels - 1];
    }
  }
  return narrowed;
}

Bytes EncodePng(const Image& image) {
  return EncodePngAsItIs(FewestChannels(image));
}

Bytes EncodePngAsItIs(const Image& written) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  Bytes header;
  AppendBigEndian32(header, static_cast<std::uint32_t>(written.width));
  AppendBigEndian32(header, static_cast<std::uint32_t>(written.height));
  header.push_back(8);  // bits per sample
  header.push_back(ColorType(written.channels));
  header.push_back(0);  // deflate
  header.push_back(0);  // adaptive filtering
  header.push_back(0);  // no interlace
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", Deflate(Scanlines(written)));
  AppendChunk(out, "IEND", {});
  return out;
}

}  // namespace morlune::artwork
