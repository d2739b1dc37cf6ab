// The cell pictures are PNG files held in the program's resources; the Windows Imaging
// Component decodes them, at the board's size and larger, into the board's pixel layout.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// The pixels of encoded bytes in any format the system can decode; nothing when they do not
// decode. Needs COM on the calling thread.
std::optional<DecodedPixels> DecodePictureBytes(std::span<const std::byte> encoded);

// A 40 by 40 picture from encoded bytes; nothing when they do not decode or the size is wrong.
std::optional<CellPicture> DecodeCellPicture(std::span<const std::byte> encoded);

// The encoded bytes of a picture drawn `size` pixels square as built into the module; empty
// when it is absent.
std::span<const std::byte> EmbeddedPictureBytes(HINSTANCE module, CellImage image,
                                                int size = CellImageSize);

// All four pictures from the module's resources; a picture that fails to decode is missing
// and draws nothing.
CellPictureSet LoadCellPictures(HINSTANCE module);

// The larger pictures of one size, for screens above 96 DPI; those that decode.
ScaledPictureSet LoadScaledPictureSet(HINSTANCE module, int size);

}  // namespace morlune
