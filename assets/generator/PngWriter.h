// A minimal PNG encoder: 8-bit RGB or RGBA, every row unfiltered, the image data deflated by
// zlib at its best compression. The flat greys and whites of the artwork deflate well without
// row filters, which on these pictures only make the output larger.
#pragma once

#include "ByteWriter.h"
#include "Image.h"

namespace morlune::artwork {

// Color type 2 for 3 channels, 6 for 4.
Bytes EncodePng(const Image& image);

}  // namespace morlune::artwork
