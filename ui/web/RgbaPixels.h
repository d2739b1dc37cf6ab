// The browser's pixels are RGBA bytes in memory order; the board's are 0xFFRRGGBB words. These
// conversions are the only places where the two orders meet.
#pragma once

#include <cstdint>
#include <span>

#include "morlune/BoardSurface.h"
#include "morlune/CellPicture.h"
#include "morlune/DeviceSurface.h"
#include "morlune/SurfaceView.h"

namespace morlune {

inline constexpr std::size_t RgbaBytesPerPixel = 4;

// Writes the surface's pixels inside the rectangle, row by row, as opaque RGBA bytes: what an
// ImageData of the rectangle's size holds. `out` must hold width * height * 4 bytes.
void CopyRectAsRgba(const BoardSurface& surface, const PixelRect& rect, std::uint8_t* out);

// The same for what a view shows, board or device pixels; the rectangle is in its pixels.
void CopyRectAsRgba(const ShownBoard& shown, const PixelRect& rect, std::uint8_t* out);

}  // namespace morlune
