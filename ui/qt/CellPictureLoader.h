// Decodes the four cell pictures embedded in the program into the form the board draws.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/DeviceSurface.h"

namespace morlune {

// The resource that holds the picture of one CellImage.
QString CellPictureResource(CellImage image);

// Nothing unless the file decodes to a picture of exactly CellImageSize by CellImageSize:
// a picture of another size could not be drawn as a cell.
std::optional<CellPicture> DecodeCellPicture(const QString& path);

// Every picture that decodes; a missing one then simply draws nothing.
CellPictureSet LoadCellPictures();

// The resource that holds the picture of one CellImage drawn `size` pixels square.
QString ScaledCellPictureResource(CellImage image, int size);

// Nothing unless the file decodes to a picture of exactly `size` by `size`.
std::optional<ScaledCellPicture> DecodeScaledCellPicture(const QString& path, int size);

// The larger pictures of one size, for scaled displays; those that decode.
ScaledPictureSet LoadScaledPictureSet(int size);

// The sizes of the larger pictures the program carries.
std::vector<int> EmbeddedScaledPictureSizes();

}  // namespace morlune
