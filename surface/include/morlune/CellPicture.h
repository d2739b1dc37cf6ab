// A decoded 40 by 40 cell picture, and the four of them a board is drawn from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "morlune/BoardGeometry.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// 0xFFRRGGBB: the layout Qt's RGB32 images and Windows' 32-bit DIB sections show as they are,
// so a front end presents the board's pixels without converting them.
using SurfacePixel = std::uint32_t;

constexpr Color ToBoardColor(SurfacePixel pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

constexpr SurfacePixel ToSurfacePixel(Color color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// Pixels row by row from the top-left.
struct CellPicture {
  std::array<SurfacePixel, CellImageSize * CellImageSize> pixels{};
};

// A picture that could not be decoded is simply missing, and drawing it draws nothing.
class CellPictureSet {
 public:
  void Set(CellImage image, const CellPicture& picture) {
    pictures_[CellImageSlot(image)] = picture;
  }
  const CellPicture* Find(CellImage image) const {
    const auto& picture = pictures_[CellImageSlot(image)];
    return picture ? &*picture : nullptr;
  }

 private:
  std::array<std::optional<CellPicture>, CellImageCount> pictures_;
};

// Every picture `decode` yields, called once for each CellImage with the image; it returns
// std::optional<CellPicture>, empty for a picture it could not decode.
template <typename Decode>
CellPictureSet DecodeCellPictures(Decode decode) {
  CellPictureSet pictures;
  for (const CellImage image : AllCellImages) {
    if (const std::optional<CellPicture> picture = decode(image)) pictures.Set(image, *picture);
  }
  return pictures;
}

}  // namespace morlune
