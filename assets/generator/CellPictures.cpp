/*
 * Paints a cell picture as opaque grey RGB. The disc and the cell's glyph are supersampled into
 * per-pixel sample counts, and CellPixelGray turns each pixel's counts into one grey.
 */
#include "CellPictures.h"

#include <cstddef>

namespace morlune::artwork {

std::uint8_t CellPixelGray(const PixelCoverage& coverage) {
  const int total = coverage.outside + coverage.paper + coverage.ink;
  if (coverage.outside == total) return BackgroundGrayLevel;
  // Ink adds nothing to the sum, so it weighs as black, paper as white and outside samples as the
  // key grey; adding total / 2 rounds to nearest.
  const int sum = coverage.paper * 255 + coverage.outside * BackgroundGrayLevel;
  const int gray = (sum + total / 2) / total;
  if (gray != BackgroundGrayLevel) return static_cast<std::uint8_t>(gray);
  // Paper lighter than the key and ink darker decide which way the blend leans.
  const bool discIsLight =
      coverage.paper * 255 >= (coverage.paper + coverage.ink) * BackgroundGrayLevel;
  return discIsLight ? BackgroundGrayLevel + 1 : BackgroundGrayLevel - 1;
}

Image CellPicture(CellImage image) {
  return CellPicture(image, CellImageSize);
}

Image CellPicture(CellImage image, int size) {
  // 16 probes per axis give 256 samples per pixel.
  const CoverageMap coverage = Rasterise(Disc(), GlyphDrawing(image), size, CellSamplesPerAxis);
  Image picture(size, size, 3);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t gray = CellPixelGray(coverage.At(x, y));
      std::uint8_t* pixel = picture.PixelAt(x, y);
      // The same grey in all three channels keeps the pixel a pure grey.
      pixel[0] = pixel[1] = pixel[2] = gray;
    }
  }
  return picture;
}

}  // namespace morlune::artwork
