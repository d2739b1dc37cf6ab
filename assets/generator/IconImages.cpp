/*
 * Draws the program icon, the cat on the disc, from supersampled counts. One form is RGBA, with
 * alpha from the disc's share of each pixel. The other is opaque, with the disc shrunk inside a
 * margin of the board's grey.
 */
#include "IconImages.h"

#include "CellPictures.h"
#include "Glyphs.h"

namespace morlune::artwork {

std::array<std::uint8_t, 4> IconPixel(const PixelCoverage& coverage) {
  const int total = coverage.outside + coverage.paper + coverage.ink;
  const int covered = coverage.paper + coverage.ink;
  // For example, 64 outside, 150 paper and 42 ink give alpha (192 × 255 + 128) / 256 = 191 and
  // grey (150 × 255 + 96) / 192 = 199.
  const int alpha = (covered * 255 + total / 2) / total;
  if (alpha == 0) return {0, 0, 0, 0};
  const auto gray = static_cast<std::uint8_t>((coverage.paper * 255 + covered / 2) / covered);
  return {gray, gray, gray, static_cast<std::uint8_t>(alpha)};
}

Image IconImage(int size) {
  const CoverageMap coverage = Rasterise(Disc(), GlyphDrawing(CatImage), size, IconSamplesPerAxis);
  Image icon(size, size, 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const auto rgba = IconPixel(coverage.At(x, y));
      std::uint8_t* pixel = icon.PixelAt(x, y);
      for (int channel = 0; channel < 4; ++channel)
        pixel[channel] = rgba[channel];
    }
  }
  return icon;
}

Image MaskableIconImage(int size) {
  // Viewing DesignExtent / 0.75 units across gives the disc three quarters of the side: 384 of 512
  // pixels.
  const CoverageMap coverage = Rasterise(Disc(), GlyphDrawing(CatImage), size, IconSamplesPerAxis,
                                         DesignExtent / MaskableDiscShare);
  Image icon(size, size, 3);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t gray = CellPixelGray(coverage.At(x, y));
      std::uint8_t* pixel = icon.PixelAt(x, y);
      pixel[0] = pixel[1] = pixel[2] = gray;
    }
  }
  return icon;
}

}  // namespace morlune::artwork
