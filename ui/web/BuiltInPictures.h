// The cell pictures the browser program carries, written from the artwork's PNG files when it
// is built (picture_pixels.py), so that the board opens without fetching or decoding any; kept
// folded along their mirror lines and as differences from one another, which the page's
// compression squeezes to under half of what it makes of the bytes as the files hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// The halves a picture's bytes leave out because they mirror what is kept, as flags: the right
// half mirrors the left, the bottom half the top, and below the diagonal from the top-left
// mirrors above it. A picture of an odd size keeps its middle column or row.
inline constexpr unsigned MirroredColumns = 1;
inline constexpr unsigned MirroredRows = 2;
inline constexpr unsigned MirroredDiagonal = 4;

// One picture's pixels: row by row from the top-left, a byte a channel, every pixel that the
// picture's mirrors do not give; these bytes are added, byte by byte and past 255 wrapping
// round, to those of the picture `base` at the same size when it names one.
struct BuiltInPicture {
  std::string_view name;                // CellImageName
  int size;                             // pixels square
  int channels;                         // 1: grey; 3: red, green, blue
  std::span<const std::uint8_t> bytes;  // the pixels kept
  unsigned mirrors = 0;                 // the flags above
  std::string_view base = {};           // a picture with no base of its own, or none
};

// Every picture built in: each at the board's size and at these larger sizes, which a display
// scaled to 150%, 200% and 300% is drawn from (ui/web/CMakeLists.txt).
std::span<const BuiltInPicture> BuiltInPictures();
inline constexpr int BuiltInScaledSizes[] = {MORLUNE_WEB_PICTURE_SIZES};

// The pixels of the picture `image` at `size` pixels among `pictures`: nothing when it is not
// there, or its bytes or its base's do not make a picture of that size, and the board draws
// nothing for it.
std::optional<DecodedPixels> BuiltInPicturePixels(std::span<const BuiltInPicture> pictures,
                                                  CellImage image, int size);

}  // namespace morlune
