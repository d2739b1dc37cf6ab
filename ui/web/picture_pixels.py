#!/usr/bin/env python3
"""Turns the cell pictures' PNG files into the C++ table of pixels the browser program carries.

  picture_pixels.py OUTPUT.cpp NAME:SIZE=FILE.png...

The page would otherwise fetch every picture and have the browser decode it before the board
could open; built into the program, the pictures arrive with it. The pixels are kept as the
files hold them, one byte a channel (grey, or red, green, blue), which compresses on the wire
better than the PNG files themselves. Only what the artwork uses is read: 8-bit grey or RGB,
not interlaced; anything else stops the build.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3}  # colour type: channels a pixel


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def unfilter(data, width, height, channels):
    """The image's bytes row by row, each row's filter undone."""
    stride = width * channels
    if len(data) != height * (stride + 1):
        raise ValueError("the image data has the wrong length")
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        kind = data[y * (stride + 1)]
        row = bytearray(data[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            up_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                row[x] = (row[x] + paeth(left, up, up_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"row {y} has the unknown filter {kind}")
        rows.append(bytes(row))
        previous = row
    return b"".join(rows)


def decode_png(data):
    """(width, height, channels, pixels) of an 8-bit grey or RGB PNG without interlacing."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    at = len(SIGNATURE)
    header = None
    compressed = bytearray()
    while at < len(data):
        if at + 12 > len(data):
            raise ValueError("a chunk is cut short")
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        if len(body) != length or at + 12 + length > len(data):
            raise ValueError("a chunk is cut short")
        (crc,) = struct.unpack_from(">I", data, at + 8 + length)
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"the {kind.decode('latin-1')} chunk is damaged")
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise ValueError("only 8-bit grey or RGB pictures without interlacing are read")
    channels = CHANNELS[colour]
    return width, height, channels, unfilter(zlib.decompress(compressed), width, height,
                                             channels)


def cpp_bytes(pixels):
    lines = []
    for start in range(0, len(pixels), 24):
        lines.append("    " + ", ".join(str(b) for b in pixels[start:start + 24]) + ",")
    return "\n".join(lines)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    output, specs = argv[1], argv[2:]
    arrays = []
    entries = []
    for index, spec in enumerate(specs):
        picture, _, path = spec.partition("=")
        name, _, size = picture.partition(":")
        try:
            with open(path, "rb") as file:
                width, height, channels, pixels = decode_png(file.read())
        except (OSError, ValueError, zlib.error) as error:
            raise SystemExit(f"{path}: {error}")
        if width != int(size) or height != int(size):
            raise SystemExit(f"{path}: {width} by {height} pixels, not {size} square")
        arrays.append(f"constexpr std::uint8_t picture{index}[] = {{\n{cpp_bytes(pixels)}\n}};")
        entries.append(f'    {{"{name}", {size}, {channels}, picture{index}}},')
    text = "\n".join([
        "// Written by ui/web/picture_pixels.py from the artwork's PNG files; not to be edited.",
        '#include "BuiltInPictures.h"',
        "",
        "namespace morlune {",
        "",
        "namespace {",
        "",
        *arrays,
        "",
        "constexpr BuiltInPicture pictures[] = {",
        *entries,
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const BuiltInPicture> BuiltInPictures() {",
        "  return pictures;",
        "}",
        "",
        "}  // namespace morlune",
        "",
    ])
    with open(output, "w", encoding="ascii") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv)
