#include "BuiltInPictures.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace morlune {

std::optional<DecodedPixels> BuiltInPicturePixels(std::span<const BuiltInPicture> pictures,
                                                  CellImage image, int size) {
  const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& picture) {
    return picture.name == CellImageName(image) && picture.size == size &&
           (picture.channels == 1 || picture.channels == 3) &&
           picture.bytes.size() == static_cast<std::size_t>(size) * size * picture.channels;
  });
  if (found == pictures.end()) return std::nullopt;
  DecodedPixels decoded{size, size,
                        std::vector<SurfacePixel>(static_cast<std::size_t>(size) * size)};
  // A grey byte stands for the same level of red, green and blue.
  const std::uint8_t* in = found->bytes.data();
  for (SurfacePixel& pixel : decoded.pixels) {
    const SurfacePixel red = in[0];
    const SurfacePixel green = found->channels == 3 ? in[1] : red;
    const SurfacePixel blue = found->channels == 3 ? in[2] : red;
    pixel = red << 16 | green << 8 | blue;
    in += found->channels;
  }
  return decoded;
}

}  // namespace morlune
