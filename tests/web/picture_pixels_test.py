#!/usr/bin/env python3
"""The tool that builds the cell pictures into the browser program: what it reads out of PNG
files, what it refuses, and the table it writes.

  picture_pixels_test.py SOURCE_DIR
"""

import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SOURCE_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()
TOOL = os.path.join(SOURCE_DIR, "ui", "web", "picture_pixels.py")
sys.path.insert(0, os.path.dirname(TOOL))
import picture_pixels  # noqa: E402


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, colour, pixels=b"", depth=8, interlace=0, scanlines=None):
    """A PNG of these bytes, every row stored unfiltered; or, given `scanlines`, of those rows
    as stored (each a filter type, then its bytes)."""
    if scanlines is None:
        channels = {0: 1, 2: 3, 3: 1}[colour]
        stride = width * channels
        scanlines = [bytes([0]) + pixels[y * stride:(y + 1) * stride] for y in range(height)]
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    # The image data split over two chunks, as encoders may.
    compressed = zlib.compress(b"".join(scanlines))
    middle = len(compressed) // 2
    return (picture_pixels.SIGNATURE + chunk(b"IHDR", header) +
            chunk(b"IDAT", compressed[:middle]) + chunk(b"IDAT", compressed[middle:]) +
            chunk(b"IEND", b""))


# Rows filtered by hand, each below a row stored unfiltered, with the pixels a decoder must give
# back, worked out here digit by digit rather than by any filter code. Grey, seven pixels, below
# 10 200 230 40 38 100 90: the sums wrap past 255, the average's sum needs nine bits, and
# Paeth's predictor takes in turn the pixel above, the left, the above-left, the above on a tie
# between above and above-left, and the left on a tie between left and above-left.
GREY_ABOVE = [10, 200, 230, 40, 38, 100, 90]
GREY_ROWS = [
    # (filter, type, bytes stored, pixels)
    ("none", 0, [7, 8, 9, 250, 0, 1, 2], [7, 8, 9, 250, 0, 1, 2]),
    ("sub", 1, [5, 250, 7, 0, 0, 0, 0], [5, 255, 6, 6, 6, 6, 6]),
    ("up", 2, [5, 100, 250, 0, 1, 0, 0], [15, 44, 224, 40, 39, 100, 90]),
    ("average", 3, [5, 100, 250, 0, 0, 0, 0], [10, 205, 211, 125, 81, 90, 90]),
    ("paeth", 4, [240, 166, 7, 1, 5, 20, 1], [250, 160, 207, 41, 43, 120, 121]),
]
# Colour, two pixels, below 100 0 0 | 0 0 0: the left and above-left pixels are a whole pixel
# (three bytes) back, not one byte.
COLOUR_ABOVE = [100, 0, 0, 0, 0, 0]
COLOUR_ROWS = [
    ("sub", 1, [1, 2, 3, 10, 20, 30], [1, 2, 3, 11, 22, 33]),
    ("average", 3, [0, 0, 0, 0, 0, 0], [50, 0, 0, 25, 0, 0]),
    ("paeth", 4, [0, 0, 0, 0, 0, 0], [100, 0, 0, 0, 0, 0]),
]


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def noise(count, seed):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(count))


class DecodePng(unittest.TestCase):
    def test_each_filter_worked_by_hand_gives_back_its_pixels(self):
        for colour, channels, above, rows in ((0, 1, GREY_ABOVE, GREY_ROWS),
                                              (2, 3, COLOUR_ABOVE, COLOUR_ROWS)):
            width = len(above) // channels
            for name, kind, stored, pixels in rows:
                with self.subTest(colour=colour, filter=name):
                    data = png(width, 2, colour,
                               scanlines=[bytes([0] + above), bytes([kind] + stored)])
                    self.assertEqual(picture_pixels.decode_png(data),
                                     (width, 2, channels, bytes(above + pixels)))

    def test_a_first_row_is_filtered_against_a_row_of_zeros(self):
        # Paeth with nothing above takes the left pixel: 5, then 3 + 5, then 250 + 8 - 256.
        data = png(3, 1, 0, scanlines=[bytes([4, 5, 3, 250])])
        self.assertEqual(picture_pixels.decode_png(data), (3, 1, 1, bytes([5, 8, 2])))

    def test_unfiltered_pictures_come_back_whole_in_grey_and_in_colour(self):
        for colour, channels in ((0, 1), (2, 3)):
            with self.subTest(colour=colour):
                pixels = noise(7 * 6 * channels, seed=colour)
                self.assertEqual(picture_pixels.decode_png(png(7, 6, colour, pixels)),
                                 (7, 6, channels, pixels))

    def test_what_the_program_would_misread_is_refused(self):
        good = png(4, 4, 0, noise(16, seed=1))
        damaged = bytearray(good)
        damaged[-1] ^= 0xFF  # the last chunk's check, which decompressing would not notice
        cases = {
            "not a PNG": b"GIF89a" + good[6:],
            "damaged": bytes(damaged),
            "cut short": good[:-20],
            "16-bit": png(4, 4, 0, noise(32, seed=2), depth=16),
            "palette": png(4, 4, 3, noise(16, seed=3)),
            "interlaced": png(4, 4, 0, noise(16, seed=4), interlace=1),
            "no header": picture_pixels.SIGNATURE + chunk(b"IEND", b""),
        }
        for name, data in cases.items():
            with self.subTest(name):
                with self.assertRaises((ValueError, zlib.error)):
                    picture_pixels.decode_png(data)


def cpp_array(index, values):
    """The table's array of these bytes, 24 a line."""
    lines = ["    " + ", ".join(map(str, values[at:at + 24])) + ","
             for at in range(0, len(values), 24)]
    return f"picture{index}[] = {{\n" + "\n".join(lines) + "\n};"


class WriteTable(unittest.TestCase):
    def run_tool(self, *specs):
        with tempfile.TemporaryDirectory() as folder:
            output = os.path.join(folder, "table.cpp")
            done = subprocess.run([sys.executable, TOOL, output, *specs], capture_output=True,
                                  text=True)
            if done.returncode != 0:
                return done, None
            with open(output, encoding="ascii") as table:
                return done, table.read()

    def test_each_picture_is_named_with_its_size_channels_and_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            grey = os.path.join(folder, "grey.png")
            colour = os.path.join(folder, "colour.png")
            write(grey, png(2, 2, 0, bytes([1, 2, 3, 250])))
            write(colour, png(2, 2, 2, bytes(range(12))))
            done, table = self.run_tool(f"cat:2={grey}", f"fence:2={colour}")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("constexpr std::uint8_t picture0[] = {\n    1, 2, 3, 250,\n};", table)
        self.assertIn("    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,\n};", table)
        self.assertIn('{"cat", 2, 1, picture0},', table)
        self.assertIn('{"fence", 2, 3, picture1},', table)

    def test_a_picture_keeps_only_what_its_mirrors_do_not_give(self):
        # 4 by 4, grey: the same from the left and the right, from the top and the bottom, and
        # across the diagonal, so the top-left's three pixels on or above the diagonal give it
        # all; the second, mirrored left and right only, keeps its two left columns.
        every_way = bytes([1, 2, 2, 1, 2, 3, 3, 2, 2, 3, 3, 2, 1, 2, 2, 1])
        sideways = bytes([9, 8, 8, 9, 7, 6, 6, 7, 5, 4, 4, 5, 3, 2, 2, 3])
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, f"{index}.png") for index in range(2)]
            write(paths[0], png(4, 4, 0, every_way))
            write(paths[1], png(4, 4, 0, sideways))
            done, table = self.run_tool(f"empty:4={paths[0]}", f"cross:4={paths[1]}")
            _, whole = self.run_tool("--whole", "--function", "FilePixels", f"empty:4={paths[0]}")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("picture0[] = {\n    1, 2, 3,\n};", table)
        self.assertIn('{"empty", 4, 1, picture0, MirroredColumns | MirroredDiagonal},', table)
        self.assertIn("picture1[] = {\n    9, 8, 7, 6, 5, 4, 3, 2,\n};", table)
        self.assertIn('{"cross", 4, 1, picture1, MirroredColumns},', table)
        # Whole, as the tests check the folded table against.
        self.assertIn("picture0[] = {\n    " + ", ".join(map(str, every_way)) + ",\n};", whole)
        self.assertIn('{"empty", 4, 1, picture0},', whole)
        self.assertIn("std::span<const BuiltInPicture> FilePixels() {", whole)

    def test_a_picture_mostly_like_an_earlier_one_keeps_its_differences(self):
        # Noise, and the same noise with two pixels changed, one past 255 from the first.
        base = bytearray(noise(64, seed=5))
        base[10] = 250
        changed = bytearray(base)
        changed[10] = 4  # 250 + 10, wrapped
        changed[20] = (base[20] - 1) & 0xFF
        differences = [0] * 64
        differences[10] = 10
        differences[20] = 255
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, f"{index}.png") for index in range(3)]
            write(paths[0], png(8, 8, 0, bytes(base)))
            write(paths[1], png(8, 8, 0, bytes(changed)))
            write(paths[2], png(8, 8, 2, noise(192, seed=6)))
            done, table = self.run_tool(f"empty:8={paths[0]}", f"cat:8={paths[1]}",
                                        f"fence:8={paths[2]}")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('{"empty", 8, 1, picture0},', table)
        self.assertIn('{"cat", 8, 1, picture1, 0, "empty"},', table)
        self.assertIn(cpp_array(1, differences), table)
        # Noise in colour is like nothing before it.
        self.assertIn('{"fence", 8, 3, picture2},', table)

    def test_a_picture_of_the_wrong_size_or_a_missing_file_stops_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            grey = os.path.join(folder, "grey.png")
            write(grey, png(2, 3, 0, bytes(6)))
            for spec in (f"cat:2={grey}", f"cat:3={grey}", f"cat:2={folder}/none.png"):
                with self.subTest(spec):
                    done, _ = self.run_tool(spec)
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn("png", done.stderr)


if __name__ == "__main__":
    unittest.main()
