// Decodes the cell pictures embedded in the program, at the board's size and larger, into the
// form the board draws.
#pragma once

#include <QString>
#include <optional>

#include "morlune/BoardGeometry.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// The resource that holds the picture of one CellImage drawn `size` pixels square.
QString CellPictureResource(CellImage image, int size = CellImageSize);

// The pixels of a PNG file, from the program's resources or from disk; nothing if the file is
// missing or is not a readable PNG.
std::optional<DecodedPixels> DecodePictureFile(const QString& path);

// Every picture that decodes, at the board's size; a missing one then simply draws nothing.
CellPictureSet LoadCellPictures();

// The larger pictures of one size, for scaled displays; those that decode.
ScaledPictureSet LoadScaledPictureSet(int size);

}  // namespace morlune
