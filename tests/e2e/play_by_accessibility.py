#!/usr/bin/python3
"""The real program as a screen reader meets it, on the accessibility bus (AT-SPI).

    play_by_accessibility.py EXECUTABLE PICTURES_DIR [--orca | --questions] [--keep DIR]

Without --orca: the board must read as a table of 121 cells whose names match the board on
screen after a new game and after each turn; the focused object follows the keyboard cursor;
and a whole game is played through the accessibility interfaces alone, the game started by
its menu item's action, every cell chosen by the names read and walled by its default action,
each turn's announcement seen on the bus, and the end box read and closed by its button's
action. Its first turn is taken back by Ctrl+Z and played again by Ctrl+Y, each announced, with
the names following the board.

With --orca: Debian's Orca runs headless beside the program, writing what it speaks to its
debug log; one game is played with real keys held as a person holds them, and then games by
mouse until enough end boxes have opened. Orca must speak each cell the cursor moves onto,
each turn's announcement, and every end box's message.

With --questions: the questions to the solver. Before a game the hint and the fewest walls
items are disabled. On a board where the answers come at once, H shows the hint: the
announcement names the cell, the focus goes to it, and the screen shows the cursor's ring on
it, an open cell; the fewest walls box reads its answer; after the game the hint is disabled
and the fewest walls are not. On a board whose fewest walls take most of a second, the
question asked and a turn played at once, no box ever shows: a hint asked next is answered
with none open.

Run under scripts/lib/with-x-server.sh --window-manager and scripts/lib/with-accessibility-bus.sh,
with the game's Chinese texts (the C locale). Every process it starts ends with it.
"""

import argparse
import os
import re
import shutil
import signal
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_morlune import (BOARD_SIDE, GAME_OVER_CAPTION, Desktop, Failure,  # noqa: E402
                          Processes, arrows_towards, cell_centre, check,
                          expect_ended_by_escape, launch, next_wall)

CELL_COUNT = BOARD_SIDE * BOARD_SIDE
# What a cell's name says stands on it, and the picture the screen shows for it.
CONTENT_PICTURES = {"空位": "empty", "猫": "cat", "叉号": "cross", "栅栏": "fence"}
CELL_NAME = re.compile(r"^第(\d+)行第(\d+)列，(空位|猫|叉号|栅栏)$")
WALL_TOLD = re.compile(r"第(\d+)行第(\d+)列放了栅栏")
TURN_TOLD = re.compile(r"^第\d+行第\d+列放了栅栏，猫走到第\d+行第\d+列。$")
NEW_GAME_TOLD = re.compile(r"^新游戏：猫在第(\d+)行第(\d+)列。$")
UNDO_TOLD = re.compile(r"^撤销：拿走第(\d+)行第(\d+)列的栅栏，猫回到第(\d+)行第(\d+)列。$")
REDO_TOLD = re.compile(r"^重做：第(\d+)行第(\d+)列放了栅栏，猫走到第(\d+)行第(\d+)列。$")
START_GAME_ITEM = "开始游戏(S)"
HINT_ITEM = "提示(H)"
FEWEST_WALLS_ITEM = "最少几道栅栏(W)…"
HINT_TOLD = re.compile(r"^提示：第(\d+)行第(\d+)列$")
HINT_CAPTION = "提示"
FEWEST_WALLS_CAPTION = "最少几道栅栏"
# Crosses all round the centre but for three cells below it: the fewest walls, three, are
# proven in milliseconds.
QUICKLY_SOLVED_CODE = "25EVSB75MW"
QUICKLY_SOLVED_ANSWER = "从现在起：\n最少要3道栅栏就能围住猫。"
# Crosses whose fewest walls, six, take the solver most of a second to prove.
SLOWLY_SOLVED_CODE = "8T65XHKFSF"
ESCAPED = "猫逃跑了！"
WHOLE_RUN_SECONDS = 300


def ends_game(announcement):
    """Whether a turn's announcement tells more than the wall and the cat's step: the end."""
    return TURN_TOLD.match(announcement) is None


def cell_of(row, column):
    """A cell's number from its row and column as spoken, counted from 1."""
    return (row - 1) * BOARD_SIDE + column


def pump():
    """Lets the AT-SPI library deliver the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, timeout=30.0):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def descendants(accessible, role, found=None):
    found = [] if found is None else found
    if accessible.get_role_name() == role:
        found.append(accessible)
    # A table's cells are its own business; nothing else is looked for below one.
    if accessible.get_role_name() != "table":
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                descendants(child, role, found)
    return found


class Listener:
    """Registers for the events a screen reader listens to, and notes them as they come."""

    TYPES = ("focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-name")

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.note)
        for event_type in self.TYPES:
            self.listener.register(event_type)

    def note(self, event):
        try:
            self.events.append((event.type, event.detail1, event.source.get_role_name(),
                                event.source.get_name()))
        except GLib.Error:
            pass  # gone before it was read

    def focused(self):
        """The name of the object that last took the focus."""
        for kind, detail, _, name in reversed(self.events):
            if kind == "object:state-changed:focused" and detail == 1:
                return name
        return None

    def announcements(self):
        return [name for kind, detail, role, name in self.events
                if kind == "object:state-changed:showing" and detail == 1
                and role == "notification"]


class Board:
    """The program's accessible table, read through AT-SPI."""

    def __init__(self, app):
        tables = descendants(app, "table")
        check(len(tables) == 1, "%d tables in the program" % len(tables))
        self.table = tables[0]
        check(self.table.get_name() == "棋盘", "the table is named %r" % self.table.get_name())
        rows, columns = Atspi.Table.get_n_rows(self.table), Atspi.Table.get_n_columns(self.table)
        check((rows, columns) == (BOARD_SIDE, BOARD_SIDE), "a table of %dx%d" % (rows, columns))
        check(self.table.get_child_count() == CELL_COUNT,
              "the table has %d children" % self.table.get_child_count())

    def cell(self, cell):
        row, column = divmod(cell - 1, BOARD_SIDE)
        return Atspi.Table.get_accessible_at(self.table, row, column)

    def contents(self):
        """What each cell's name says stands on it, checking the name says its own place."""
        shown = {}
        for cell in range(1, CELL_COUNT + 1):
            accessible = self.cell(cell)
            name = accessible.get_name()
            match = CELL_NAME.match(name)
            check(match is not None, "cell %d is named %r" % (cell, name))
            check(cell_of(int(match.group(1)), int(match.group(2))) == cell,
                  "cell %d is named %r" % (cell, name))
            check(accessible.get_role_name() == "table cell",
                  "cell %d is a %s" % (cell, accessible.get_role_name()))
            shown[cell] = CONTENT_PICTURES[match.group(3)]
        return shown

    def activate(self, cell):
        accessible = self.cell(cell)
        check(Atspi.Action.get_n_actions(accessible) >= 1, "cell %d has no action" % cell)
        Atspi.Action.do_action(accessible, 0)


def names_match_screen(board, reader, desktop, cursor=None):
    """The board's names once the screen shows what they say (the drawing may lag a turn),
    read with the cursor's ring on `cursor`, or with none."""
    def agree():
        named = board.contents()
        shown, wrong = reader.read_with_cursor(desktop.screenshot(), cursor)
        return named if wrong is None and shown == named else None
    return wait_for("the cells' names to match the board on screen", agree, timeout=20)


def find_program(listener):
    def app():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "Morlune":
                return child
        return None
    return wait_for("the program on the accessibility bus", app)


def start_game_by_menu_action(app):
    items = [item for item in descendants(app, "menu item") if item.get_name() == START_GAME_ITEM]
    check(len(items) == 1, "%d menu items named %s" % (len(items), START_GAME_ITEM))
    Atspi.Action.do_action(items[0], 0)


def end_box(app):
    """The end box's window, its message and its button, while it is open."""
    try:
        return find_end_box(app)
    except GLib.Error:
        return None  # closing as it was read


def find_end_box(app):
    for role in ("alert", "dialog"):
        for window in descendants(app, role):
            if window.get_name() == GAME_OVER_CAPTION:
                labels = [label.get_name() for label in descendants(window, "label")]
                buttons = descendants(window, "push button")
                return window, labels, buttons
    return None


def menu_item(app, name):
    items = [item for item in descendants(app, "menu item") if item.get_name() == name]
    check(len(items) == 1, "%d menu items named %s" % (len(items), name))
    return items[0]


def question_items_enabled(app):
    return [menu_item(app, name).get_state_set().contains(Atspi.StateType.ENABLED)
            for name in (HINT_ITEM, FEWEST_WALLS_ITEM)]


def box_named(app, caption):
    """A message box's window, its labels and its buttons, while one with that caption is
    open."""
    try:
        for role in ("alert", "dialog"):
            for window in descendants(app, role):
                if window.get_name() == caption:
                    return (window, [label.get_name() for label in descendants(window, "label")],
                            descendants(window, "push button"))
    except GLib.Error:
        pass  # closing as it was read
    return None


def undo_and_redo_by_keys(board, reader, desktop, listener, turn_before, turn_after, wall):
    """Ctrl+Z takes the turn that walled `wall` back and Ctrl+Y plays it again: each is
    announced with the wall's cell and the cat's, the cursor stays on the wall's cell, and the
    cells' names follow the board, each changed name sent."""
    cat_before = next(cell for cell, image in turn_before.items() if image == "cat")
    cat_after = next(cell for cell, image in turn_after.items() if image == "cat")
    for keys, pattern, cat, expected in (("ctrl+z", UNDO_TOLD, cat_before, turn_before),
                                         ("ctrl+y", REDO_TOLD, cat_after, turn_after)):
        before = len(listener.announcements())
        events_before = len(listener.events)
        desktop.type(keys)
        told = wait_for("the announcement of %s" % keys,
                        lambda: listener.announcements()[before:])
        match = pattern.match(told[0])
        check(match is not None, "%s was announced as %r" % (keys, told[0]))
        numbers = [int(group) for group in match.groups()]
        check(cell_of(*numbers[:2]) == wall and cell_of(*numbers[2:]) == cat,
              "%s was announced as %r: not the wall on %d and the cat on %d" % (
                  keys, told[0], wall, cat))
        shown = names_match_screen(board, reader, desktop, wall)
        check(shown == expected, "after %s the names do not tell the board as it was" % keys)
        renamed = {name for kind, _, _, name in listener.events[events_before:]
                   if kind == "object:property-change:accessible-name"}
        for cell in (wall, cat_before, cat_after):
            check(board.cell(cell).get_name() in renamed,
                  "no name change was sent for cell %d after %s" % (cell, keys))
        print("%s: announced %r" % (keys, told[0]))


def play_through_the_tree(executable, pictures_dir, work_dir):
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(1.0)
        # No screen reader runs to tell the accessibility bus that one does: Qt's bridge is
        # kept on instead.
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        listener = Listener()
        _, window, _, _, _, reader = launch(desktop, executable, pictures_dir, work_dir, 1.0)
        app = find_program(listener)
        board = Board(app)

        start_game_by_menu_action(app)
        told = wait_for("the new game's announcement", listener.announcements)
        match = NEW_GAME_TOLD.match(told[-1])
        check(match is not None, "a new game was announced as %r" % told[-1])
        shown = names_match_screen(board, reader, desktop)
        cat = cell_of(int(match.group(1)), int(match.group(2)))
        check(shown[cat] == "cat", "the cat was announced on %d, named elsewhere" % cat)
        print("new game: %d crosses, the cat on %d" % (
            sum(1 for image in shown.values() if image == "cross"), cat))

        # The focus follows the keyboard cursor: the first arrow shows it on its cell, the
        # next ones move it.
        desktop.key(window, "Left")
        cursor = cat
        for key in ("Left", "Up", "Right", "Down"):
            step = {"Left": -1, "Right": 1, "Up": -BOARD_SIDE, "Down": BOARD_SIDE}[key]
            cursor += step
            desktop.type(key)
            expected = board.cell(cursor).get_name()
            wait_for("the focus on %s after %s" % (expected, key),
                     lambda: listener.focused() == expected)
        print("the focus followed the cursor through four arrows")

        # A whole game through the tree alone.
        for turn in range(1, CELL_COUNT + 1):
            target = next_wall(shown)
            before = len(listener.announcements())
            events_before = len(listener.events)
            board.activate(target)
            told = wait_for("turn %d's announcement" % turn,
                            lambda: listener.announcements()[before:])
            wall = WALL_TOLD.search(told[0])
            check(wall is not None and cell_of(int(wall.group(1)), int(wall.group(2))) == target,
                  "turn %d walled %d and was announced as %r" % (turn, target, told[0]))
            if ends_game(told[0]):
                _, labels, buttons = wait_for("the end box", lambda: end_box(app))
                print("turn %d ended the game: %r; the box reads %r" % (turn, told[0], labels))
                check(any(label and label in told[0] for label in labels),
                      "the box's message %r was not announced in %r" % (labels, told[0]))
                check(len(buttons) == 1, "the end box has %d buttons" % len(buttons))
                Atspi.Action.do_action(buttons[0], 0)
                wait_for("the end box to close", lambda: end_box(app) is None, timeout=10)
                shown = names_match_screen(board, reader, desktop, target)
                check(shown[target] == "fence", "the last wall is not named on %d" % target)
                return
            previous = shown
            shown = names_match_screen(board, reader, desktop, target)
            check(shown[target] == "fence", "cell %d is named %s after its wall" % (
                target, shown[target]))
            if turn == 1:
                undo_and_redo_by_keys(board, reader, desktop, listener, previous, shown, target)
            # A screen reader is told of every name the turn changed.
            renamed = {name for kind, _, _, name in listener.events[events_before:]
                       if kind == "object:property-change:accessible-name"}
            for cell in (cell for cell in shown if shown[cell] != previous[cell]):
                check(board.cell(cell).get_name() in renamed,
                      "no name change was sent for cell %d on turn %d" % (cell, turn))
        raise Failure("no end box after a wall on every cell")
    finally:
        processes.end_all()


def ask_the_solver(executable, pictures_dir, work_dir):
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(1.0)
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        listener = Listener()

        program, window, _, _, _, _ = launch(desktop, executable, pictures_dir, work_dir, 1.0)
        app = find_program(listener)
        check(question_items_enabled(app) == [False, False],
              "before a game the hint and the fewest walls items are enabled: %r" %
              question_items_enabled(app))
        desktop.key(window, "Escape")
        expect_ended_by_escape(program)
        print("before a game: neither question can be asked")

        program, window, _, _, _, reader = launch(desktop, executable, pictures_dir, work_dir,
                                                  1.0, ["--board", QUICKLY_SOLVED_CODE])
        app = find_program(listener)
        board = Board(app)
        check(question_items_enabled(app) == [True, True],
              "in a game the question items are %r" % question_items_enabled(app))

        before = len(listener.announcements())
        desktop.key(window, "h")
        told = wait_for("the hint's announcement", lambda: listener.announcements()[before:])
        match = HINT_TOLD.match(told[0])
        check(match is not None, "the hint was announced as %r" % told[0])
        hinted = cell_of(int(match.group(1)), int(match.group(2)))
        name = board.cell(hinted).get_name()
        wait_for("the focus on the hinted %s" % name, lambda: listener.focused() == name)
        shown = names_match_screen(board, reader, desktop, hinted)
        check(shown[hinted] == "empty", "the hint is on a cell showing %s" % shown[hinted])
        print("H: %r, the cursor's ring on screen there" % told[0])

        Atspi.Action.do_action(menu_item(app, FEWEST_WALLS_ITEM), 0)
        _, labels, buttons = wait_for("the fewest walls box",
                                      lambda: box_named(app, FEWEST_WALLS_CAPTION))
        check(QUICKLY_SOLVED_ANSWER in labels, "the fewest walls box reads %r" % labels)
        check(len(buttons) == 1, "the fewest walls box has %d buttons" % len(buttons))
        Atspi.Action.do_action(buttons[0], 0)
        wait_for("the fewest walls box to close",
                 lambda: box_named(app, FEWEST_WALLS_CAPTION) is None, timeout=10)
        print("the fewest walls box read %r" % labels)

        # The cat runs out; after the end box only the fewest walls may be asked.
        for turn in range(1, CELL_COUNT + 1):
            before = len(listener.announcements())
            board.activate(next_wall(board.contents()))
            told = wait_for("turn %d's announcement" % turn,
                            lambda: listener.announcements()[before:])
            if ends_game(told[0]):
                break
        _, _, buttons = wait_for("the end box", lambda: end_box(app))
        Atspi.Action.do_action(buttons[0], 0)
        wait_for("the end box to close", lambda: end_box(app) is None, timeout=10)
        check(question_items_enabled(app) == [False, True],
              "after the game the question items are %r" % question_items_enabled(app))
        desktop.key(window, "Escape")
        expect_ended_by_escape(program)
        print("after the game: only the fewest walls can be asked")

        program, window, _, _, _, _ = launch(desktop, executable, pictures_dir, work_dir, 1.0,
                                             ["--board", SLOWLY_SOLVED_CODE])
        app = find_program(listener)
        board = Board(app)
        before = len(listener.announcements())
        Atspi.Action.do_action(menu_item(app, FEWEST_WALLS_ITEM), 0)
        board.activate(next_wall(board.contents()))
        told = wait_for("the turn's announcement", lambda: listener.announcements()[before:])
        check(TURN_TOLD.match(told[0]), "the turn was announced as %r" % told[0])
        # Had the dropped question's answer been given, its box would be open before the
        # hint's answer came, which the window takes in the order they were sent.
        before = len(listener.announcements())
        desktop.key(window, "h")
        wait_for("the hint", lambda: any(HINT_TOLD.match(text) for text in
                                         listener.announcements()[before:]) or
                 box_named(app, HINT_CAPTION))
        check(box_named(app, FEWEST_WALLS_CAPTION) is None,
              "the fewest walls box showed after the turn that dropped its question")
        desktop.key(window, "Escape")
        expect_ended_by_escape(program)
        print("a turn dropped the fewest walls still running: no box, the hint came next")
    finally:
        processes.end_all()


class Orca:
    """Orca, headless: what it speaks goes to its debug log."""

    def __init__(self, processes, work_dir, env):
        self.log_path = os.path.join(work_dir, "orca-speech.log")
        prefs = os.path.join(work_dir, "orca-settings")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as file:
            file.write("import orca.debug\n"
                       "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                       "orca.debug.debugFile = open(%r, 'w', buffering=1)\n" % self.log_path)
        # Orca logs each utterance as it hands it to the speech server; with no sound device
        # the server it starts finds no voice and ends, which changes nothing that is logged.
        log = open(os.path.join(work_dir, "orca.out"), "w")
        processes.start(["orca", "--user-prefs", prefs], env=env, stdout=log, stderr=log)
        wait_for("Orca to start", lambda: self.said_since(0, "Screen reader on"), timeout=60)

    def lines(self):
        try:
            with open(self.log_path, errors="replace") as file:
                return [match.group(1) for match in
                        (re.search(r"SPEECH OUTPUT: '(.*?)'\s*\{", line) for line in file) if match]
        except FileNotFoundError:
            return []

    def wait_until_quiet(self, seconds=0.3):
        """Until Orca has written nothing for a while: keys pressed while it is still busy with
        a window's activation can reach neither it nor the program."""
        def quiet():
            size = os.path.getsize(self.log_path)
            time.sleep(seconds)
            return os.path.getsize(self.log_path) == size
        wait_for("Orca to finish what it was doing", quiet, timeout=20)

    def said_after(self, start, first, then):
        """Whether, since line `start`, Orca said `then` on its own after a line with `first`."""
        lines = self.lines()[start:]
        opened = next((at for at, line in enumerate(lines) if first in line), None)
        return opened is not None and any(line.rstrip(".") == then for line in lines[opened:])

    def said_since(self, start, text):
        return any(text in line for line in self.lines()[start:])


def hold(desktop, *keys):
    """Keys pressed together and held as a person holds them: Orca sees each press first."""
    for key in keys:
        desktop.run(["xdotool", "keydown", key])
        time.sleep(0.08)
    for key in reversed(keys):
        desktop.run(["xdotool", "keyup", key])
    time.sleep(0.08)


def play_with_orca(executable, pictures_dir, work_dir, boxes_wanted):
    processes = Processes()
    desktop = Desktop(processes, work_dir)
    try:
        desktop.use_display(1.0)
        # Nothing kept on here: Orca tells the accessibility bus a screen reader runs, and the
        # program takes that from the bus, as on a desktop.
        orca = Orca(processes, work_dir, desktop.env)
        listener = Listener()
        _, window, left, top, menu_bar, reader = launch(desktop, executable, pictures_dir,
                                                        work_dir, 1.0)
        app = find_program(listener)
        board = Board(app)
        desktop.run(["xdotool", "windowactivate", "--sync", window])

        def spoken(what, text, start):
            wait_for("Orca to speak %s (%r)" % (what, text),
                     lambda: orca.said_since(start, text), timeout=20)

        boxes = 0
        by_keys = True
        while boxes < boxes_wanted:
            orca.wait_until_quiet()
            start = len(orca.lines())
            hold(desktop, "alt", "f")
            hold(desktop, "s")
            spoken("the new game", "新游戏：猫在", start)
            shown = board.contents()
            cursor = next(cell for cell, image in shown.items() if image == "cat")
            if by_keys:
                hold(desktop, "Left")  # shows the cursor
            for turn in range(1, CELL_COUNT + 1):
                target = next_wall(shown, near=cursor)
                start = len(orca.lines())
                before = len(listener.announcements())
                if by_keys:
                    while cursor != target:
                        key, cursor = arrows_towards(cursor, target)
                        mark = len(orca.lines())
                        hold(desktop, key)
                        spoken("the cell the cursor moved onto", board.cell(cursor).get_name(),
                               mark)
                    mark = len(orca.lines())
                    hold(desktop, "Return")
                else:
                    x, y = cell_centre(target)
                    desktop.click(left + x, top + menu_bar + y)
                    cursor = target
                told = wait_for("turn %d's announcement on the bus" % turn,
                                lambda: listener.announcements()[before:])
                spoken("turn %d's announcement" % turn, "notification " + told[0], start)
                if not ends_game(told[0]):
                    shown = board.contents()
                    continue
                _, labels, buttons = wait_for("the end box", lambda: end_box(app))
                message = next(label for label in labels if label)
                # The box's own words, after Orca has said the box opened.
                wait_for("Orca to speak the end box's message %r" % message,
                         lambda: orca.said_after(start, GAME_OVER_CAPTION, message), timeout=20)
                boxes += 1
                print("box %d (%s): Orca spoke %r" % (boxes, "keys" if by_keys else "mouse",
                                                       message))
                focus_events = len(listener.events)
                Atspi.Action.do_action(buttons[0], 0)
                wait_for("the end box to close", lambda: end_box(app) is None, timeout=10)
                # The next game's keys are for the board, once it has the keyboard back.
                wait_for("the focus back on the board", lambda: any(
                    kind == "object:state-changed:focused" and detail == 1 and role == "table cell"
                    for kind, detail, role, _ in listener.events[focus_events:]), timeout=10)
                break
            by_keys = False
    finally:
        processes.end_all()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("executable")
    parser.add_argument("pictures_dir")
    parser.add_argument("--orca", action="store_true", help="listen to Orca itself")
    parser.add_argument("--questions", action="store_true",
                        help="the hint and the fewest walls, asked of the solver")
    parser.add_argument("--boxes", type=int, default=10,
                        help="with --orca: end boxes to open, the first by keys, then by mouse")
    parser.add_argument("--keep", help="a folder to keep the logs and screenshots in")
    args = parser.parse_args()

    def out_of_time(signum, frame):
        raise Failure("the run took longer than %d s" % WHOLE_RUN_SECONDS)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN_SECONDS)
    work_dir = args.keep or tempfile.mkdtemp(prefix="morlune-a11y-")
    os.makedirs(work_dir, exist_ok=True)
    started = time.monotonic()
    try:
        return run(args, work_dir, started)
    finally:
        if not args.keep:
            shutil.rmtree(work_dir, ignore_errors=True)


def run(args, work_dir, started):
    try:
        if args.orca:
            play_with_orca(args.executable, args.pictures_dir, work_dir, args.boxes)
        elif args.questions:
            ask_the_solver(args.executable, args.pictures_dir, work_dir)
        else:
            play_through_the_tree(args.executable, args.pictures_dir, work_dir)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        log = os.path.join(work_dir, "orca-speech.log")
        if os.path.exists(log):
            with open(log, errors="replace") as file:
                spoken = [line.rstrip() for line in file if "SPEECH OUTPUT" in line]
            print("Orca's last words:\n" + "\n".join(spoken[-30:]), file=sys.stderr)
        return 1
    print("passed in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
