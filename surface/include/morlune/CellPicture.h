// The cell pictures a board is drawn from: the four at the board's own 40 pixels, and sets of
// larger ones for scaled displays, each made in one way from the pixels a toolkit decoded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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

// A picture at the board's own size. Pixels row by row from the top-left.
struct CellPicture {
  std::array<SurfacePixel, CellImageSize * CellImageSize> pixels{};
};

// One cell picture `size` device pixels square, row by row from the top-left.
struct ScaledCellPicture {
  int size = 0;
  std::vector<SurfacePixel> pixels;
};

// One picture for each CellImage. A picture that could not be decoded is simply missing, and
// drawing it draws nothing.
template <typename Picture>
class PicturesByImage {
 public:
  void Set(CellImage image, Picture picture) {
    pictures_[CellImageSlot(image)] = std::move(picture);
  }
  const Picture* Find(CellImage image) const {
    const auto& picture = pictures_[CellImageSlot(image)];
    return picture ? &*picture : nullptr;
  }

 private:
  std::array<std::optional<Picture>, CellImageCount> pictures_;
};

using CellPictureSet = PicturesByImage<CellPicture>;

// The four pictures drawn at one size. A picture of another size is refused, and a missing one
// simply draws nothing, as on the board.
class ScaledPictureSet {
 public:
  explicit ScaledPictureSet(int size) : size_(size) {}

  int Size() const { return size_; }
  bool Set(CellImage image, ScaledCellPicture picture);
  const ScaledCellPicture* Find(CellImage image) const { return pictures_.Find(image); }

 private:
  int size_;
  PicturesByImage<ScaledCellPicture> pictures_;
};

// A picture as a toolkit's decoder gives it: its size, and its pixels row by row from the
// top-left as 0x??RRGGBB, whatever the top byte holds.
struct DecodedPixels {
  int width = 0;
  int height = 0;
  std::vector<SurfacePixel> pixels;
};

// The picture `decoded` holds, made opaque; nothing when nothing was decoded or it is not
// exactly the size asked for: a picture of another size could not be drawn as a cell.
std::optional<CellPicture> ToCellPicture(const std::optional<DecodedPixels>& decoded);
std::optional<ScaledCellPicture> ToScaledCellPicture(const std::optional<DecodedPixels>& decoded,
                                                     int size);

// How a front end decodes the picture of a CellImage drawn `size` pixels square, as the program
// carries it; nothing when it is absent or does not decode.
using PictureDecoder = std::function<std::optional<DecodedPixels>(CellImage image, int size)>;

// Every picture `decode` yields at the board's size, or at a larger `size`; those it cannot
// give are missing.
CellPictureSet DecodeCellPictures(const PictureDecoder& decode);
ScaledPictureSet DecodeScaledPictures(int size, const PictureDecoder& decode);

}  // namespace morlune
