#include "BuiltInPictures.h"

#include <algorithm>
#include <cstddef>

namespace morlune {

namespace {

const BuiltInPicture* Find(std::span<const BuiltInPicture> pictures, CellImage image, int size) {
  const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& picture) {
    return picture.name == CellImageName(image) && picture.size == size &&
           (picture.channels == 1 || picture.channels == 3) &&
           picture.bytes.size() == static_cast<std::size_t>(size) * size * picture.channels;
  });
  return found == pictures.end() ? nullptr : &*found;
}

// A grey byte stands for the same level of red, green and blue.
void ToSurfacePixels(const BuiltInPicture& picture, std::span<SurfacePixel> out) {
  const std::uint8_t* in = picture.bytes.data();
  for (SurfacePixel& pixel : out) {
    const SurfacePixel red = in[0];
    const SurfacePixel green = picture.channels == 3 ? in[1] : red;
    const SurfacePixel blue = picture.channels == 3 ? in[2] : red;
    pixel = 0xFF000000u | red << 16 | green << 8 | blue;
    in += picture.channels;
  }
}

}  // namespace

std::optional<CellPicture> FindCellPicture(std::span<const BuiltInPicture> pictures,
                                           CellImage image) {
  const BuiltInPicture* found = Find(pictures, image, CellImageSize);
  if (!found) return std::nullopt;
  CellPicture picture;
  ToSurfacePixels(*found, picture.pixels);
  return picture;
}

ScaledCellPicture FindScaledPicture(std::span<const BuiltInPicture> pictures, CellImage image,
                                    int size) {
  const BuiltInPicture* found = Find(pictures, image, size);
  if (!found) return {};
  ScaledCellPicture picture{size, std::vector<SurfacePixel>(static_cast<std::size_t>(size) * size)};
  ToSurfacePixels(*found, picture.pixels);
  return picture;
}

}  // namespace morlune
