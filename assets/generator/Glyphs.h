// The artwork itself: the disc every cell picture is painted on, and the three glyphs drawn on
// it, all in one 40 by 40 design space.
#pragma once

#include "Shapes.h"
#include "morlune/CoreTypes.h"

namespace morlune::artwork {

// Width and height of the design space; a picture `n` pixels wide shows it scaled by n / 40.
inline constexpr double DesignExtent = 40.0;

// The white disc filling the design square.
Circle Disc();

// What is painted on the disc for a cell picture; nothing for the empty cell.
Drawing GlyphDrawing(CellImage image);

}  // namespace morlune::artwork
