// A minimal PNG encoder: 8 bits per sample, every row unfiltered, the image data deflated by
// zlib at its best compression. The flat greys and whites of the artwork deflate well without
// row filters, which on these pictures only make the output larger.
#pragma once

#include "ByteWriter.h"
#include "Image.h"

namespace morlune::artwork {

// The same pixels in the fewest channels that hold them exactly: one grey channel where every
// pixel's red, green and blue are equal, and no alpha where every pixel is opaque. The artwork
// is black, white and greys, so a picture keeps a third of its samples and an icon half.
Image FewestChannels(const Image& image);

// Writes FewestChannels(image): colour type 0 (grey), 4 (grey and alpha), 2 (RGB) or 6 (RGBA).
// A decoder gives back the same pixels whichever it is.
Bytes EncodePng(const Image& image);

// Writes the image in the channels it has: for a reader that expects them, such as an icon
// file, whose entries say they hold 32-bit colour.
Bytes EncodePngAsItIs(const Image& image);

}  // namespace morlune::artwork
