// Decodes the PNG files the generator writes, independently of the writer: 8-bit grey, grey and
// alpha, RGB or RGBA, into an image of 1, 2, 3 or 4 channels as the file holds them; no
// interlace, every row unfiltered, the image data inflated by zlib. Anything else, a broken
// chunk CRC, a broken zlib stream or image data of the wrong length fails to decode.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Image.h"

namespace morlune::artwork::testing {

struct PngDecodeResult {
  std::optional<Image> image;
  std::string error;  // why decoding stopped, when it did
};

PngDecodeResult DecodePng(std::span<const std::uint8_t> file);

}  // namespace morlune::artwork::testing
