/*
 * Turns the PNG pictures in the program's resources into the pixel rows the board draws.
 * CellPictureResource names a picture's path by image and size. DecodePictureFile decodes any PNG
 * path into 32-bit pixels. The two loaders pass DecodeEmbeddedPicture to the shared decoders,
 * which choose the images and sizes.
 */
#include "CellPictureLoader.h"

#include <QImage>
#include <cstddef>

#include "PngDecoding.h"
#include "QtText.h"

namespace morlune {
namespace {

std::optional<DecodedPixels> DecodeEmbeddedPicture(CellImage image, int size) {
  return DecodePictureFile(CellPictureResource(image, size));
}

}  // namespace

QString CellPictureResource(CellImage image, int size) {
  const QString name = ToQString(CellImageName(image));
  // Only the board's own size leaves the size out of the name; a size of 48 gives "NAME-48.png".
  if (size == CellImageSize) return QStringLiteral(":/morlune/pictures/%1.png").arg(name);
  return QStringLiteral(":/morlune/pictures/%1-%2.png").arg(name).arg(size);
}

std::optional<DecodedPixels> DecodePictureFile(const QString& path) {
  const QImage decoded = DecodePng(path);
  if (decoded.isNull()) return std::nullopt;
  // RGB32 holds each pixel as 0xFFRRGGBB, the board's own layout, with the colors exactly as
  // stored: no dithering, no premultiplying, so BackgroundGray stays 128,128,128.
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  DecodedPixels pixels{rgb.width(), rgb.height(), {}};
  // Both factors are cast before multiplying, so the product is taken in std::size_t.
  pixels.pixels.reserve(static_cast<std::size_t>(rgb.width()) *
                        static_cast<std::size_t>(rgb.height()));
  // Rows are copied one at a time, each `width` pixels long, so the pixels come out row after row
  // from the top.
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    pixels.pixels.insert(pixels.pixels.end(), line, line + rgb.width());
  }
  return pixels;
}

CellPictureSet LoadCellPictures() {
  return DecodeCellPictures(DecodeEmbeddedPicture);
}

ScaledPictureSet LoadScaledPictureSet(int size) {
  return DecodeScaledPictures(size, DecodeEmbeddedPicture);
}

}  // namespace morlune
