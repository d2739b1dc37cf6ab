// The cell pictures the browser program carries, written from the artwork's PNG files when it
// is built (picture_pixels.py), so that the board opens without fetching or decoding any.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// One picture's pixels as its file holds them.
struct BuiltInPicture {
  std::string_view name;                // CellImageName
  int size;                             // pixels square
  int channels;                         // 1: grey; 3: red, green, blue
  std::span<const std::uint8_t> bytes;  // row by row from the top-left, a byte a channel
};

// Every picture built in: each at the board's size and at these larger sizes, which a display
// scaled to 150%, 200% and 300% is drawn from (ui/web/CMakeLists.txt).
std::span<const BuiltInPicture> BuiltInPictures();
inline constexpr int BuiltInScaledSizes[] = {MORLUNE_WEB_PICTURE_SIZES};

// The pixels of the picture `image` at `size` pixels among `pictures`: nothing when it is not
// there or its bytes do not make a picture of that size, and the board draws nothing for it.
std::optional<DecodedPixels> BuiltInPicturePixels(std::span<const BuiltInPicture> pictures,
                                                  CellImage image, int size);

}  // namespace morlune
