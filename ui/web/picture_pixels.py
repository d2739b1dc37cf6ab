#!/usr/bin/env python3
"""Turns the cell pictures' PNG files into the C++ table of pixels the browser program carries.

  picture_pixels.py [--whole] [--function NAME] OUTPUT.cpp NAME:SIZE=FILE.png...

The page would otherwise fetch every picture and have the browser decode it before the board
could open; built into the program, the pictures arrive with it. The pixels are kept one byte
a channel (grey, or red, green, blue), which compresses on the wire better than the PNG files
themselves, and better still folded: a picture that mirrors itself keeps only the part the
mirrors do not give, and one that is mostly another picture of its size (a shape on the empty
disc) keeps its differences from that one, mostly zeros (BuiltInPictures.h says how the
program unfolds them). --whole writes every picture whole instead, as the files hold it, which
the tests check the folded table against; --function names the function that returns the
table (BuiltInPictures). Only what the artwork uses is read: 8-bit grey or RGB, not
interlaced; anything else stops the build.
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


# The flags of BuiltInPictures.h: which halves of a picture mirror the rest.
MIRRORED_COLUMNS = 1
MIRRORED_ROWS = 2
MIRRORED_DIAGONAL = 4
MIRROR_NAMES = ((MIRRORED_COLUMNS, "MirroredColumns"), (MIRRORED_ROWS, "MirroredRows"),
                (MIRRORED_DIAGONAL, "MirroredDiagonal"))


def mirror_source(x, y, size, mirrors):
    """The pixel that (x, y) copies under `mirrors`, or (x, y) itself when it is kept; the same
    rule as the program's."""
    if mirrors & MIRRORED_COLUMNS and 2 * x >= size:
        x = size - 1 - x
    if mirrors & MIRRORED_ROWS and 2 * y >= size:
        y = size - 1 - y
    if mirrors & MIRRORED_DIAGONAL and x < y:
        x, y = y, x
    return x, y


def fold(pixels, size, channels, mirrors):
    """The bytes kept of a picture under `mirrors`, or None when the picture does not mirror
    itself that way."""
    kept = bytearray()
    for y in range(size):
        for x in range(size):
            at = (y * size + x) * channels
            source_x, source_y = mirror_source(x, y, size, mirrors)
            source = (source_y * size + source_x) * channels
            if source == at:
                kept += pixels[at:at + channels]
            elif pixels[at:at + channels] != pixels[source:source + channels]:
                return None
    return bytes(kept)


def folded(pixels, size, channels):
    """(mirrors, bytes kept): the fewest bytes any of the picture's own mirrors leave."""
    candidates = []
    for mirrors in range(8):
        kept = fold(pixels, size, channels, mirrors)
        if kept is not None:
            candidates.append((len(kept), mirrors, kept))
    _, mirrors, kept = min(candidates)
    return mirrors, kept


def difference(pixels, base):
    return bytes((a - b) & 0xFF for a, b in zip(pixels, base))


def packed(pictures):
    """Each picture of [(name, size, channels, pixels)] as (mirrors, base name or None, bytes):
    folded, and kept as its differences from an earlier picture of its size and channels that
    has no base itself when those compress smaller than the picture itself."""
    chosen = []
    for name, size, channels, pixels in pictures:
        options = [(None, pixels)]
        for (other, other_size, other_channels, other_pixels), (_, other_base, _) in zip(
                pictures, chosen):
            if other_size == size and other_channels == channels and other_base is None:
                options.append((other, difference(pixels, other_pixels)))
        best = None
        for base, stored in options:
            mirrors, kept = folded(stored, size, channels)
            weight = len(zlib.compress(kept, 9))
            if best is None or weight < best[0]:
                best = (weight, (mirrors, base, kept))
        chosen.append(best[1])
    return chosen


def cpp_bytes(pixels):
    lines = []
    for start in range(0, len(pixels), 24):
        lines.append("    " + ", ".join(str(b) for b in pixels[start:start + 24]) + ",")
    return "\n".join(lines)


def cpp_entry(index, name, size, channels, mirrors, base):
    fields = [f'"{name}"', str(size), str(channels), f"picture{index}"]
    if mirrors or base:
        fields.append(" | ".join(text for flag, text in MIRROR_NAMES if mirrors & flag) or "0")
    if base:
        fields.append(f'"{base}"')
    return "    {" + ", ".join(fields) + "},"


def main(argv):
    args = argv[1:]
    whole = "--whole" in args
    if whole:
        args.remove("--whole")
    function = "BuiltInPictures"
    if "--function" in args:
        at = args.index("--function")
        function = args[at + 1] if at + 1 < len(args) else ""
        del args[at:at + 2]
    if len(args) < 2 or not function.isidentifier():
        raise SystemExit(__doc__)
    output, specs = args[0], args[1:]
    pictures = []
    for spec in specs:
        picture, _, path = spec.partition("=")
        name, _, size = picture.partition(":")
        try:
            with open(path, "rb") as file:
                width, height, channels, pixels = decode_png(file.read())
        except (OSError, ValueError, zlib.error) as error:
            raise SystemExit(f"{path}: {error}")
        if width != int(size) or height != int(size):
            raise SystemExit(f"{path}: {width} by {height} pixels, not {size} square")
        pictures.append((name, width, channels, pixels))
    stored = [(0, None, pixels) for _, _, _, pixels in pictures] if whole else packed(pictures)
    arrays = []
    entries = []
    for index, ((name, size, channels, _), (mirrors, base, kept)) in enumerate(
            zip(pictures, stored)):
        arrays.append(f"constexpr std::uint8_t picture{index}[] = {{\n{cpp_bytes(kept)}\n}};")
        entries.append(cpp_entry(index, name, size, channels, mirrors, base))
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
        f"std::span<const BuiltInPicture> {function}() {{",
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
