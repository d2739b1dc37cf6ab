#include "CellPictureLoader.h"

#include <QImage>
#include <algorithm>
#include <cstddef>

#include "PngDecoding.h"
#include "QtText.h"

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

}  // namespace morlune
