// The four 40 by 40 cell pictures (and larger copies for scaled displays), opaque RGB, and the
// colour rule that keeps the key grey meaning exactly "outside the disc".
#pragma once

#include <cstdint>

#include "Glyphs.h"
#include "Image.h"
#include "Rasteriser.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CoreTypes.h"

namespace morlune::artwork {

// The board draws pictures skipping exactly this grey, and it is also the board's own colour.
inline constexpr auto BackgroundGrayLevel = static_cast<std::uint8_t>(BackgroundGray & 0xFFu);
static_assert(BackgroundGray == BackgroundGrayLevel * 0x010101u, "a gray has three equal channels");
inline constexpr int CellSamplesPerAxis = 16;

// The grey a pixel gets from its samples. Only a pixel no sample of the disc reached is the
// key grey; a blend that happens to round to it is moved one step towards the disc's own
// colour there, or the pixel would turn into a hole.
std::uint8_t CellPixelGray(const PixelCoverage& coverage);

Image CellPicture(CellImage image);

// The same picture drawn `size` pixels square from the same shapes, for a display that shows
// a board pixel as size / 40 device pixels. The key grey keeps its meaning at every size.
Image CellPicture(CellImage image, int size);

}  // namespace morlune::artwork
