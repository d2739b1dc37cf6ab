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


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def filtered(row, previous, kind, channels):
    """The row as a PNG encoder writes it with filter `kind`, from the row above."""
    out = bytearray([kind])
    for x, value in enumerate(row):
        left = row[x - channels] if x >= channels else 0
        up = previous[x]
        up_left = previous[x - channels] if x >= channels else 0
        predicted = [0, left, up, (left + up) // 2, paeth(left, up, up_left)][kind]
        out.append((value - predicted) & 0xFF)
    return bytes(out)


def png(width, height, colour, pixels, depth=8, interlace=0, kinds=(0, 1, 2, 3, 4)):
    """A PNG of these bytes, its rows filtered in turn by each of `kinds`."""
    channels = {0: 1, 2: 3, 3: 1}[colour]
    stride = width * channels
    rows = [pixels[y * stride:(y + 1) * stride] for y in range(height)]
    data = b""
    previous = bytes(stride)
    for y, row in enumerate(rows):
        data += filtered(row, previous, kinds[y % len(kinds)], channels)
        previous = row
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    # The image data split over two chunks, as encoders may.
    compressed = zlib.compress(data)
    middle = len(compressed) // 2
    return (picture_pixels.SIGNATURE + chunk(b"IHDR", header) +
            chunk(b"IDAT", compressed[:middle]) + chunk(b"IDAT", compressed[middle:]) +
            chunk(b"IEND", b""))


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def noise(count, seed):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(count))


class DecodePng(unittest.TestCase):
    def test_every_filter_gives_back_the_pixels_in_grey_and_in_colour(self):
        for colour, channels in ((0, 1), (2, 3)):
            for kinds in ((0,), (1,), (2,), (3,), (4,), (0, 1, 2, 3, 4)):
                with self.subTest(colour=colour, kinds=kinds):
                    pixels = noise(7 * 6 * channels, seed=colour * 10 + len(kinds) + kinds[0])
                    decoded = picture_pixels.decode_png(png(7, 6, colour, pixels, kinds=kinds))
                    self.assertEqual(decoded, (7, 6, channels, pixels))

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
