#!/usr/bin/env python3
"""Plays games of the real morlune program the way a person would.

Runs on the X display it is given, a private one with a window manager: run it under
scripts/lib/with-x-server.sh --window-manager. The games it is asked for are played one after the
other on that display, each by a program of its own, and each ends with Esc and exit code 0.

The mouse game: opens the game menu by keyboard, presses cells with real mouse clicks, reads
screenshots to check what the board shows, plays until the game-over box appears and closes it
with a key.

The keyboard game: real keys alone, from Alt+F, S to the game-over box and its closing; after
every key the screen must show the board exactly outside the cursor's area, and the cursor's
cell its picture inside the ring's two bands. A mouse press in the middle must hide the cursor,
and Esc on the menu bar (after Esc closed a menu, and after a lone Alt) must return the keys
to the board rather than close the window.

With --scale the program runs on a screen of that scale (QT_SCALE_FACTOR): the board must then
show the pictures drawn for the scale, one to one, and presses across the edges of discs,
device pixel by device pixel, must be taken exactly where the board pixel under them is not
grey.

Usage: with-x-server.sh --window-manager play_morlune.py MORLUNE_EXECUTABLE PICTURES_DIR
           [--scale 1|1.5|2] [--games mouse|keyboard ...] [--screenshot PATH] [--keep DIR]
Needs: xdotool, xwininfo, xprop (x11-utils), ImageMagick's import and convert.
"""

import argparse
import ctypes
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BOARD_SIDE = 11
BOARD_WIDTH = 544
BOARD_HEIGHT = 440
PICTURE_SIZE = 40
GREY = (128, 128, 128)
PICTURE_NAMES = ("empty", "cat", "cross", "fence")
GAME_OVER_CAPTION = "游戏结束"
# The keyboard cursor: a ring around its cell, dark inside and light outside, within this many
# board pixels of the cell's square.
CURSOR_MARGIN = 4
CURSOR_INNER_RADIUS = 20.5
CURSOR_OUTER_RADIUS = 24.0
CURSOR_INK = (0, 0, 0)
CURSOR_HALO = (255, 210, 0)
# Generous: a busy machine can take minutes over what an idle one does in seconds. For each
# game played.
WHOLE_RUN_SECONDS = 600
KEPT_SCREENSHOTS = 20


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def expect_ended_by_escape(program):
    """The program, sent Esc from its board, ends at once and well."""
    try:
        code = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("Esc from the board did not end the program")
    check(code == 0, "the program exited with %d" % code)


def wait_for(what, predicate, timeout=60.0, interval=0.05):
    """Polls until predicate returns something truthy; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def die_with_parent():
    # If this script is killed outright, its X server and the program go with it.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class Processes:
    """Every process this script starts, so that all of them are ended on the way out."""

    def __init__(self):
        self.started = []

    def start(self, args, **options):
        process = subprocess.Popen(args, preexec_fn=die_with_parent, **options)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=3)


class Picture:
    """An 8-bit RGB picture read from a binary PPM file."""

    def __init__(self, path):
        with open(path, "rb") as file:
            data = file.read()
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position) + 1
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        position += 1  # the single whitespace byte before the pixels
        check(fields[0] == b"P6" and fields[3] == b"255", "unexpected PPM header %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[position:position + self.width * self.height * 3]
        check(len(self.data) == self.width * self.height * 3, "short PPM file " + path)

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])

    def run(self, x, y, length):
        """The bytes of `length` pixels from (x, y) rightwards."""
        offset = (y * self.width + x) * 3
        return self.data[offset:offset + length * 3]

    def block(self, x, y, size):
        return [self.run(x, y + row, size) for row in range(size)]


def cell_origin(cell):
    row, column = divmod(cell - 1, BOARD_SIDE)
    return column * 48 + (24 if row % 2 else 0), row * 40


def cell_centre(cell):
    x, y = cell_origin(cell)
    return x + PICTURE_SIZE // 2, y + PICTURE_SIZE // 2


def is_rim(cell):
    row, column = divmod(cell - 1, BOARD_SIDE)
    return row in (0, BOARD_SIDE - 1) or column in (0, BOARD_SIDE - 1)


def neighbours(cell):
    """The cells that touch a cell: beside it in its row, and the two above and below, which
    lie half a cell to the right in the odd rows (shifted right) and to the left in the even."""
    row, column = divmod(cell - 1, BOARD_SIDE)
    shift = 0 if row % 2 else -1
    around = [(row, column - 1), (row, column + 1)] + [
        (row + dy, column + shift + dx) for dy in (-1, 1) for dx in (0, 1)]
    return [r * BOARD_SIDE + c + 1 for r, c in around
            if 0 <= r < BOARD_SIDE and 0 <= c < BOARD_SIDE]


def next_wall(shown, near=None):
    """Where to wall next so that the game ends soon: far from the cat, so that it runs for the
    rim; but once it stands next to the rim, where it never targets the rim cells beside it and
    can go to and fro along the rim, beside it on an open cell that is not on the rim (the one
    nearest `near` if given), which soon leaves it the rim alone or no way out."""
    cat = next(cell for cell, image in shown.items() if image == "cat")
    open_cells = [cell for cell, image in shown.items() if image == "empty"]
    if any(is_rim(cell) for cell in neighbours(cat)):
        beside = [cell for cell in neighbours(cat) if cell in open_cells and not is_rim(cell)]
        if beside:
            return min(beside, key=lambda cell: distance(cell, near) if near else 0)
    return max(open_cells, key=lambda cell: distance(cell, cat))


def distance(one, other):
    """The squared distance between two cells' centres, in board pixels."""
    (x1, y1), (x2, y2) = cell_centre(one), cell_centre(other)
    return (x1 - x2) ** 2 + (y1 - y2) ** 2


class Desktop:
    def __init__(self, processes, work_dir):
        self.processes = processes
        self.work_dir = work_dir
        self.env = None
        self.shots = 0

    def use_display(self, scale):
        """The display this script was started on: the program and the tools all use it."""
        check(os.environ.get("DISPLAY"),
              "no X display: run under scripts/lib/with-x-server.sh --window-manager")
        env = {key: value for key, value in os.environ.items() if key != "WAYLAND_DISPLAY"}
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_SCALE_FACTOR"] = "%g" % scale
        self.env = env
        wait_for("a window manager on " + env["DISPLAY"],
                 lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))

    def run(self, args, timeout=10):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                timeout=timeout)
        return result.stdout

    def windows_named(self, pattern):
        return self.run(["xdotool", "search", "--onlyvisible", "--name", pattern]).split()

    def frame_extents(self, window):
        """The window manager's frame around a window: left, right, top and bottom."""
        wait_for("the frame's extents", lambda: "=" in self.run(
            ["xprop", "-id", window, "_NET_FRAME_EXTENTS"]))
        extents = re.findall(r"-?\d+", self.run(
            ["xprop", "-id", window, "_NET_FRAME_EXTENTS"]).partition("=")[2])
        check(len(extents) == 4, "no frame extents for window " + window)
        return tuple(map(int, extents))

    def allowed_actions(self, window):
        return self.run(["xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS"])

    def screen_size(self):
        match = re.search(r"^\s*Width:\s*(\d+).*?^\s*Height:\s*(\d+)",
                          self.run(["xwininfo", "-root"]), re.MULTILINE | re.DOTALL)
        check(match is not None, "xwininfo gave no size for the screen")
        return int(match.group(1)), int(match.group(2))

    def client_geometry(self, window):
        """Left, top, width and height of a window's client area on the screen."""
        info = self.run(["xwininfo", "-id", window])
        values = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            match = re.search(r"^\s*%s:\s*(-?\d+)" % key, info, re.MULTILINE)
            check(match is not None, "xwininfo gave no %s:\n%s" % (key, info))
            values[key] = int(match.group(1))
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def screenshot(self, window="root"):
        self.shots += 1
        path = os.path.join(self.work_dir, "shot-%03d.ppm" % self.shots)
        self.run(["import", "-window", window, "-depth", "8", "ppm:" + path], timeout=20)
        # Only the latest are kept: a game by keyboard takes one or more after every key, and
        # each holds the whole screen.
        old = os.path.join(self.work_dir, "shot-%03d.ppm" % (self.shots - KEPT_SCREENSHOTS))
        if os.path.exists(old):
            os.remove(old)
        return Picture(path)

    def save_png(self, path, window, frame=False):
        """A PNG of the window (with its frame if asked) cut from the whole screen: reading the
        window's own drawable can give contents older than what the screen shows."""
        region = ""
        if window != "root":
            left, top, width, height = self.client_geometry(window)
            if frame:
                extents = re.findall(r"-?\d+", self.run(
                    ["xprop", "-id", window, "_NET_FRAME_EXTENTS"]).partition("=")[2])
                if len(extents) == 4:
                    frame_left, frame_right, frame_top, frame_bottom = map(int, extents)
                    left, top = left - frame_left, top - frame_top
                    width += frame_left + frame_right
                    height += frame_top + frame_bottom
            region = "%dx%d+%d+%d" % (width, height, left, top)
        args = ["import", "-window", "root"] + (["-crop", region] if region else [])
        self.run(args + ["png:" + path], timeout=20)
        check(os.path.getsize(path) > 0, "no screenshot written to " + path)

    def key(self, window, *keys):
        self.run(["xdotool", "windowactivate", "--sync", window], timeout=10)
        self.run(["xdotool", "key", "--clearmodifiers"] + list(keys))

    def click(self, x, y):
        # The X server takes the move and the click in order. No --sync: it waits for ever when
        # the pointer stands there already, as it can when a second game on the same display
        # presses where the first one last did.
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def type(self, *keys):
        """Real key presses to whichever window has the keyboard, as a player's would be."""
        self.run(["xdotool", "key", "--clearmodifiers"] + list(keys))

    def active_window(self):
        return self.run(["xdotool", "getactivewindow"]).strip()


class BoardReader:
    """Reads the board's cells from a screenshot by comparing them with the four pictures drawn
    for the screen's scale; at 100% those are the board's own 40-pixel pictures."""

    def __init__(self, pictures_dir, work_dir, board_left, board_top, scale):
        self.left = board_left
        self.top = board_top
        self.scale = scale
        self.size = self.device(PICTURE_SIZE)
        self.pictures = {}
        self.board_pictures = {}
        for name in PICTURE_NAMES:
            self.board_pictures[name] = self.read(pictures_dir, work_dir, name, PICTURE_SIZE)
            self.pictures[name] = self.read(pictures_dir, work_dir, name, self.size)

    def device(self, board_pixels):
        """Device pixels for a whole number of board pixels; whole at every scale tested."""
        device = board_pixels * self.scale
        check(device == int(device), "%d board pixels are not whole at %g" % (board_pixels,
                                                                               self.scale))
        return int(device)

    @staticmethod
    def read(pictures_dir, work_dir, name, size):
        file = name if size == PICTURE_SIZE else "%s-%d" % (name, size)
        path = os.path.join(work_dir, file + ".ppm")
        subprocess.run(["convert", os.path.join(pictures_dir, file + ".png"), "-depth", "8",
                        "ppm:" + path], check=True, timeout=20)
        picture = Picture(path)
        check((picture.width, picture.height) == (size, size), "%s is not %d square" % (file,
                                                                                        size))
        return picture

    def pixel(self, shot, x, y):
        """The screen pixel at device pixel (x, y) of the board."""
        return shot.pixel(self.left + x, self.top + y)

    def cell_origin(self, cell):
        x, y = cell_origin(cell)
        return self.device(x), self.device(y)

    def cells(self, shot):
        """The picture each cell shows, or None where it shows none of them exactly."""
        shown = {}
        for cell in range(1, BOARD_SIDE * BOARD_SIDE + 1):
            x0, y0 = self.cell_origin(cell)
            block = shot.block(self.left + x0, self.top + y0, self.size)
            shown[cell] = next((name for name, picture in self.pictures.items()
                                if picture.block(0, 0, self.size) == block), None)
        return shown

    def gaps_are_grey(self, shot):
        """Every board pixel outside the cells' squares: the gaps and the rows' margins."""
        width, height = self.device(BOARD_WIDTH), self.device(BOARD_HEIGHT)
        covered = [[False] * width for _ in range(height)]
        for cell in range(1, BOARD_SIDE * BOARD_SIDE + 1):
            x0, y0 = self.cell_origin(cell)
            for y in range(y0, y0 + self.size):
                covered[y][x0:x0 + self.size] = [True] * self.size
        for y in range(height):
            for x in range(width):
                if not covered[y][x] and self.pixel(shot, x, y) != GREY:
                    return "device pixel %d,%d of the board is %r" % (x, y,
                                                                      self.pixel(shot, x, y))
        return None

    def board_pixels(self, shot):
        """Every device pixel of the board, row by row."""
        width = self.device(BOARD_WIDTH)
        return b"".join(shot.run(self.left, self.top + y, width)
                        for y in range(self.device(BOARD_HEIGHT)))

    def board_is_grey(self, shot):
        width = self.device(BOARD_WIDTH)
        grey_row = bytes(GREY) * width
        return all(shot.run(self.left, self.top + y, width) == grey_row
                   for y in range(self.device(BOARD_HEIGHT)))

    def not_enlarged(self, shot, shown):
        """At 200%: along the edges of the discs the screen holds blocks of 2 by 2 device pixels
        that differ within themselves, which a board enlarged from 40-pixel pictures cannot."""
        edge_blocks = mixed_blocks = 0
        empty = self.board_pictures["empty"]
        for cell in (cell for cell, image in shown.items() if image == "empty"):
            x0, y0 = self.cell_origin(cell)
            for by in range(PICTURE_SIZE):
                for bx in range(PICTURE_SIZE):
                    # Neither the grey nor the white disc: a blend on the disc's edge.
                    if empty.pixel(bx, by) in (GREY, (255, 255, 255)):
                        continue
                    edge_blocks += 1
                    x, y = self.left + x0 + 2 * bx, self.top + y0 + 2 * by
                    block = {shot.pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)}
                    mixed_blocks += len(block) > 1
        if edge_blocks == 0 or mixed_blocks * 2 < edge_blocks:
            return "%d of %d blocks on the discs' edges are one colour: enlarged pixels" % (
                edge_blocks - mixed_blocks, edge_blocks)
        return None

    def first_device_pixel(self, board_pixel):
        return math.ceil(board_pixel * self.scale)

    def device_rect(self, x, y, width, height):
        """The device pixels any part of which lies over a rectangle of board pixels."""
        left, top = x * self.size // PICTURE_SIZE, y * self.size // PICTURE_SIZE
        right = -(-(x + width) * self.size // PICTURE_SIZE)
        bottom = -(-(y + height) * self.size // PICTURE_SIZE)
        return left, top, right - left, bottom - top

    def cursor_area(self, cell):
        """The device pixels the cursor may change: its cell's square grown by CURSOR_MARGIN
        board pixels, cut to the board."""
        x0, y0 = cell_origin(cell)
        x1 = min(x0 + PICTURE_SIZE + CURSOR_MARGIN, BOARD_WIDTH)
        y1 = min(y0 + PICTURE_SIZE + CURSOR_MARGIN, BOARD_HEIGHT)
        x0, y0 = max(x0 - CURSOR_MARGIN, 0), max(y0 - CURSOR_MARGIN, 0)
        return self.device_rect(x0, y0, x1 - x0, y1 - y0)

    def read_with_cursor(self, shot, cursor=None):
        """Reads the board with the cursor shown on `cursor`, or hidden for None: the picture
        each cell shows, or None where it shows none of them, and what is wrong, if anything.
        Outside the cursor's area every device pixel must be the board's (the cells' pictures
        on grey); in its cell the disc must show one picture whole, and around it both of the
        ring's bands must be there in their own colours."""
        width, height = self.device(BOARD_WIDTH), self.device(BOARD_HEIGHT)
        area = self.cursor_area(cursor) if cursor else (0, 0, 0, 0)
        area_left, area_top, area_width, area_height = area

        def outside(y, x0, x1):
            """The runs of device row y from x0 to x1 that lie outside the cursor's area."""
            if not area_top <= y < area_top + area_height:
                return [(x0, x1)]
            runs = []
            if x0 < area_left:
                runs.append((x0, min(x1, area_left)))
            if x1 > area_left + area_width:
                runs.append((max(x0, area_left + area_width), x1))
            return runs

        def disc_runs(y0, x0):
            """Within the cursor's cell, the runs of each row well inside its disc, which the
            ring never touches."""
            radius = (CURSOR_INNER_RADIUS - 1) * self.scale
            centre = self.size / 2
            runs = []
            for row in range(self.size):
                dy = row + 0.5 - centre
                if abs(dy) >= radius:
                    continue
                half = math.sqrt(radius * radius - dy * dy)
                first, last = math.ceil(centre - half), math.floor(centre + half)
                runs.append((y0 + row, x0 + first, x0 + last))
            return runs

        shown = {}
        for cell in range(1, BOARD_SIDE * BOARD_SIDE + 1):
            x0, y0 = self.cell_origin(cell)
            if cell == cursor:
                runs = disc_runs(y0, x0)
            else:
                runs = [(y, a, b) for y in range(y0, y0 + self.size)
                        for a, b in outside(y, x0, x0 + self.size)]
            shown[cell] = next((name for name, picture in self.pictures.items()
                                if all(shot.run(self.left + a, self.top + y, b - a) ==
                                       picture.run(a - x0, y - y0, b - a) for y, a, b in runs)),
                               None)
        names = describe(shown)
        if names[None]:
            return shown, "cells showing no picture: %r" % names[None]

        # The board as it should be, then compared with the screen outside the cursor's area.
        expected = bytearray(bytes(GREY) * (width * height))
        for cell, name in shown.items():
            x0, y0 = self.cell_origin(cell)
            picture = self.pictures[name]
            for row in range(self.size):
                offset = ((y0 + row) * width + x0) * 3
                expected[offset:offset + self.size * 3] = picture.run(0, row, self.size)
        for y in range(height):
            for a, b in outside(y, 0, width):
                if shot.run(self.left + a, self.top + y, b - a) != expected[
                        (y * width + a) * 3:(y * width + b) * 3]:
                    return shown, "device row %d of the board differs from the board between " \
                        "%d and %d" % (y, a, b)
        if cursor is None:
            return shown, None

        # The ring: exactly the ink and the halo where a band covers whole device pixels.
        centre_x, centre_y = cell_centre(cursor)
        ink = halo = 0
        for y in range(area_top, area_top + area_height):
            for x in range(area_left, area_left + area_width):
                radius = math.hypot((x + 0.5) / self.scale - centre_x,
                                    (y + 0.5) / self.scale - centre_y)
                if CURSOR_INNER_RADIUS <= radius < CURSOR_OUTER_RADIUS:
                    pixel = self.pixel(shot, x, y)
                    ink += pixel == CURSOR_INK
                    halo += pixel == CURSOR_HALO
        if ink < 20 * self.scale or halo < 8 * self.scale:
            return shown, "the cursor's ring on cell %d has %d device pixels of ink and %d of " \
                "halo" % (cursor, ink, halo)
        return shown, None

    def edge_sweeps(self):
        """For each edge of an open disc, from outside in along its middle row or column: the
        device offsets within the cell's square of three board pixels of grey outside the disc,
        which a press must leave alone, and the device offset of the disc's first pixel there,
        which a press must take. Offsets are (x, y); the last device pixel of the edge's board
        pixel is the first one met coming from the right or from below."""
        empty = self.board_pictures["empty"]
        middle = PICTURE_SIZE // 2

        def disc(x, y):
            return empty.pixel(x, y) != GREY

        row = [x for x in range(PICTURE_SIZE) if disc(x, middle)]
        column = [y for y in range(PICTURE_SIZE) if disc(middle, y)]
        check(row and column, "the open disc has no pixels on its middle row or column")
        across = self.first_device_pixel(middle)
        sweeps = []
        for name, first, step, horizontal in (("left", row[0], 1, True),
                                              ("right", row[-1], -1, True),
                                              ("top", column[0], 1, False),
                                              ("bottom", column[-1], -1, False)):
            # Board pixels first - 3 * step up to the disc, outside it; grey (past the square's
            # side they lie in the gap between cells, which is grey too).
            outside_board = range(first - 3 * step, first, step)
            outside = [d for b in outside_board
                       for d in range(self.first_device_pixel(b), self.first_device_pixel(b + 1))]
            outside.sort(reverse=step < 0)
            inside = (self.first_device_pixel(first) if step > 0
                      else self.first_device_pixel(first + 1) - 1)
            along = [(d, across) if horizontal else (across, d) for d in outside]
            sweeps.append((name, along, (inside, across) if horizontal else (across, inside)))
        return sweeps


def caption_extent(shot, left, top, width, height):
    """Width and height of the text in the middle of a window manager's title bar, read from
    the screen: in each row, pixels far from the row's commonest colour are ink; the text is
    the run of ink columns nearest the bar's centre, the icon and the buttons at its ends
    being separated from it by blank columns."""
    ink = set()
    for y in range(top, top + height):
        row = [shot.pixel(x, y) for x in range(left, left + width)]
        background = max(set(row), key=row.count)
        ink.update((x, y) for x, pixel in enumerate(row)
                   if sum(abs(a - b) for a, b in zip(pixel, background)) > 60)
    columns = sorted({x for x, _ in ink})
    runs, run = [], []
    for x in columns:
        if run and x - run[-1] > 4:
            runs.append(run)
            run = []
        run.append(x)
    if run:
        runs.append(run)
    if not runs:
        return 0, 0
    text = min(runs, key=lambda r: abs((r[0] + r[-1]) / 2 - width / 2))
    rows = {y for x, y in ink if text[0] <= x <= text[-1]}
    return text[-1] - text[0] + 1, max(rows) - min(rows) + 1


def describe(shown):
    return {name: sorted(cell for cell, image in shown.items() if image == name)
            for name in PICTURE_NAMES + (None,)}


def launch(desktop, executable, pictures_dir, work_dir, scale, arguments=()):
    """Starts the program and finds its window, checks where and how the window manager shows
    it, and returns the program, its window, and the client area's left and top with the
    height of the menu bar, and a reader of the board."""
    log = open(os.path.join(work_dir, "morlune.log"), "w")
    program = desktop.processes.start([executable] + list(arguments), env=desktop.env,
                                      stdout=log, stderr=log)

    window = wait_for("the main window", lambda: desktop.windows_named("^Morlune$"),
                      timeout=20)[0]
    left, top, width, height = desktop.client_geometry(window)
    print("client area %dx%d at %d,%d" % (width, height, left, top))
    check(width == BOARD_WIDTH * scale, "client width is %d, not 544 at %g" % (width, scale))
    # Centred on the screen for the initial outer size 578 by 527, and kept there when the
    # frame shrinks around the board; the program places it in its own, unscaled pixels,
    # so at a fractional scale the corner may round either way.
    screen_width, screen_height = desktop.screen_size()
    expected = ((screen_width / scale - 578) // 2 * scale,
                (screen_height / scale - 527) // 2 * scale)
    frame_left, _, frame_top, _ = desktop.frame_extents(window)
    corner = (left - frame_left, top - frame_top)
    check(all(abs(got - want) < 1 for got, want in zip(corner, expected)),
          "the frame's corner is at %d,%d, not %g,%g" % (corner + expected))
    # The window manager offers neither maximising nor resizing, but minimising.
    actions = desktop.allowed_actions(window)
    check("_NET_WM_ACTION_MINIMIZE" in actions, "cannot minimise: " + actions)
    for refused in ("_NET_WM_ACTION_MAXIMIZE", "_NET_WM_ACTION_RESIZE"):
        check(refused not in actions, "the window manager allows " + refused)
    menu_bar = height - round(BOARD_HEIGHT * scale)
    check(10 * scale <= menu_bar <= 80 * scale,
          "client height %d leaves %d for the menu bar" % (height, menu_bar))
    board = BoardReader(pictures_dir, work_dir, left, top + menu_bar, scale)
    return program, window, left, top, menu_bar, board


def play(executable, pictures_dir, work_dir, screenshot_path, scale=1.0):
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(scale)
        program, window, left, top, menu_bar, board = launch(desktop, executable, pictures_dir,
                                                             work_dir, scale)

        # Before the first game the board is a plain grey field under the menu bar.
        def grey_board():
            shot = desktop.screenshot()
            return shot if board.board_is_grey(shot) else None

        shot = wait_for("the grey board", grey_board)
        menu_row = [board.pixel(shot, x, -1) for x in range(BOARD_WIDTH)]
        check(any(pixel != GREY for pixel in menu_row), "the row above the board is grey too")

        # The game menu by its mnemonic, then its one item by its own.
        desktop.key(window, "alt+f")
        wait_for("the game menu to open",
                 lambda: board.pixel(desktop.screenshot(), board.device(10),
                                     board.device(10)) != GREY)
        desktop.save_png(os.path.join(work_dir, "menu-open.png"), "root")
        desktop.key(window, "s")

        def new_game_shown():
            shown = board.cells(desktop.screenshot())
            names = describe(shown)
            ready = (names["cat"] == [61] and len(names["cross"]) == 9 and
                     len(names["empty"]) == 111)
            return shown if ready else None

        shown = wait_for("a new game on the board", new_game_shown)
        problem = board.gaps_are_grey(desktop.screenshot())
        check(problem is None, "a gap is not grey: %s" % problem)

        if scale == 2:
            problem = board.not_enlarged(desktop.screenshot(), shown)
            check(problem is None, problem)

        def click_in_cell(cell, offset):
            x0, y0 = board.cell_origin(cell)
            desktop.click(left + x0 + offset[0], top + menu_bar + y0 + offset[1])

        # The first turns press across the four edges of discs: first every device pixel of
        # grey just outside one open disc, which must all be refused, then the disc's first
        # device pixel on the same edge of another, which must be taken. The game takes the
        # presses in order, so once the second disc shows a fence the first has had every one
        # of its presses, and must still be open.
        sweeps = board.edge_sweeps()
        cat = 61
        for turn in range(1, 16):
            cat_x, cat_y = cell_centre(cat)

            def far_from_cat(cell):
                return (cell_centre(cell)[0] - cat_x) ** 2 + (cell_centre(cell)[1] - cat_y) ** 2

            # Far from the cat, so it runs for the rim instead of being hemmed in.
            open_cells = sorted((cell for cell, image in shown.items() if image == "empty"),
                                key=far_from_cat, reverse=True)
            untouched = None
            if turn <= len(sweeps):
                edge, outside, inside = sweeps[turn - 1]
                # Inside the rim, so that the grey outside an edge is on the board.
                target, untouched = [cell for cell in open_cells if not is_rim(cell)][:2]
                for offset in outside:
                    # Further apart than a double-click (400 ms), which the board ignores.
                    time.sleep(0.5)
                    click_in_cell(untouched, offset)
                click_in_cell(target, inside)
            else:
                target = next_wall(shown)
                click_in_cell(target, (board.size // 2, board.size // 2))

            def turn_done():
                if desktop.windows_named("^%s$" % GAME_OVER_CAPTION):
                    return "over"
                now = board.cells(desktop.screenshot())
                names = describe(now)
                # Only a whole board counts: a screenshot taken mid-repaint shows cells that
                # match no picture.
                if (now[target] == "fence" and len(names["cat"]) == 1 and names["cat"] != [cat]
                        and not names[None]):
                    return now
                return None

            outcome = wait_for("turn %d to finish" % turn, turn_done)
            check(outcome != "over" or turn > len(sweeps),
                  "the game ended before every edge was pressed across")
            if outcome == "over":
                print("game over after %d presses" % turn)
                break
            names = describe(outcome)
            if untouched is not None:
                check(outcome[untouched] == "empty", "a press outside the %s edge of cell %d's "
                      "disc was taken: it shows %s" % (edge, untouched, outcome[untouched]))
                print("turn %d: %d presses outside the %s edge of cell %d refused, the first "
                      "inside cell %d's taken" % (turn, len(outside), edge, untouched, target))
            check(len(names["fence"]) == turn, "%d fences after %d presses" % (
                len(names["fence"]), turn))
            check(len(names["cross"]) == 9, "crosses changed: %r" % names["cross"])
            check(names[None] == [], "cells showing no picture: %r" % names[None])
            cat, shown = names["cat"][0], outcome
            print("turn %d: fence on %d, cat to %d" % (turn, target, cat))
            if turn == 1:
                desktop.save_png(os.path.join(work_dir, "mid-game.png"), window, frame=True)
        else:
            raise Failure("no game-over box after 15 presses")

        box = desktop.windows_named("^%s$" % GAME_OVER_CAPTION)[0]
        check(desktop.run(["xdotool", "getwindowname", box]).strip() == GAME_OVER_CAPTION,
              "the box's caption is not exactly " + GAME_OVER_CAPTION)
        # The window manager shortens a caption its title bar cannot hold ("游…"); the box is
        # wide enough for all four characters, whose text is then about four times as wide as
        # it is high (two at most when shortened).
        frame_left, frame_right, frame_top, _ = desktop.frame_extents(box)
        measured = []

        def caption_whole():
            box_left, box_top, box_width, _ = desktop.client_geometry(box)
            measured.append(caption_extent(desktop.screenshot(), box_left - frame_left,
                                           box_top - frame_top,
                                           box_width + frame_left + frame_right, frame_top))
            text_width, text_height = measured[-1]
            return text_height > 0 and text_width >= 3 * text_height

        try:
            wait_for("the box's caption", caption_whole, timeout=20)
        except Failure:
            raise Failure("the box's title bar shows a caption %d pixels wide and %d high: "
                          "shortened" % measured[-1])
        print("the box's caption: %d by %d pixels" % measured[-1])
        desktop.key(box, "Return")
        wait_for("the box to close", lambda: not desktop.windows_named("^%s$" % GAME_OVER_CAPTION))

        # Where the box stood the board is drawn again from its back buffer; wait for every
        # cell to show a whole picture before judging it.
        def board_redrawn():
            shown = board.cells(desktop.screenshot())
            return shown if None not in shown.values() else None

        after = wait_for("the board to be redrawn after the box", board_redrawn)
        names = describe(after)
        check(len(names["cat"]) == 1, "after the game the board shows cats on %r" % names["cat"])
        ending = "escaped" if is_rim(names["cat"][0]) else "surrounded"
        print("the cat %s on cell %d" % (ending, names["cat"][0]))

        # The game is over: a press on an open cell changes nothing. An arrow after it shows
        # the keyboard cursor on the centre cell, where it has stayed all game; once the ring
        # shows, the press before it has been handled too.
        spare = next(cell for cell, image in after.items() if image == "empty")
        x, y = cell_centre(spare)
        desktop.click(left + board.device(x), top + menu_bar + board.device(y))
        desktop.type("Left")

        def cursor_shown():
            now, problem = board.read_with_cursor(desktop.screenshot(), 61)
            return now if problem is None else None

        now = wait_for("an arrow after the press to show the cursor", cursor_shown)
        check(now == after, "a press after the game changed the board")

        desktop.key(window, "Escape")
        expect_ended_by_escape(program)
        if screenshot_path:
            shutil.copyfile(os.path.join(work_dir, "mid-game.png"), screenshot_path)
        print("passed")
    finally:
        processes.end_all()


def arrows_towards(cursor, target):
    """The arrow that moves the cursor one step nearer the target, rows first."""
    row, column = divmod(cursor - 1, BOARD_SIDE)
    target_row, target_column = divmod(target - 1, BOARD_SIDE)
    if row != target_row:
        return ("Up", cursor - BOARD_SIDE) if row > target_row else ("Down", cursor + BOARD_SIDE)
    return ("Left", cursor - 1) if column > target_column else ("Right", cursor + 1)


def play_by_keyboard(executable, pictures_dir, work_dir, scale=1.0):
    """A whole game with real keys alone, from Alt+F, S to the end box and the program's end,
    with the screen read after every key; a mouse press in the middle hides the cursor, and
    Esc on the menu bar returns to the board instead of closing the window."""
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(scale)
        program, window, _, _, _, board = launch(desktop, executable, pictures_dir, work_dir,
                                                 scale)
        wait_for("the grey board", lambda: board.board_is_grey(desktop.screenshot()))
        wait_for("the window to have the keyboard", lambda: desktop.active_window() == window)

        def board_with_cursor(cursor, what, expect):
            """Waits until the board reads whole, with the cursor on `cursor` (None: hidden)
            and its cells as `expect` wants them; returns what it shows."""
            problems = []

            def ready():
                if program.poll() is not None:
                    problems.append("the program ended")
                    raise Failure("the program ended")
                shown, problem = board.read_with_cursor(desktop.screenshot(), cursor)
                problems.append(problem or "the cells are not as expected")
                return shown if problem is None and expect(shown) else None

            try:
                return wait_for(what, ready, timeout=30)
            except Failure:
                raise Failure("%s: %s" % (what, problems[-1]))

        def game_menu_open():
            return board.pixel(desktop.screenshot(), board.device(10), board.device(10)) != GREY

        # Before the first game there is no cursor: the board's keys change nothing. The game
        # menu, opened by the keys after them and closed again, shows they have been handled;
        # the second Esc gives the keyboard back to the board.
        desktop.type("Left", "Return", "space", "alt+f")
        wait_for("the game menu to open", game_menu_open)
        desktop.type("Escape")
        wait_for("the game menu to close", lambda: not game_menu_open())
        check(board.board_is_grey(desktop.screenshot()), "a key changed the board before a game")
        desktop.type("Escape")

        # Alt+F, then S: a new game, whose cursor is hidden, and the board's taking the keyboard
        # shows nothing on it. The very next key, an arrow, reaches the board and only shows
        # the cursor where a game starts it.
        desktop.type("alt+f")
        wait_for("the game menu to open", game_menu_open)
        desktop.type("s")
        shown = board_with_cursor(None, "a new game with the cursor hidden",
                                  lambda now: describe(now)["cat"] == [61] and
                                  len(describe(now)["cross"]) == 9)
        desktop.type("Left")
        cursor = 61
        before = shown
        shown = board_with_cursor(cursor, "the first arrow to show the cursor on cell 61",
                                  lambda now: now == before)
        print("keyboard: a new game by Alt+F, S; the next key, an arrow, showed the cursor on "
              "cell %d" % cursor)
        keys = 0

        def move_to(target):
            nonlocal cursor, shown, keys
            while cursor != target:
                key, cursor = arrows_towards(cursor, target)
                desktop.type(key)
                keys += 1
                before = shown
                shown = board_with_cursor(cursor, "the cursor to move %s to cell %d" % (
                    key, cursor), lambda now: now == before)

        def menu_open():
            # The menu drops over the board's top-left cells.
            return board.read_with_cursor(desktop.screenshot(), cursor)[1] is not None

        def leave_menu_bar(how, opening):
            """Gives the menu bar the keyboard, then Esc: the window must stay, and the next
            arrow must move the cursor on the board."""
            nonlocal cursor, shown
            opening()
            # The window must stay: the arrow after Esc moves the cursor, which a closed program
            # could not show.
            desktop.type("Escape")
            key, cursor = arrows_towards(cursor, cursor + 1 if cursor % BOARD_SIDE else
                                         cursor - 1)
            desktop.type(key)
            before = shown
            shown = board_with_cursor(cursor, "an arrow after leaving the menu bar (%s)" % how,
                                      lambda now: now == before)
            print("keyboard: Esc on the menu bar after %s gave the keys back to the board" % how)

        def close_game_menu():
            desktop.type("alt+f")
            wait_for("the game menu to open", menu_open)
            desktop.type("Escape")
            before = shown
            board_with_cursor(cursor, "the game menu to close", lambda now: now == before)

        activations = ("Return", "space", "KP_Enter")
        for turn in range(1, 30):
            cat = describe(shown)["cat"][0]
            target = next_wall(shown, near=cursor)
            move_to(target)
            desktop.type(activations[turn % len(activations)])
            keys += 1

            def turn_done():
                if desktop.windows_named("^%s$" % GAME_OVER_CAPTION):
                    return "over"
                now, problem = board.read_with_cursor(desktop.screenshot(), cursor)
                names = describe(now)
                if (problem is None and now[target] == "fence" and len(names["cat"]) == 1 and
                        names["cat"] != [cat]):
                    return now
                return None

            outcome = wait_for("turn %d to finish" % turn, turn_done)
            if outcome == "over":
                print("keyboard: the game is over after %d turns and %d keys" % (turn, keys))
                break
            shown = outcome
            print("keyboard: turn %d walled cell %d by %s, the cat went to %d" % (
                turn, target, activations[turn % len(activations)],
                describe(shown)["cat"][0]))
            if turn == 1:
                desktop.save_png(os.path.join(work_dir, "keyboard-cursor.png"), window)
                # A press on the board hides the cursor, and plays as it always has; the next
                # arrow shows the cursor again on the cell it kept.
                cat = describe(shown)["cat"][0]
                pressed = next(cell for cell, image in shown.items()
                               if image == "empty" and is_rim(cell) and cell != cursor and
                               abs(cell - cat) > 2 * BOARD_SIDE)
                x, y = board.cell_origin(pressed)
                desktop.click(board.left + x + board.size // 2, board.top + y + board.size // 2)
                shown = board_with_cursor(None, "a press to hide the cursor",
                                          lambda now, cat=cat: now[pressed] == "fence" and
                                          describe(now)["cat"] != [cat])
                desktop.type("Up" if cursor > BOARD_SIDE else "Down")
                before = shown
                shown = board_with_cursor(cursor, "an arrow to show the cursor again",
                                          lambda now: now == before)
                print("keyboard: a press on cell %d hid the cursor, an arrow showed it on %d" % (
                    pressed, cursor))
            if turn == 2:
                leave_menu_bar("Esc closed the game menu", close_game_menu)
                leave_menu_bar("a lone Alt", lambda: desktop.type("alt"))
        else:
            raise Failure("no game-over box after 29 turns")

        # The box has the keyboard: Enter closes it, and the window keeps the game.
        box = desktop.windows_named("^%s$" % GAME_OVER_CAPTION)[0]
        wait_for("the box to have the keyboard", lambda: desktop.active_window() == box)
        desktop.type("Return")
        wait_for("the box to close", lambda: not desktop.windows_named("^%s$" % GAME_OVER_CAPTION))
        check(program.poll() is None, "closing the box by keyboard ended the program")
        after = board_with_cursor(cursor, "the board after the box, with the cursor still shown",
                                  lambda now: True)

        # After the game the cursor still moves, but Enter walls nothing.
        spare = next(cell for cell, image in after.items() if image == "empty")
        shown = after
        move_to(spare)
        desktop.type("Return")
        # Once the arrow after Enter has moved the cursor, Enter has been handled too.
        key, cursor = arrows_towards(cursor, cursor + 1 if cursor % BOARD_SIDE else cursor - 1)
        desktop.type(key)
        final = board_with_cursor(cursor, "an arrow after Enter after the game", lambda now: True)
        check(final == shown and not desktop.windows_named("^%s$" % GAME_OVER_CAPTION),
              "Enter after the game changed the board")

        desktop.type("Escape")
        expect_ended_by_escape(program)
        print("keyboard: passed")
    finally:
        processes.end_all()


# Boards and their codes, as the program writes them.
CODED_BOARDS = {
    "6TNHCSN8VR": [5, 17, 30, 44, 60, 78, 90, 101, 110],
    "EA42VBQTWF": [113, 114, 115, 116, 117, 118, 119, 120, 121],
}
# The first of them with its last two characters swapped, which its check character catches.
SWAPPED_CODE = "6TNHCSN8RV"
BOARD_CODE_CAPTION = "棋盘编号"
COMMAND_LINE_REFUSALS = (
    # The player's language, the arguments after the program's name, and what it must write.
    ("C.UTF-8", ["--board", SWAPPED_CODE],
     "这个棋盘编号不对：可能有一个字符打错了，或者两个字符颠倒了。"),
    ("C.UTF-8", ["--board"], "棋盘编号应有10个字符。"),
    ("en_US.UTF-8", ["--board=" + SWAPPED_CODE],
     "This board code is wrong: a character may be mistyped, or two swapped."),
)


def play_history(executable, pictures_dir, work_dir, scale=1.0):
    """A board given on the command line, then its history by real keys: a bad code refused
    before any window opens; a good one in play at once; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
    taking a turn back and playing it again to the very pixels; restart from the game menu;
    and the board code box refusing a bad code and playing a good one."""
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(scale)
        for lang, arguments, message in COMMAND_LINE_REFUSALS:
            env = dict(desktop.env, LANG=lang, LANGUAGE="")
            env.pop("LC_ALL", None)
            env.pop("LC_MESSAGES", None)
            refused = processes.start([executable] + arguments, env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            try:
                out, err = refused.communicate(timeout=30)
            except subprocess.TimeoutExpired:
                raise Failure("%r did not end by itself: a window opened" % arguments)
            check(refused.returncode == 2, "%r exited with %d" % (arguments,
                                                                  refused.returncode))
            check(err.decode() == "morlune: %s\n" % message and not out,
                  "%r wrote %r to standard error and %r to standard output" % (arguments, err,
                                                                               out))
            print("history: %s %s refused: %s" % (lang, " ".join(arguments), message))

        code = "6TNHCSN8VR"
        program, window, _, _, _, board = launch(desktop, executable, pictures_dir, work_dir,
                                                 scale, ["--board", code])
        wait_for("the window to have the keyboard", lambda: desktop.active_window() == window)

        def with_cursor_on(cell, what, expect=lambda shown: True):
            """Waits for the board to read whole with the cursor on `cell` (None: hidden), as
            `expect` wants it; returns its pixels and its cells."""
            def ready():
                shot = desktop.screenshot()
                shown, problem = board.read_with_cursor(shot, cell)
                if problem is None and expect(shown):
                    return board.board_pixels(shot), shown
                return None

            return wait_for(what, ready, timeout=30)

        def coded_board(cells):
            return lambda shown: (describe(shown)["cross"] == cells and
                                  describe(shown)["cat"] == [61] and not describe(shown)["fence"])

        start, shown = with_cursor_on(None, "the board of %s, in play at once" % code,
                                      coded_board(CODED_BOARDS[code]))
        print("history: --board %s showed its crosses at once" % code)

        def pixels_come_back(to, what):
            wait_for(what, lambda: board.board_pixels(desktop.screenshot()) == to, timeout=30)

        # The first arrow shows the cursor on the centre; the turn is played by Enter on a
        # cell far from the cat.
        desktop.type("Left")
        cursor = 61
        target = next_wall(shown)
        while cursor != target:
            key, cursor = arrows_towards(cursor, target)
            desktop.type(key)
        before_turn, _ = with_cursor_on(target, "the cursor on cell %d" % target)
        desktop.type("Return")
        after_turn, played = with_cursor_on(
            target, "the turn on cell %d" % target,
            lambda now: now[target] == "fence" and describe(now)["cat"] != [61])

        for keys, to, what in (("ctrl+z", before_turn, "Ctrl+Z to take the turn back"),
                               ("ctrl+y", after_turn, "Ctrl+Y to play it again"),
                               ("ctrl+z", before_turn, "Ctrl+Z to take it back again"),
                               ("ctrl+shift+z", after_turn, "Ctrl+Shift+Z to play it again")):
            desktop.type(keys)
            pixels_come_back(to, what)
            print("history: %s gave back the board's very pixels" % keys)

        # Nothing is left to play again: Ctrl+Y does nothing. Once the arrow after it has moved
        # the cursor, Ctrl+Y has been handled too, and the cells are as they were.
        desktop.type("ctrl+y")
        key, moved = arrows_towards(target, target + 1 if target % BOARD_SIDE else target - 1)
        desktop.type(key)
        _, now = with_cursor_on(moved, "an arrow after Ctrl+Y to move the cursor")
        check(now == played, "Ctrl+Y with nothing to play again changed the board")

        # Restart from the game menu: the board as it first showed, the cursor hidden.
        desktop.type("alt+f")
        wait_for("the game menu to open", lambda: board.pixel(
            desktop.screenshot(), board.device(10), board.device(10)) != GREY)
        desktop.type("t")
        pixels_come_back(start, "restart to show the board as it first was")
        print("history: restart showed the board as it first was")

        # The board code box: a swapped code is refused in a message box over it, which
        # stays open until Esc closes it, and the board is as it was; a good code typed over
        # the field's, selected, plays its board.
        def board_code_boxes():
            return desktop.windows_named("^%s$" % BOARD_CODE_CAPTION)

        def open_board_code_box():
            desktop.type("alt+f")
            wait_for("the game menu to open", lambda: board.pixel(
                desktop.screenshot(), board.device(10), board.device(10)) != GREY)
            desktop.type("b")
            box = wait_for("the board code box", board_code_boxes)[0]
            wait_for("the box to have the keyboard", lambda: desktop.active_window() == box)
            return box

        box = open_board_code_box()
        desktop.type(*[c.lower() for c in SWAPPED_CODE], "Return")
        wait_for("the refusal over the box", lambda: len(board_code_boxes()) == 2)
        refusal = next(w for w in board_code_boxes() if w != box)
        wait_for("the refusal to have the keyboard", lambda: desktop.active_window() == refusal)
        desktop.type("Return")
        wait_for("the refusal to close", lambda: board_code_boxes() == [box])
        wait_for("the box to have the keyboard again", lambda: desktop.active_window() == box)
        desktop.type("Escape")
        wait_for("Esc to close the box", lambda: not board_code_boxes())
        pixels_come_back(start, "the board as it was after the refused code")

        other = "EA42VBQTWF"
        open_board_code_box()
        desktop.type(*[c.lower() for c in other], "Return")
        wait_for("the box to close", lambda: not board_code_boxes())
        with_cursor_on(None, "the board of %s" % other, coded_board(CODED_BOARDS[other]))
        print("history: the box refused %s and played %s" % (SWAPPED_CODE, other))

        desktop.key(window, "Escape")
        expect_ended_by_escape(program)
        print("history: passed")
    finally:
        processes.end_all()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("executable")
    parser.add_argument("pictures_dir")
    parser.add_argument("--scale", type=float, default=1.0, choices=(1.0, 1.5, 2.0),
                        help="the screen's scale, QT_SCALE_FACTOR")
    parser.add_argument("--screenshot", help="where to copy the mid-game screenshot")
    parser.add_argument("--keep", help="a folder to keep the screenshots and the log in")
    parser.add_argument("--games", nargs="+", choices=("mouse", "keyboard", "history"),
                        default=["mouse"],
                        help="the games to play, one after the other on the same display")
    arguments = parser.parse_args()

    def out_of_time(signum, frame):
        raise Failure("the whole run took longer than %d s" % (
            WHOLE_RUN_SECONDS * len(arguments.games)))

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit("terminated"))
    signal.alarm(WHOLE_RUN_SECONDS * len(arguments.games))

    work_dir = arguments.keep or tempfile.mkdtemp(prefix="morlune-e2e-")
    os.makedirs(work_dir, exist_ok=True)
    try:
        for game in arguments.games:
            if game == "mouse":
                play(os.path.abspath(arguments.executable), arguments.pictures_dir, work_dir,
                     arguments.screenshot, arguments.scale)
            elif game == "history":
                history_dir = os.path.join(work_dir, "history")
                os.makedirs(history_dir, exist_ok=True)
                play_history(os.path.abspath(arguments.executable), arguments.pictures_dir,
                             history_dir, arguments.scale)
            else:
                keyboard_dir = os.path.join(work_dir, "keyboard")
                os.makedirs(keyboard_dir, exist_ok=True)
                play_by_keyboard(os.path.abspath(arguments.executable), arguments.pictures_dir,
                                 keyboard_dir, arguments.scale)
    except Failure as failure:
        print("FAILED: %s (screenshots in %s)" % (failure, work_dir), file=sys.stderr)
        return 1
    if not arguments.keep:
        shutil.rmtree(work_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
