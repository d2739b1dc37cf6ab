/*
 * Turns a decoder's pixels into cell pictures. Each decoded image must be exactly square at the
 * size asked for, its pixels are made opaque, and it is stored under its CellImage. The 40-pixel
 * pictures go through the scaled path and are then copied into the fixed array.
 */
#include "morlune/CellPicture.h"

#include <algorithm>
#include <cstddef>

namespace morlune {
namespace {

// The pixel count is checked as well as the stated size, so a vector that disagrees with its width
// and height is refused before anything copies from it.
bool IsSquareOf(const std::optional<DecodedPixels>& decoded, int size) {
  return decoded && size > 0 && decoded->width == size && decoded->height == size &&
         decoded->pixels.size() == static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
}

// A decoder may leave anything in the top byte; stored pictures always carry 0xFF there.
SurfacePixel Opaque(SurfacePixel pixel) {
  return pixel | 0xFF000000u;
}

}  // namespace

bool ScaledPictureSet::Set(CellImage image, ScaledCellPicture picture) {
  const auto expected = static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_);
  // Drawing later reads size squared pixels from a stored picture, so a picture of another size or
  // pixel count never enters the set.
  if (picture.size != size_ || picture.pixels.size() != expected) return false;
  pictures_.Set(image, std::move(picture));
  return true;
}

std::optional<ScaledCellPicture> ToScaledCellPicture(const std::optional<DecodedPixels>& decoded,
                                                     int size) {
  if (!IsSquareOf(decoded, size)) return std::nullopt;
  ScaledCellPicture picture{size, std::vector<SurfacePixel>(decoded->pixels.size())};
  std::transform(decoded->pixels.begin(), decoded->pixels.end(), picture.pixels.begin(), Opaque);
  return picture;
}

std::optional<CellPicture> ToCellPicture(const std::optional<DecodedPixels>& decoded) {
  // IsSquareOf has already ensured exactly 40 by 40 pixels, which is what the fixed array holds,
  // so the copy below fills it exactly.
  const std::optional<ScaledCellPicture> scaled = ToScaledCellPicture(decoded, CellImageSize);
  if (!scaled) return std::nullopt;
  CellPicture picture;
  std::copy(scaled->pixels.begin(), scaled->pixels.end(), picture.pixels.begin());
  return picture;
}

CellPictureSet DecodeCellPictures(const PictureDecoder& decode) {
  CellPictureSet pictures;
  for (const CellImage image : AllCellImages) {
    if (auto picture = ToCellPicture(decode(image, CellImageSize))) pictures.Set(image, *picture);
  }
  return pictures;
}

ScaledPictureSet DecodeScaledPictures(int size, const PictureDecoder& decode) {
  ScaledPictureSet pictures(size);
  for (const CellImage image : AllCellImages) {
    if (auto picture = ToScaledCellPicture(decode(image, size), size))
      pictures.Set(image, std::move(*picture));
  }
  return pictures;
}

}  // namespace morlune
