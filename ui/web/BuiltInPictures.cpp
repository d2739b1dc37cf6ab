#include "BuiltInPictures.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace morlune {

namespace {

const BuiltInPicture* FindPicture(std::span<const BuiltInPicture> pictures, std::string_view name,
                                  int size) {
  const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& picture) {
    return picture.name == name && picture.size == size;
  });
  return found == pictures.end() ? nullptr : &*found;
}

// The picture's bytes unfolded: every pixel's channels, row by row; nothing when its bytes are
// too few or too many for the pixels its mirrors leave.
std::optional<std::vector<std::uint8_t>> UnfoldedBytes(const BuiltInPicture& picture) {
  const int size = picture.size;
  const auto channels = static_cast<std::size_t>(picture.channels);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * channels);
  std::size_t kept = 0;
  // Every pixel a mirror gives comes from one in an earlier row, or earlier in its own row,
  // so one pass from the top-left fills each from one already filled.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int fromX = x;
      int fromY = y;
      if ((picture.mirrors & MirroredColumns) && 2 * fromX >= size) fromX = size - 1 - fromX;
      if ((picture.mirrors & MirroredRows) && 2 * fromY >= size) fromY = size - 1 - fromY;
      if ((picture.mirrors & MirroredDiagonal) && fromX < fromY) std::swap(fromX, fromY);
      std::uint8_t* pixel = &out[(static_cast<std::size_t>(y) * size + x) * channels];
      if (fromX != x || fromY != y) {
        std::copy_n(&out[(static_cast<std::size_t>(fromY) * size + fromX) * channels], channels,
                    pixel);
      } else {
        if (picture.bytes.size() - kept < channels) return std::nullopt;
        std::copy_n(&picture.bytes[kept], channels, pixel);
        kept += channels;
      }
    }
  }
  if (kept != picture.bytes.size()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<DecodedPixels> BuiltInPicturePixels(std::span<const BuiltInPicture> pictures,
                                                  CellImage image, int size) {
  const BuiltInPicture* picture = FindPicture(pictures, CellImageName(image), size);
  if (!picture || (picture->channels != 1 && picture->channels != 3) || size <= 0)
    return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = UnfoldedBytes(*picture);
  if (!bytes) return std::nullopt;
  if (!picture->base.empty()) {
    const BuiltInPicture* base = FindPicture(pictures, picture->base, size);
    if (!base || !base->base.empty() || base->channels != picture->channels) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> baseBytes = UnfoldedBytes(*base);
    if (!baseBytes) return std::nullopt;
    for (std::size_t i = 0; i < bytes->size(); ++i)
      (*bytes)[i] = static_cast<std::uint8_t>((*bytes)[i] + (*baseBytes)[i]);
  }
  DecodedPixels decoded{size, size,
                        std::vector<SurfacePixel>(static_cast<std::size_t>(size) * size)};
  // A grey byte stands for the same level of red, green and blue.
  const std::uint8_t* in = bytes->data();
  for (SurfacePixel& pixel : decoded.pixels) {
    const SurfacePixel red = in[0];
    const SurfacePixel green = picture->channels == 3 ? in[1] : red;
    const SurfacePixel blue = picture->channels == 3 ? in[2] : red;
    pixel = red << 16 | green << 8 | blue;
    in += picture->channels;
  }
  return decoded;
}

}  // namespace morlune
