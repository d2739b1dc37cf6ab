// The program icon: the cat on the white disc, transparent outside the disc, at any size; and
// the maskable icon a phone's home screen crops to its own shape.
#pragma once

#include <array>
#include <cstdint>

#include "Image.h"
#include "Rasteriser.h"

namespace morlune::artwork {

// 16 to 256 for the programs and the installed theme icons; 180 for Apple's home screen and
// 192 and 512 for a web app manifest, which only the web site carries. cmake/Artwork.cmake
// lists the files these sizes make (a test checks that the two agree).
inline constexpr std::array IconSizes{16, 32, 48, 64, 128, 180, 192, 256, 512};
// The sizes the Windows icon holds: title bars and task bars at 100% to 300%, Explorer's
// views up to its largest.
inline constexpr std::array WindowsIconSizes{16, 24, 32, 48, 256};
inline constexpr int IconSamplesPerAxis = 16;

// Straight (not premultiplied) RGBA: alpha is the disc's share of the pixel, the colour is the
// mix of paper and ink within that share. Fully transparent pixels are 0,0,0,0.
std::array<std::uint8_t, 4> IconPixel(const PixelCoverage& coverage);

Image IconImage(int size);

// A maskable icon is opaque to its edges, and a launcher may cut it to any shape that holds
// the circle of 80% of its side at its centre. Ours is the board's cat cell: the disc, a
// quarter smaller than the side, on the board's grey, so that the smallest mask still shows a
// ring of grey round the whole disc.
inline constexpr std::array MaskableIconSizes{512};
inline constexpr double MaskableDiscShare = 0.75;  // the disc's diameter over the side
inline constexpr double MaskableSafeShare = 0.8;   // the safe circle's diameter over the side

// Opaque RGB, coloured by the cell pictures' rule (CellPixelGray).
Image MaskableIconImage(int size);

}  // namespace morlune::artwork
