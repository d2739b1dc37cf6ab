#include "CellPictureLoader.h"

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "PngDecoding.h"
#include "QtText.h"
#include "morlune/CellPictureSizes.h"

namespace morlune {

QString CellPictureResource(CellImage image) {
  return QStringLiteral(":/morlune/pictures/%1.png").arg(ToQString(CellImageName(image)));
}

std::optional<CellPicture> DecodeCellPicture(const QString& path) {
  const QImage decoded = DecodePng(path);
  if (decoded.isNull() || decoded.width() != CellImageSize || decoded.height() != CellImageSize) {
    return std::nullopt;
  }
  // RGB32 holds each pixel as 0xFFRRGGBB, the board's own layout, with the colors exactly as
  // stored: no dithering, no premultiplying, so BackgroundGray stays 128,128,128.
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  CellPicture picture;
  for (int y = 0; y < CellImageSize; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::copy(line, line + CellImageSize,
              picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * CellImageSize);
  }
  return picture;
}

CellPictureSet LoadCellPictures() {
  return DecodeCellPictures(
      [](CellImage image) { return DecodeCellPicture(CellPictureResource(image)); });
}

QString ScaledCellPictureResource(CellImage image, int size) {
  QString path = CellPictureResource(image);
  path.replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(size));
  return path;
}

std::optional<ScaledCellPicture> DecodeScaledCellPicture(const QString& path, int size) {
  const QImage decoded = DecodePng(path);
  if (decoded.isNull() || decoded.width() != size || decoded.height() != size) return std::nullopt;
  // As for the 40-pixel pictures: RGB32 keeps every colour, the key grey among them, exactly.
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  ScaledCellPicture picture{size, {}};
  picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    picture.pixels.insert(picture.pixels.end(), line, line + size);
  }
  return picture;
}

ScaledPictureSet LoadScaledPictureSet(int size) {
  ScaledPictureSet set(size);
  for (const CellImage image : AllCellImages) {
    if (auto picture = DecodeScaledCellPicture(ScaledCellPictureResource(image, size), size)) {
      set.Set(image, std::move(*picture));
    }
  }
  return set;
}

std::vector<int> EmbeddedScaledPictureSizes() {
  return {std::begin(ScaledCellPictureSizes), std::end(ScaledCellPictureSizes)};
}

}  // namespace morlune
