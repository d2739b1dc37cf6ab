// The page end to end in Debian's Chromium: the site as built, served on 127.0.0.1 by this
// test, played with real mouse clicks and keys. After every step the canvas, a screenshot of
// the page and the surface the game reads must agree pixel for pixel, and the surface must
// show exactly the board the game holds, drawn from the picture files as stored.
//
// Environment: MORLUNE_SITE_DIR, the built site folder.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import path from 'node:path';

import {
  BackgroundGray, BoardHeight, BoardWidth, Centre, ColumnOf, DecodePng, LaunchBrowser,
  LaunchLanguageBrowser, Origin, RowOf, ServeSite, Side, WaitFor,
} from './support.mjs';

const SiteDir = process.env.MORLUNE_SITE_DIR;
// The artwork the program's pictures are built from.
const ArtworkDir = path.join(process.env.MORLUNE_SOURCE_DIR, 'assets');
assert.ok(SiteDir, 'MORLUNE_SITE_DIR names the built site');

// ---- The board as the test understands it, independently of the page

const CatStart = 61;
const Idle = 0;
const Playing = 1;
const Over = 2;
const PlayerWall = 1;
const PresetWall = 2;

const IsRim = (cell) => [0, Side - 1].includes(RowOf(cell)) || [0, Side - 1].includes(ColumnOf(cell));

function Neighbours(cell) {
  const row = RowOf(cell);
  const column = ColumnOf(cell);
  const shift = row % 2;  // odd rows sit half a cell to the right
  const around = [[-1, shift - 1], [-1, shift], [0, -1], [0, 1], [1, shift - 1], [1, shift]];
  return around
    .map(([dr, dc]) => [row + dr, column + dc])
    .filter(([r, c]) => r >= 0 && r < Side && c >= 0 && c < Side)
    .map(([r, c]) => r * Side + c + 1);
}

// Steps from the cat to every open cell it can reach.
function Distances(codes, cat, extraWall = 0) {
  const distance = new Map([[cat, 0]]);
  const queue = [cat];
  while (queue.length > 0) {
    const cell = queue.shift();
    for (const next of Neighbours(cell)) {
      if (codes[next] > 0 || next === extraWall || distance.has(next)) continue;
      distance.set(next, distance.get(cell) + 1);
      queue.push(next);
    }
  }
  return distance;
}

const PictureNames = ['empty', 'cat', 'cross', 'fence'];
const Pictures = {};
for (const name of PictureNames) {
  const png = DecodePng(await readFile(path.join(ArtworkDir, 'pictures', `${name}.png`)));
  assert.equal(png.width, 40);
  assert.equal(png.height, 40);
  Pictures[name] = png.pixels;
}

// The larger pictures, by size, for displays at 150% and 200%.
const ScaledPictures = {};
for (const size of [60, 80]) {
  ScaledPictures[size] = {};
  for (const name of PictureNames) {
    const png = DecodePng(await readFile(path.join(ArtworkDir, 'pictures', `${name}-${size}.png`)));
    assert.equal(png.width, size);
    ScaledPictures[size][name] = png.pixels;
  }
}

// Pictures `size` pixels square draw the board at size / 40 device pixels per board pixel.
function DrawPicture(pixels, picture, cell, keyed, size = 40) {
  const width = BoardWidth * size / 40;
  const left = Origin(cell).x * size / 40;
  const top = Origin(cell).y * size / 40;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const colour = picture[y * size + x];
      if (keyed && colour === BackgroundGray) continue;
      pixels[(top + y) * width + left + x] = colour;
    }
  }
}

// The board a game in this state shows: every disc empty, then the cat, the crosses and the
// fences on it. `pictures` may stand in other pictures for the stored ones, also larger ones
// of `size` pixels.
function ExpectedBoard(game, pictures = Pictures, size = 40) {
  const pixels = new Array(BoardWidth * BoardHeight * (size / 40) ** 2).fill(BackgroundGray);
  if (game.state === Idle) return pixels;
  for (let cell = 1; cell <= Side * Side; ++cell) {
    DrawPicture(pixels, pictures.empty, cell, true, size);
    if (cell === game.cat) DrawPicture(pixels, pictures.cat, cell, true, size);
    else if (game.codes[cell] === PresetWall) DrawPicture(pixels, pictures.cross, cell, true, size);
    else if (game.codes[cell] === PlayerWall) DrawPicture(pixels, pictures.fence, cell, false, size);
  }
  return pixels;
}

// ---- Reading the page

// The pixels that `pixelsInPage` returns in the page (numbers of 32 bits), handed over as
// base64 text: an array of a million numbers takes seconds to come out of the page as it is.
async function PagePixels(page, pixelsInPage) {
  const text = await page.evaluate(`(() => {
    const pixels = Int32Array.from((${pixelsInPage})());
    const bytes = new Uint8Array(pixels.buffer);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  })()`);
  const bytes = Uint8Array.from(Buffer.from(text, 'base64'));
  return Array.from(new Int32Array(bytes.buffer));
}

async function GameOf(page) {
  const game = await page.evaluate(() => {
    const m = window.morlune;
    const codes = [0];
    for (let cell = 1; cell <= 121; ++cell) codes.push(m.cellCode(cell));
    return { state: m.state(), cat: m.catCell(), codes };
  });
  game.surface = await PagePixels(page, () => window.morlune.surface().map((p) => p & 0xFFFFFF));
  return game;
}

// The board as the program shows it, at the display's resolution.
async function ShownPixels(page) {
  return PagePixels(page, () => window.morlune.shown().pixels.map((p) => p & 0xFFFFFF));
}

async function CanvasPixels(page) {
  return PagePixels(page, () => {
    const board = document.getElementById('board');
    const data = board.getContext('2d').getImageData(0, 0, board.width, board.height).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) {
      // An alpha other than 255 would show the page through the board.
      pixels.push(data[i + 3] === 255 ? data[i] << 16 | data[i + 1] << 8 | data[i + 2] : -1);
    }
    return pixels;
  });
}

// The board as the screen shows it, each board pixel a scale by scale block of device pixels.
async function ScreenPixels(page, scale = 1) {
  const box = await page.locator('#board').boundingBox();
  assert.deepEqual([box.width, box.height], [BoardWidth, BoardHeight]);
  assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y),
            `the board sits on whole CSS pixels, not at ${box.x}, ${box.y}`);
  const shot = DecodePng(await page.screenshot({ clip: box }));
  assert.equal(shot.width, BoardWidth * scale);
  assert.equal(shot.height, BoardHeight * scale);
  return shot.pixels;
}

function Hex(colour) {
  return colour < 0 ? 'transparent' : `#${colour.toString(16).padStart(6, '0')}`;
}

function AssertSamePixels(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: pixel count`);
  let differing = 0;
  let first = -1;
  for (let i = 0; i < expected.length; ++i) {
    if (actual[i] !== expected[i]) {
      if (first < 0) first = i;
      ++differing;
    }
  }
  if (differing > 0) {
    const x = first % BoardWidth;
    const y = Math.floor(first / BoardWidth);
    assert.fail(`${what}: ${differing} pixels differ, the first at (${x}, ${y}): ` +
                `${Hex(actual[first])} instead of ${Hex(expected[first])}`);
  }
}

// The surface shows the game's board; the canvas and the screen show the surface.
async function AssertBoardShown(page, pictures = Pictures) {
  const game = await GameOf(page);
  AssertSamePixels(game.surface, ExpectedBoard(game, pictures), 'surface against the game');
  AssertSamePixels(await CanvasPixels(page), game.surface, 'canvas against the surface');
  AssertSamePixels(await ScreenPixels(page), game.surface, 'screen against the surface');
  return game;
}

function AssertSameGame(after, before, what) {
  assert.equal(after.state, before.state, `${what}: state`);
  assert.equal(after.cat, before.cat, `${what}: cat`);
  assert.deepEqual(after.codes, before.codes, `${what}: walls`);
  AssertSamePixels(after.surface, before.surface, `${what}: surface`);
}

// ---- Acting on the page

// Every page a test opens is closed with ClosePage, which fails on any script error the page
// ran into.
const PageErrors = new WeakMap();

async function OpenPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  PageErrors.set(page, errors);
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await Loaded(page);
  return page;
}

// The page is loaded when its board is up and the pictures are in.
async function Loaded(page) {
  let timer = null;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('the page did not finish loading')), 60_000);
  });
  try {
    await Promise.race([page.evaluate(() => window.morlune.loaded), late]);
  } finally {
    clearTimeout(timer);
  }
}

async function ClosePage(page) {
  const errors = PageErrors.get(page) ?? [];
  await page.close();
  assert.deepEqual(errors, [], 'script errors on the page');
}

// A press at board pixel (x, y), in the middle of that CSS pixel unless told otherwise.
async function ClickBoard(page, x, y, options = {}) {
  const box = await page.locator('#board').boundingBox();
  const { dx = 0.5, dy = 0.5, ...click } = options;
  await page.mouse.click(box.x + x + dx, box.y + y + dy, click);
}

// Waits until the press is handled to its end, or stopped in a message box.
async function Settle(page) {
  await WaitFor('the press to be handled', () => page.evaluate(
    () => !window.morlune.busy() || document.getElementById('info').open));
}

async function StartGameByMouse(page) {
  await page.click('#game-menu-title');
  await page.click('[data-command="start"]');
  await Settle(page);
}

async function InfoBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('info');
    return {
      open: box.open,
      modal: box.matches(':modal'),
      caption: document.getElementById('info-caption').textContent,
      text: document.getElementById('info-text').textContent,
      buttons: Array.from(box.querySelectorAll('button'), (b) => b.textContent),
      icon: box.querySelector('.box-icon') !== null,
    };
  });
}

const OpenCells = (game) => Array.from({ length: 121 }, (_, i) => i + 1)
  .filter((cell) => game.codes[cell] === 0 && cell !== game.cat);

// Open cells far from the cat first, so that presses there neither end the game nor matter.
// Off the rim, so that the pixels just outside their discs are on the board too.
function FarOpenCells(game) {
  const from = Centre(game.cat);
  const far = (cell) => Math.hypot(Centre(cell).x - from.x, Centre(cell).y - from.y);
  return OpenCells(game).filter((cell) => !IsRim(cell)).sort((a, b) => far(b) - far(a));
}

// Presses far from the cat until a game ends: they let it walk to the rim, in 5 to 7 turns. In
// about one game in a hundred it steps to and fro between two cells beside the rim instead, for
// as long as the presses stay far away; then a new game is started. `start` starts a game and
// `press` presses a cell, by mouse or by touch. Returns whether a game ended.
async function PressFarUntilAGameEnds(page, { start, press }) {
  for (let games = 0; games < 10; ++games) {
    await start();
    for (let presses = 0; presses < 20; ++presses) {
      const game = await GameOf(page);
      assert.equal(game.state, Playing);
      const [far] = FarOpenCells(game);
      await press(far);
      assert.equal((await GameOf(page)).codes[far], PlayerWall, 'an open disc takes the press');
      if ((await InfoBox(page)).open) return true;
    }
  }
  return false;
}

// A greedy player: walls the cell that leaves the cat farthest from any rim cell it can
// reach, and among those the one that leaves it the fewest such rim cells.
function GreedyMove(game) {
  let best = null;
  for (const cell of OpenCells(game)) {
    const distance = Distances(game.codes, game.cat, cell);
    const rim = [...distance].filter(([c]) => IsRim(c)).map(([, d]) => d);
    const nearest = rim.length === 0 ? Infinity : Math.min(...rim);
    const ways = rim.filter((d) => d === nearest).length;
    if (!best || nearest > best.nearest || (nearest === best.nearest && ways < best.ways)) {
      best = { cell, nearest, ways };
    }
  }
  return best.cell;
}

// ---- The keyboard cursor: a ring around a cell, over the board and never in it

// The ring's edges, as distances from the cell's centre in board pixels: a dark band next to
// the disc, then a light one towards the grey.
const RingInner = 20.5;
const RingBand = 22.5;
const RingOuter = 24;
const RingDark = 0x000000;
const RingLight = 0xFFD200;

// How each arrow moves the cursor: a row up or down in the same column, or a column along its row.
const ArrowSteps = { ArrowUp: -Side, ArrowDown: Side, ArrowLeft: -1, ArrowRight: 1 };

// The arrows that take the cursor from one cell to another: rows first, then columns.
function ArrowsBetween(from, to) {
  const rows = RowOf(to) - RowOf(from);
  const columns = ColumnOf(to) - ColumnOf(from);
  return [...Array(Math.abs(rows)).fill(rows < 0 ? 'ArrowUp' : 'ArrowDown'),
          ...Array(Math.abs(columns)).fill(columns < 0 ? 'ArrowLeft' : 'ArrowRight')];
}

async function CursorOf(page) {
  return page.evaluate(() => window.morlune.cursor());
}

// The board's keyboard is held by its grid of cells for screen readers, in the canvas's stead.
const BoardHasFocus = (page) => page.evaluate(
  () => document.activeElement === document.getElementById('board-grid'));

// A key, handled to its end or stopped in a message box.
async function PressKey(page, key) {
  await page.keyboard.press(key);
  await Settle(page);
}

// ---- The menus' history items and the boxes beyond About

// A menu item's shortcut keys as it shows them beside its text.
const Keys = (shown) => `<kbd aria-hidden="true">${shown}</kbd>`;

// The commands of the menu items that are disabled now.
const DisabledItems = (page) => page.$$eval('.menu-items [aria-disabled="true"]',
                                            (all) => all.map((item) => item.dataset.command));

async function ChooseGameItem(page, command) {
  await page.click('#game-menu-title');
  await page.click(`[data-command="${command}"]`);
  await Settle(page);
}

const AddressedCode = (page) => /^#board=(.*)$/.exec(new URL(page.url()).hash)?.[1] ?? null;

async function CodeBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('code');
    const field = document.getElementById('code-field');
    return {
      open: box.open,
      modal: box.matches(':modal'),
      value: field.value,
      selected: field.value.slice(field.selectionStart, field.selectionEnd),
      focused: document.activeElement === field,
    };
  });
}

// The nearest and farthest distances from (cx, cy) of any point of the device pixel (x, y),
// `scale` device pixels to the board pixel.
function PixelDistances(x, y, cx, cy, scale) {
  const span = (from, centre) => {
    const low = from / scale - centre;
    const high = (from + 1) / scale - centre;
    return [low > 0 ? low : high < 0 ? -high : 0, Math.max(Math.abs(low), Math.abs(high))];
  };
  const [nearX, farX] = span(x, cx);
  const [nearY, farY] = span(y, cy);
  return [Math.hypot(nearX, nearY), Math.hypot(farX, farY)];
}

// `pixels` (the canvas or a screenshot) show `board` (the board as the program shows it,
// `scale` device pixels to the board pixel, `rows` rows of it compared) with the ring around
// `cell` over it: every pixel wholly inside the ring or wholly beyond it is the board's own,
// every pixel wholly within one of its bands, all round, is that band's colour, and so is the
// pixel at the middle of each band on each side of the cell that is on the board.
function AssertRingShown(pixels, board, cell, scale, what, rows = BoardHeight * scale) {
  const width = BoardWidth * scale;
  assert.equal(pixels.length, board.length, `${what}: pixel count`);
  const { x: cx, y: cy } = Centre(cell);
  const bands = [{ name: 'dark', from: RingInner, to: RingBand, colour: RingDark },
                 { name: 'light', from: RingBand, to: RingOuter, colour: RingLight }];
  let differing = 0;
  let first = null;
  let darkPixels = 0;
  for (let y = 0; y < rows; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = y * width + x;
      const [near, far] = PixelDistances(x, y, cx, cy, scale);
      let expected = board[i];
      if (far > RingInner && near < RingOuter) {
        const band = bands.find((b) => near >= b.from && far <= b.to);
        if (!band) continue;  // across an edge of a band: a blend
        if (band.colour === RingDark) ++darkPixels;
        expected = band.colour;
      }
      if (pixels[i] === expected) continue;
      if (!first) first = { x, y, actual: pixels[i], expected };
      ++differing;
    }
  }
  if (first) {
    assert.fail(`${what}: ${differing} pixels around the ring of cell ${cell} are wrong, the ` +
                `first at device pixel (${first.x}, ${first.y}): ${Hex(first.actual)} instead ` +
                `of ${Hex(first.expected)}`);
  }
  // Even cut by the board's edges, the dark band is there for most of its round.
  const darkArea = Math.PI * (RingBand ** 2 - RingInner ** 2) * scale * scale;
  assert.ok(darkPixels > darkArea / 4, `${what}: only ${darkPixels} pixels wholly in the ring's ` +
            `dark band around cell ${cell}`);
  // The light band is narrower than a pixel's diagonal at 100%: its middle on each side.
  let sides = 0;
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
    const inside = bands.map(({ name, from, to, colour }) => {
      const x = Math.floor((cx + dx * (from + to) / 2) * scale);
      const y = Math.floor((cy + dy * (from + to) / 2) * scale);
      if (x < 0 || x >= width || y < 0 || y >= rows) return false;
      assert.equal(Hex(pixels[y * width + x]), Hex(colour),
                   `${what}: the ring's ${name} band around cell ${cell} at device pixel (${x}, ${y})`);
      return true;
    });
    if (inside.every(Boolean)) ++sides;
  }
  assert.ok(sides >= 2, `${what}: the ring around cell ${cell} is on the board on ${sides} sides`);
}

// The game as the surface shows it, the cursor shown on `cell`, and the canvas and the screen
// showing the surface with the ring over it.
async function AssertCursorShown(page, cell) {
  const game = await GameOf(page);
  AssertSamePixels(game.surface, ExpectedBoard(game), 'surface against the game');
  assert.deepEqual(await CursorOf(page), { exists: true, shown: true, cell }, 'the cursor');
  AssertRingShown(await CanvasPixels(page), game.surface, cell, 1, 'canvas');
  AssertRingShown(await ScreenPixels(page), game.surface, cell, 1, 'screen');
  return game;
}

// ---- The page as a screen reader has it: Chrome's own accessibility tree

// What a screen reader says of the board and of each turn, in one language.
const ChineseSpeech = {
  board: '棋盘',
  cell: (cell, kind) => `第${RowOf(cell) + 1}行第${ColumnOf(cell) + 1}列，` +
    { open: '空位', cat: '猫', fence: '栅栏', cross: '叉号' }[kind],
  newGame: (cat) => `新游戏：猫在第${RowOf(cat) + 1}行第${ColumnOf(cat) + 1}列。`,
  turn: (wall, cat) => `第${RowOf(wall) + 1}行第${ColumnOf(wall) + 1}列放了栅栏，` +
    `猫走到第${RowOf(cat) + 1}行第${ColumnOf(cat) + 1}列。`,
  lastWall: (wall) => `第${RowOf(wall) + 1}行第${ColumnOf(wall) + 1}列放了栅栏。`,
  caption: '游戏结束', escaped: '猫逃跑了！', won: (n) => `猫被围住了！一共用了${n}步。`,
  ok: '确定', startMenu: ['游戏(F)', '开始游戏(S)'],
  undo: (wall, cat) => `撤销：拿走第${RowOf(wall) + 1}行第${ColumnOf(wall) + 1}列的栅栏，` +
    `猫回到第${RowOf(cat) + 1}行第${ColumnOf(cat) + 1}列。`,
  redo: (wall, cat) => `重做：第${RowOf(wall) + 1}行第${ColumnOf(wall) + 1}列放了栅栏，` +
    `猫走到第${RowOf(cat) + 1}行第${ColumnOf(cat) + 1}列。`,
  restart: (cat) => `重新开始：猫在第${RowOf(cat) + 1}行第${ColumnOf(cat) + 1}列。`,
  hint: (cell) => `提示：第${RowOf(cell) + 1}行第${ColumnOf(cell) + 1}列`,
};

const EnglishSpeech = {
  board: 'Board',
  cell: (cell, kind) => `Row ${RowOf(cell) + 1}, column ${ColumnOf(cell) + 1}, ` +
    { open: 'open', cat: 'cat', fence: 'wall', cross: 'cross' }[kind],
  newGame: (cat) => `New game. The cat is at row ${RowOf(cat) + 1}, column ${ColumnOf(cat) + 1}.`,
  turn: (wall, cat) => `Wall at row ${RowOf(wall) + 1}, column ${ColumnOf(wall) + 1}. ` +
    `The cat moves to row ${RowOf(cat) + 1}, column ${ColumnOf(cat) + 1}.`,
  lastWall: (wall) => `Wall at row ${RowOf(wall) + 1}, column ${ColumnOf(wall) + 1}.`,
  caption: 'Game Over', escaped: 'The cat got away!',
  won: (n) => `The cat is trapped! You used ${n} ${n === 1 ? 'wall' : 'walls'}.`,
  ok: 'OK', startMenu: ['Game', 'New Game'],
};

// What stands on each cell of a game read from the page, as the names call it.
function KindOf(game, cell) {
  if (cell === game.cat) return 'cat';
  return { [PlayerWall]: 'fence', [PresetWall]: 'cross' }[game.codes[cell]] ?? 'open';
}

// Chrome's accessibility tree of the page (`session`: a CDP session of the page), and what the
// tests read of it: the grid's name, its rows and cells, the focused node, the grid's active
// cell (by number), the live region's text, and an alert dialog if one is in the tree. Nodes
// the tree leaves out (hidden, or inert behind a modal box) count as absent.
async function ReaderView(session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const role = (node) => node.role?.value;
  const name = (node) => node.name?.value ?? '';
  const property = (node, wanted) => node.properties?.find((p) => p.name === wanted)?.value;
  const children = (node, wanted) => (node.childIds ?? []).map((id) => byId.get(id))
    .filter((child) => child && !child.ignored && role(child) === wanted);
  const text = (node) => (role(node) === 'StaticText' ? name(node)
    : (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(text).join(''));
  const present = nodes.filter((node) => !node.ignored);
  const grid = present.find((node) => role(node) === 'grid');
  const rows = grid ? children(grid, 'row') : [];
  const cells = [null, ...rows.flatMap((row) => children(row, 'gridcell'))];
  const active = grid && property(grid, 'activedescendant')?.relatedNodes?.[0]?.backendDOMNodeId;
  // The document as a whole counts as focused too, whenever the page has the focus.
  const focused = present.find((node) => property(node, 'focused')?.value === true &&
                                         role(node) !== 'RootWebArea');
  const status = present.find((node) => role(node) === 'status');
  const dialog = present.find((node) => role(node) === 'alertdialog');
  return {
    present,
    grid: grid && { name: name(grid), rows: rows.length,
                    columns: rows.map((row) => children(row, 'gridcell').length) },
    cells,
    names: cells.map((cell) => cell && name(cell)),
    active: active === undefined ? null
      : cells.findIndex((cell) => cell && cell.backendDOMNodeId === active),
    focused: focused && { role: role(focused), name: name(focused) },
    told: status ? text(status) : null,
    dialog: dialog && { name: name(dialog), description: dialog.description?.value ?? '' },
    canvasShown: present.some((node) => role(node) === 'canvas'),
  };
}

// What Chrome does for a screen reader's default action on an element: a click on it, with
// no position (the reader's own, not a mouse's).
async function ActivateNode(session, node) {
  const { object } = await session.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
  await session.send('Runtime.callFunctionOn', {
    objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
  await session.send('Runtime.releaseObject', { objectId: object.objectId });
}

// The node of the tree with this role and name, activated as a screen reader would.
async function ActivateNamed(session, wantedRole, wantedName) {
  const view = await ReaderView(session);
  const node = view.present.find((n) => n.role?.value === wantedRole && n.name?.value === wantedName);
  assert.ok(node, `a ${wantedRole} "${wantedName}" in the accessibility tree`);
  await ActivateNode(session, node);
}

// The game as the grid's names tell it: every cell named as `speech` names it, and what stands
// on it read back from its name.
function GameFromNames(view, speech) {
  assert.deepEqual(view.grid, { name: speech.board, rows: Side, columns: Array(Side).fill(Side) },
                   'the grid: its name, rows and cells');
  const game = { cat: 0, codes: [0] };
  for (let cell = 1; cell <= Side * Side; ++cell) {
    const kind = ['open', 'cat', 'fence', 'cross'].find((k) => view.names[cell] === speech.cell(cell, k));
    assert.ok(kind, `cell ${cell} is named as a cell of the board, not "${view.names[cell]}"`);
    if (kind === 'cat') game.cat = cell;
    game.codes.push({ fence: PlayerWall, cross: PresetWall }[kind] ?? 0);
  }
  return game;
}

// The grid's names tell exactly the game the page holds (which the surface and the screen show,
// AssertBoardShown).
function AssertNamesMatch(view, game, speech, what) {
  const named = GameFromNames(view, speech);
  const codes = game.codes.map((code, cell) => (cell === game.cat ? 0 : code));
  assert.deepEqual([named.cat, named.codes], [game.cat, codes], `${what}: the names against the game`);
}

// Plays a whole game through the accessibility tree alone: the menu's items and the cells
// activated from the tree, the board read from the cells' names, each turn heard from the live
// region, until the end box, read from the tree and closed by its button. The greedy player
// wins or the cat escapes; either ends it. Returns the game as the names last told it.
async function PlayThroughTree(page, speech) {
  const session = await page.context().newCDPSession(page);
  const [menu, item] = speech.startMenu;
  await ActivateNamed(session, 'menuitem', menu);
  await ActivateNamed(session, 'menuitem', item);
  await Settle(page);
  let view = await ReaderView(session);
  let game = GameFromNames(view, speech);
  assert.equal(view.told, speech.newGame(game.cat), 'a new game is told');
  assert.deepEqual(view.focused, { role: 'grid', name: speech.board }, 'the grid has the focus');
  for (let turns = 1; ; ++turns) {
    assert.ok(turns < 100, 'the game ends');
    const cell = GreedyMove(game);
    await ActivateNode(session, view.cells[cell]);
    await Settle(page);
    view = await ReaderView(session);
    if (view.dialog) {
      // Behind the modal box the grid and the live region are out of reach; the box tells
      // the turn that ended the game, its message last.
      const box = view.dialog;
      assert.equal(box.name, speech.caption);
      assert.equal(view.grid, undefined, 'the grid is inert behind the box');
      await ActivateNamed(session, 'button', speech.ok);
      await Settle(page);
      view = await ReaderView(session);
      const over = GameFromNames(view, speech);
      assert.equal(over.codes[cell], PlayerWall, `the last cell activated, ${cell}, is walled`);
      const escaped = IsRim(over.cat);
      const told = escaped ? `${speech.turn(cell, over.cat)} ${speech.escaped}`
        : `${speech.lastWall(cell)} ${speech.won(turns)}`;
      assert.equal(box.description, told, 'the box tells the turn that ended the game');
      assert.equal(view.told, told, 'the live region told it before the box');
      assert.deepEqual([view.focused, view.active], [{ role: 'grid', name: speech.board }, cell],
                       'after the box, the grid has the focus on the last cell');
      return { game: over, escaped, turns };
    }
    const now = GameFromNames(view, speech);
    assert.equal(now.codes[cell], PlayerWall, `the cell activated, ${cell}, is walled`);
    assert.ok(Neighbours(game.cat).includes(now.cat), 'the cat steps to a neighbour');
    assert.equal(view.told, speech.turn(cell, now.cat), 'the turn is told');
    assert.equal(view.active, cell, 'the cursor moves to the cell activated');
    game = now;
  }
}

// ---- The questions for the solver

// The solver's numbers for its goals (a hint: any win) and for what it found.
const AnyWinGoal = 0;
const FewestWallsGoal = 1;
const Winnable = 0;
const Lost = 1;

// The board's pointer, the busy one while a question is out to the solver.
const BoardPointer = (page) => page.evaluate(
  () => getComputedStyle(document.getElementById('board')).cursor);

// Asks for a hint (`ask`) with the cursor hidden; returns the cell the cursor is then shown on.
async function HintedCell(page, ask) {
  assert.equal((await CursorOf(page)).shown, false, 'the cursor is hidden before the hint');
  await ask();
  const cursor = await WaitFor('the hint', async () => {
    const now = await CursorOf(page);
    return now.shown && now;
  });
  return cursor.cell;
}

// The answer for the game on the page, from a solver's worker of the test's own with the
// page's budget for the fewest walls: [winnability, at least, at most, hint], and the
// milliseconds it took.
async function SolverAnswer(page, game, goal = FewestWallsGoal) {
  return page.evaluate((question) => new Promise((resolve, reject) => {
    const worker = new Worker('solver-worker.js');
    const started = performance.now();
    worker.onmessage = ({ data }) => {
      worker.terminate();
      resolve({ answer: Array.from(data), took: performance.now() - started });
    };
    worker.onerror = (error) => reject(new Error(`the solver's worker: ${error.message}`));
    worker.postMessage(Int32Array.from(question));
  }), [game.cat, goal, 3000, ...game.codes]);
}

// The fewest walls box's words: during a game, for the position now.
const FewestWallsWords = {
  zh: { caption: '最少几道栅栏', ok: '确定', fromHere: '从现在起：', fromStart: '这个棋盘开局时：',
        fewest: (n) => `最少要${n}道栅栏就能围住猫。`,
        lost: '猫围不住了：不管栅栏放在哪里，它都能逃到边上。', used: (n) => `你用了${n}道栅栏。` },
  en: { caption: 'Fewest Walls', ok: 'OK', fromHere: 'From here:',
        fewest: (n) => `The cat can be trapped with ${n} ${n === 1 ? 'wall' : 'walls'} at the fewest.`,
        lost: 'The cat cannot be trapped: wherever the walls go, it can reach the rim.' },
};

// Plays the greedy player's turns until the solver proves the fewest walls from the position,
// or that the cat cannot be trapped, well within its budget: the box's words then do not
// depend on how long the page's search takes. Asks the page for the fewest walls there, and
// checks its box's words and lines against the solver's answer; the box changes nothing.
async function AssertFewestWallsBox(page, words) {
  for (let games = 0; games < 10; ++games) {
    await StartGameByMouse(page);
    for (let turns = 0; turns < 20; ++turns) {
      const game = await GameOf(page);
      const { answer: [winnability, least, most], took } = await SolverAnswer(page, game);
      const proven = winnability === Lost || (winnability === Winnable && least === most);
      if (proven && took < 1000) {
        await ChooseGameItem(page, 'fewest-walls');
        await WaitFor('the fewest walls box', () => page.evaluate(
          () => document.getElementById('info').open));
        const text = `${words.fromHere}\n${winnability === Lost ? words.lost : words.fewest(least)}`;
        const box = await InfoBox(page);
        assert.deepEqual([box.open, box.modal, box.caption, box.text, box.buttons],
                         [true, true, words.caption, text, [words.ok]]);
        assert.equal(await page.innerText('#info-text'), text, 'the box shows its lines');
        await page.click('#info button');
        await Settle(page);
        AssertSameGame(await GameOf(page), game, 'the fewest walls asked');
        return;
      }
      const cell = GreedyMove(game);
      await ClickBoard(page, Centre(cell).x, Centre(cell).y);
      await Settle(page);
      if ((await InfoBox(page)).open) {
        await page.click('#info button');
        await Settle(page);
        break;
      }
    }
  }
  assert.fail('no position whose fewest walls the solver proved quickly in 10 games');
}

// A promise settled within a minute, or a failure saying what did not happen.
function Within(what, promise) {
  let timer = null;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), 60_000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const WorkerClosed = (worker) => Within('the worker to stop',
                                        new Promise((resolve) => worker.once('close', resolve)));

// The solver's worker the page has readied, once it has.
const SolverWorker = (page) => Within('the solver\'s worker',
                                      page.workers()[0] ?? page.waitForEvent('worker'));

// ---- The tests

let site;
before(async () => { site = await ServeSite(SiteDir); });
after(async () => { if (site) await site.close(); });

describe('the page', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(async () => { if (browser) await browser.close(); });

  test('shows the grey board under its title and menus until a game starts', async () => {
    const page = await OpenPage(browser.context, site.url);
    assert.equal(await page.title(), 'Morlune');
    assert.equal(await page.getAttribute('link[rel="icon"][sizes="32x32"]', 'href'),
                 'icon/morlune-32.png');
    const titles = await page.$$eval('.menu-title', (all) => all.map((t) => t.innerHTML));
    assert.deepEqual(titles, ['游戏(<u>F</u>)', '帮助(<u>H</u>)']);
    const items = await page.$$eval('.menu-items button', (all) => all.map((t) => t.innerHTML));
    assert.deepEqual(items, ['开始游戏(<u>S</u>)', `撤销(<u>U</u>)${Keys('Ctrl+Z')}`,
                             `重做(<u>R</u>)${Keys('Ctrl+Y')}`, '重新开始(<u>T</u>)',
                             '棋盘编号(<u>B</u>)…', `提示(<u>H</u>)${Keys('H')}`,
                             '最少几道栅栏(<u>W</u>)…', '关于(<u>A</u>)', '玩法(<u>P</u>)']);
    assert.deepEqual(await page.locator('#board').boundingBox().then((b) => [b.width, b.height]),
                     [BoardWidth, BoardHeight]);

    const grey = await AssertBoardShown(page);
    assert.equal(grey.state, Idle);
    assert.ok(grey.surface.every((p) => p === BackgroundGray));
    assert.equal(await page.evaluate(() => window.morlune.colorAt(284, 220)), BackgroundGray);
    assert.equal(await page.evaluate(() => window.morlune.colorAt(544, 0)), 0xFFFFFFFF);

    // Before the first game a press changes nothing.
    await ClickBoard(page, 284, 220);
    await Settle(page);
    AssertSameGame(await GameOf(page), grey, 'press before a game');
    await ClosePage(page);
  });

  test('starts a game from the menu by mouse, and a fresh one by keyboard', async () => {
    const page = await OpenPage(browser.context, site.url);
    await StartGameByMouse(page);
    assert.equal(await page.isHidden('#game-menu'), true, 'the menu closes');
    const first = await AssertBoardShown(page);
    assert.equal(first.state, Playing);
    assert.equal(first.cat, CatStart);
    assert.equal(first.codes.filter((c) => c === PresetWall).length, 9);
    assert.equal(first.codes[CatStart], 0);
    assert.notEqual(await page.evaluate(() => window.morlune.colorAt(284, 220)), BackgroundGray);
    assert.equal(await page.evaluate(() => window.morlune.colorAt(44, 20)), BackgroundGray);

    const [far] = FarOpenCells(first);
    await ClickBoard(page, Centre(far).x, Centre(far).y);
    await Settle(page);
    assert.equal((await GameOf(page)).codes[far], PlayerWall);

    await page.keyboard.press('Alt+f');
    assert.equal(await page.isVisible('#game-menu'), true, 'Alt+F opens the game menu');
    assert.equal(await page.getAttribute('#game-menu-title', 'aria-expanded'), 'true');
    await page.keyboard.press('s');
    await Settle(page);
    const second = await AssertBoardShown(page);
    assert.equal(second.state, Playing);
    assert.equal(second.cat, CatStart);
    assert.equal(second.codes.filter((c) => c === PlayerWall).length, 0, 'the old game is gone');
    assert.equal(second.codes.filter((c) => c === PresetWall).length, 9);
    assert.equal(await page.isHidden('#game-menu'), true);
    await ClosePage(page);
  });

  test('walks the menus with Tab, Enter, the arrow keys and Esc', async () => {
    const page = await OpenPage(browser.context, site.url);
    const focused = () => page.evaluate(() => document.activeElement?.textContent ?? null);
    const shownMenus = () => page.$$eval('.menu-items', (all) => all.filter((m) => !m.hidden)
      .map((m) => m.id));

    await page.keyboard.press('Tab');
    assert.equal(await focused(), '游戏(F)');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shownMenus(), ['game-menu']);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await shownMenus(), ['help-menu']);
    assert.equal(await focused(), '关于(A)');
    await page.keyboard.press('Escape');
    assert.deepEqual(await shownMenus(), []);
    assert.equal(await focused(), '帮助(H)', 'Esc leaves the focus on the menu title');
    assert.equal(await page.evaluate(() => document.getElementById('about').open), false);

    await page.keyboard.press('ArrowLeft');  // nothing: no menu is open
    assert.deepEqual(await shownMenus(), []);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), '开始游戏(S)');
    await page.keyboard.press('Enter');
    await Settle(page);
    assert.deepEqual(await shownMenus(), []);
    const game = await AssertBoardShown(page);
    assert.equal(game.state, Playing);
    await ClosePage(page);
  });

  test('takes a plain left press on an open disc, and nothing else', async () => {
    const page = await OpenPage(browser.context, site.url);
    await StartGameByMouse(page);
    let game = await AssertBoardShown(page);
    const cross = game.codes.findIndex((code) => code === PresetWall);
    const [open, second, third, fourth] = FarOpenCells(game);
    const corner = Origin(open);  // the disc's picture is key grey in its corners

    const refused = [
      ['the cat', Centre(game.cat), {}],
      ['a cross', Centre(cross), {}],
      ['the gap between cells 1 and 2', { x: 44, y: 20 }, {}],
      ['the margin of an odd row', { x: 10, y: 60 }, {}],
      ['the corner of a disc', corner, {}],
      ['an open disc, with the right button', Centre(open), { button: 'right' }],
      ['an open disc, with the middle button', Centre(open), { button: 'middle' }],
    ];
    for (const [what, point, options] of refused) {
      await ClickBoard(page, point.x, point.y, options);
      await Settle(page);
      AssertSameGame(await AssertBoardShown(page), game, what);
    }
    const box = await page.locator('#board').boundingBox();
    await page.mouse.move(box.x + Centre(open).x, box.y + Centre(open).y);
    await page.mouse.wheel(0, 120);
    await page.mouse.move(box.x + Centre(second).x, box.y + Centre(second).y, { steps: 5 });
    await Settle(page);
    AssertSameGame(await GameOf(page), game, 'moves and the wheel');
    await AssertBoardShown(page);

    // Accepted: a fence where the press was, and the cat one step further.
    await ClickBoard(page, Centre(open).x, Centre(open).y);
    await Settle(page);
    const fenced = await AssertBoardShown(page);
    assert.equal(fenced.codes[open], PlayerWall);
    assert.ok(Neighbours(game.cat).includes(fenced.cat), 'the cat steps to a neighbour');
    game = fenced;

    await ClickBoard(page, Centre(open).x, Centre(open).y);
    await Settle(page);
    AssertSameGame(await AssertBoardShown(page), game, 'a press on a fence');

    // The second press of a double-click is not reported, even on another open disc; the
    // third press begins anew.
    for (const [cell, clickCount] of [[second, 1], [third, 2], [fourth, 3]]) {
      const { x, y } = Centre(cell);
      await page.mouse.move(box.x + x + 0.5, box.y + y + 0.5);
      await page.mouse.down({ clickCount });
      await page.mouse.up({ clickCount });
      await Settle(page);
    }
    const after = await AssertBoardShown(page);
    assert.equal(after.codes[second], PlayerWall);
    assert.equal(after.codes[third], 0, 'the second press of a double-click');
    assert.equal(after.codes[fourth], PlayerWall);
    assert.equal(after.codes.filter((c) => c === PlayerWall).length, 3);
    await ClosePage(page);
  });

  test('ends a game the cat escapes with its message, modal until OK', async () => {
    const page = await OpenPage(browser.context, site.url);
    const ended = await PressFarUntilAGameEnds(page, {
      start: () => StartGameByMouse(page),
      press: async (cell) => {
        await ClickBoard(page, Centre(cell).x, Centre(cell).y);
        await Settle(page);
      },
    });
    assert.ok(ended, 'the cat reaches the rim');
    const box = await InfoBox(page);
    if (box.text !== '猫逃跑了！') {
      // Rare: the far presses happened to wall the cat in. That box is checked elsewhere.
      assert.match(box.text, /^猫被围住了！/);
      await ClosePage(page);
      return;
    }
    assert.deepEqual(box, { open: true, modal: true, caption: '游戏结束', text: '猫逃跑了！',
                            buttons: ['确定'], icon: true });

    // The game is over, but the press that showed the box is finished only once it is closed.
    const during = await GameOf(page);
    assert.equal(during.state, Over);
    assert.ok(IsRim(during.cat));
    assert.equal(await page.evaluate(() => window.morlune.busy()), true);

    // While it is open, neither the board nor the menus take anything.
    const [open] = FarOpenCells(during);
    await ClickBoard(page, Centre(open).x, Centre(open).y);
    await page.mouse.click(...await page.locator('#game-menu-title').boundingBox()
      .then((b) => [b.x + b.width / 2, b.y + b.height / 2]));
    await page.keyboard.press('Alt+f');
    assert.equal(await page.isHidden('#game-menu'), true);
    AssertSameGame(await GameOf(page), during, 'input while the box is open');
    AssertSamePixels(await CanvasPixels(page), during.surface, 'canvas while the box is open');
    assert.equal((await InfoBox(page)).open, true);

    await page.click('#info button');
    await Settle(page);
    assert.equal((await InfoBox(page)).open, false);
    const over = await AssertBoardShown(page);
    assert.equal(over.state, Over);
    await ClickBoard(page, Centre(open).x, Centre(open).y);
    await Settle(page);
    AssertSameGame(await GameOf(page), over, 'a press after the game');
    await ClosePage(page);
  });

  test('ends a game the cat cannot leave with its message and the step count', async () => {
    const page = await OpenPage(browser.context, site.url);
    let won = null;
    for (let games = 0; games < 100 && !won; ++games) {
      await StartGameByMouse(page);
      let accepted = 0;
      for (;;) {
        const before = await GameOf(page);
        const cell = GreedyMove(before);
        await ClickBoard(page, Centre(cell).x, Centre(cell).y);
        await Settle(page);
        const now = await GameOf(page);
        assert.equal(now.codes[cell], PlayerWall, 'an open disc takes the press');
        ++accepted;
        const box = await InfoBox(page);
        if (box.open) {
          if (box.text.startsWith('猫被围住了')) won = { box, accepted, game: now };
          await page.keyboard.press('Escape');  // Esc closes the box as OK does
          await Settle(page);
          break;
        }
      }
    }
    assert.ok(won, 'the greedy player walls a cat in within 100 games');
    const { box, accepted, game } = won;
    assert.deepEqual(box, { open: true, modal: true, caption: '游戏结束',
                            text: `猫被围住了！一共用了${accepted}步。`, buttons: ['确定'],
                            icon: true });
    assert.equal(game.codes.filter((c) => c === PlayerWall).length, accepted);
    assert.equal(game.state, Over);
    assert.ok(![...Distances(game.codes, game.cat).keys()].some(
      (cell) => IsRim(cell) && !Neighbours(game.cat).includes(cell)),
      'no rim cell two or more steps away is within the cat\'s reach');
    assert.equal((await InfoBox(page)).open, false);
    const over = await AssertBoardShown(page);
    assert.equal(over.state, Over);
    assert.equal(over.cat, game.cat, 'a cat walled in does not move');
    await ClosePage(page);
  });

  test('shows About as a box beside the game, closed by its button or Esc', async () => {
    const page = await OpenPage(browser.context, site.url);
    const isOpen = () => page.evaluate(() => document.getElementById('about').open);
    await page.click('#help-menu-title');
    await page.click('[data-command="about"]');
    assert.equal(await isOpen(), true);
    assert.equal(await page.evaluate(() => document.getElementById('about').matches(':modal')),
                 false);
    assert.equal(await page.textContent('#about-name'), 'Morlune游戏');
    assert.equal(await page.textContent('#about-credit'), '由 Velko 制作');

    // The game goes on beside it.
    await StartGameByMouse(page);
    assert.equal((await GameOf(page)).state, Playing);
    await page.keyboard.press('Escape');
    assert.equal(await isOpen(), false);

    await page.keyboard.press('Alt+h');
    await page.keyboard.press('a');
    assert.equal(await isOpen(), true);
    await page.click('#about button');
    assert.equal(await isOpen(), false);

    // With nothing open, Esc does nothing at all.
    const before = await GameOf(page);
    await page.keyboard.press('Escape');
    AssertSameGame(await GameOf(page), before, 'Esc with no box open');
    assert.equal(page.isClosed(), false);
    await ClosePage(page);
  });

  test('takes turns back and plays them again by menu and by Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, and restarts, each only when it can', async () => {
    const page = await OpenPage(browser.context, site.url);
    assert.deepEqual(await page.$$eval('[aria-keyshortcuts]', (all) => all.map(
      (item) => [item.dataset.command, item.getAttribute('aria-keyshortcuts')])),
                     [['undo', 'Control+Z'], ['redo', 'Control+Y Control+Shift+Z'], ['hint', 'H']]);
    assert.deepEqual(await DisabledItems(page),
                     ['undo', 'redo', 'restart', 'hint', 'fewest-walls']);
    // A disabled item is chosen for nothing, and its menu stays open (the click is forced: it
    // would wait for the item to be enabled).
    await page.click('#game-menu-title');
    await page.click('[data-command="restart"]', { force: true });
    assert.equal(await page.isVisible('#game-menu'), true, 'the menu stays open');
    await page.keyboard.press('Escape');
    assert.equal((await GameOf(page)).state, Idle);

    await StartGameByMouse(page);
    const start = await AssertBoardShown(page);
    assert.deepEqual(await DisabledItems(page), ['undo', 'redo']);
    for (const key of ['Control+z', 'Control+y', 'Control+Shift+z']) {
      await PressKey(page, key);
      AssertSameGame(await GameOf(page), start, `${key} with nothing to take back or play again`);
    }

    const [far, other] = FarOpenCells(start);
    await ClickBoard(page, Centre(far).x, Centre(far).y);
    await Settle(page);
    const played = await AssertBoardShown(page);
    assert.equal(played.codes[far], PlayerWall);
    assert.deepEqual(await DisabledItems(page), ['redo']);
    const cursor = await CursorOf(page);

    // Each way back shows the board as it was before the turn, pixel for pixel, each way
    // forward the board after it; the cursor keeps its cell.
    const steps = [
      ['Ctrl+Z', () => PressKey(page, 'Control+z'), start, ['undo']],
      ['Ctrl+Y', () => PressKey(page, 'Control+y'), played, ['redo']],
      ['Cmd+Z', () => PressKey(page, 'Meta+z'), start, ['undo']],
      ['Ctrl+Shift+Z', () => PressKey(page, 'Control+Shift+z'), played, ['redo']],
      ['the undo item', () => ChooseGameItem(page, 'undo'), start, ['undo']],
      ['the redo item', () => ChooseGameItem(page, 'redo'), played, ['redo']],
    ];
    for (const [what, step, wanted, disabled] of steps) {
      await step();
      AssertSameGame(await AssertBoardShown(page), wanted, what);
      assert.deepEqual(await DisabledItems(page), disabled, `${what}: the items disabled`);
      assert.deepEqual(await CursorOf(page), cursor, `${what}: the cursor`);
    }

    // Restart: the same crosses, the cat on its start, no fences, nothing to take back, the
    // cursor back on the centre, hidden.
    await ClickBoard(page, Centre(other).x, Centre(other).y);
    await Settle(page);
    await page.keyboard.press('Alt+f');
    await PressKey(page, 't');
    AssertSameGame(await AssertBoardShown(page), start, 'restarted');
    assert.deepEqual(await DisabledItems(page), ['undo', 'redo']);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: CatStart });

    // A turn that ended the game, taken back and played again, ends it again in its box.
    const ended = await PressFarUntilAGameEnds(page, {
      start: () => StartGameByMouse(page),
      press: async (cell) => {
        await ClickBoard(page, Centre(cell).x, Centre(cell).y);
        await Settle(page);
      },
    });
    assert.equal(ended, true, 'a game ended');
    const endBox = await InfoBox(page);
    await page.click('#info button');
    await Settle(page);
    const over = await AssertBoardShown(page);
    await PressKey(page, 'Control+z');
    assert.equal((await AssertBoardShown(page)).state, Playing, 'the game is on again');
    await PressKey(page, 'Control+y');
    assert.deepEqual(await InfoBox(page), endBox, 'the end box again');
    await page.click('#info button');
    await Settle(page);
    AssertSameGame(await AssertBoardShown(page), over, 'the turn played again');
    await ClosePage(page);
  });

  test('tells screen readers what undo, redo and restart did, the grid following', async () => {
    const page = await OpenPage(browser.context, site.url);
    const session = await page.context().newCDPSession(page);
    const speech = ChineseSpeech;
    const grid = { role: 'grid', name: speech.board };
    await StartGameByMouse(page);
    const start = await GameOf(page);
    const [far] = FarOpenCells(start);
    await PressKey(page, 'ArrowDown');
    for (const key of ArrowsBetween(start.cat, far)) await PressKey(page, key);
    await PressKey(page, 'Enter');
    const played = await GameOf(page);
    assert.equal(played.codes[far], PlayerWall);

    const steps = [
      ['Ctrl+Z', 'Control+z', start, speech.undo(far, start.cat), far],
      ['Ctrl+Y', 'Control+y', played, speech.redo(far, played.cat), far],
      ['Alt+F, T', 'Alt+f t', start, speech.restart(CatStart), CatStart],
    ];
    for (const [what, keys, wanted, told, active] of steps) {
      for (const key of keys.split(' ')) await PressKey(page, key);
      const view = await ReaderView(session);
      AssertNamesMatch(view, wanted, speech, what);
      assert.equal(view.told, told, `${what}: told`);
      assert.deepEqual([view.focused, view.active], [grid, active], `${what}: the grid's focus`);
    }
    await ClosePage(page);
  });

  test('gives a hint by H or the menu, on the cursor and to screen readers, only during a game', async () => {
    const page = await OpenPage(browser.context, site.url);
    const session = await page.context().newCDPSession(page);
    const grid = { role: 'grid', name: ChineseSpeech.board };
    // Nothing is asked before a game: no busy pointer. The solver's worker is readied
    // meanwhile, once the page is idle, for the first question.
    await page.keyboard.press('h');
    assert.equal(await BoardPointer(page), 'default');
    const readied = await SolverWorker(page);
    await StartGameByMouse(page);

    const ways = [
      ['H', () => page.keyboard.press('h')],
      ['the hint item', () => ChooseGameItem(page, 'hint')],
    ];
    for (const [what, ask] of ways) {
      const game = await GameOf(page);
      const cell = await HintedCell(page, ask);
      assert.ok(OpenCells(game).includes(cell), `${what}: the hint ${cell} is open, not the cat's`);
      await AssertCursorShown(page, cell);
      const view = await ReaderView(session);
      assert.equal(view.told, ChineseSpeech.hint(cell), `${what}: told`);
      assert.deepEqual([view.focused, view.active], [grid, cell], `${what}: the grid's focus`);
      assert.equal((await InfoBox(page)).open, false, `${what}: no box`);
      // The hint is the keyboard's to take; a press elsewhere hides the cursor again.
      await PressKey(page, 'Enter');
      assert.equal((await GameOf(page)).codes[cell], PlayerWall, `${what}: Enter walls the hint`);
      const [far] = FarOpenCells(await GameOf(page));
      await ClickBoard(page, Centre(far).x, Centre(far).y);
      await Settle(page);
    }
    assert.ok(page.workers().length === 1 && page.workers()[0] === readied,
              'the worker readied before the first question answered both');

    // Once the game is over there is no hint; the fewest walls are its board's as dealt,
    // beside the walls used.
    const ended = await PressFarUntilAGameEnds(page, {
      start: () => StartGameByMouse(page),
      press: async (cell) => {
        await ClickBoard(page, Centre(cell).x, Centre(cell).y);
        await Settle(page);
      },
    });
    assert.equal(ended, true, 'a game ended');
    await page.click('#info button');
    await Settle(page);
    const over = await GameOf(page);
    assert.deepEqual(await DisabledItems(page), ['redo', 'hint']);
    await page.keyboard.press('h');
    assert.equal(await BoardPointer(page), 'default', 'H asks nothing after the game');
    await ChooseGameItem(page, 'fewest-walls');
    await WaitFor('the fewest walls box', () => page.evaluate(
      () => document.getElementById('info').open));
    const box = await InfoBox(page);
    const lines = box.text.split('\n');
    const words = FewestWallsWords.zh;
    const walls = over.codes.filter((code) => code === PlayerWall).length;
    assert.deepEqual([box.caption, lines.length, lines[0], lines[2]],
                     [words.caption, 3, words.fromStart, words.used(walls)]);
    await page.click('#info button');
    await Settle(page);
    AssertSameGame(await GameOf(page), over, 'the fewest walls asked after the game');
    await ClosePage(page);
  });

  test('answers a hint once the cat cannot be trapped with a box, the cursor left hidden', async () => {
    // A board, and the walls that leave the cat beside the rim with a way out whatever the
    // player does next.
    const page = await OpenPage(browser.context, `${site.url}#board=7P7ZSUZJVF`);
    for (const cell of [13, 109, 108, 102]) {
      await ClickBoard(page, Centre(cell).x, Centre(cell).y);
      await Settle(page);
    }
    const game = await GameOf(page);
    assert.deepEqual([game.state, game.cat], [Playing, 16]);
    const { answer: [winnability] } = await SolverAnswer(page, game, AnyWinGoal);
    assert.equal(winnability, Lost, 'the solver finds no way to trap the cat');

    await page.keyboard.press('h');
    await WaitFor('the hint\'s box', () => page.evaluate(
      () => document.getElementById('info').open));
    const box = await InfoBox(page);
    assert.deepEqual([box.modal, box.caption, box.text, box.buttons],
                     [true, '提示', FewestWallsWords.zh.lost, ['确定']]);
    await page.click('#info button');
    await Settle(page);
    assert.equal((await CursorOf(page)).shown, false, 'the cursor stays hidden');
    AssertSameGame(await GameOf(page), game, 'the hint asked');
    await ClosePage(page);
  });

  test('tells the fewest walls from the position in a box of lines', async () => {
    const page = await OpenPage(browser.context, site.url);
    await AssertFewestWallsBox(page, FewestWallsWords.zh);
    await ClosePage(page);
  });

  test('shows the busy pointer while a question is out; asking again, a turn or a restart stops it unanswered', async () => {
    const own = await LaunchBrowser();
    try {
      // The solver's code waits for the test to let it through, so that a question stays out
      // for as long as the test needs. The service worker's first install, which fetches it
      // too, waits as well: meanwhile no worker serves the page from its cache.
      let held = Promise.resolve();
      await own.context.route('**/morlune-solver.wasm', async (route) => {
        await held;
        // A stopped worker's request is gone by then.
        await route.continue().catch(() => {});
      });
      let letThrough = null;
      held = new Promise((resolve) => { letThrough = resolve; });
      const page = await OpenPage(own.context, site.url);
      await StartGameByMouse(page);
      const game = await GameOf(page);

      // The question goes to the worker the page readied once it was idle.
      const fewest = await SolverWorker(page);
      await ChooseGameItem(page, 'fewest-walls');
      assert.equal(await BoardPointer(page), 'progress');
      // A hint asked meanwhile takes the fewest walls' place, in a worker of its own.
      let started = page.waitForEvent('worker');
      let stopped = WorkerClosed(fewest);
      await page.keyboard.press('h');
      await stopped;
      const hint = await started;
      assert.equal(await BoardPointer(page), 'progress');
      // A turn stops the hint.
      stopped = WorkerClosed(hint);
      const [far] = FarOpenCells(game);
      await ClickBoard(page, Centre(far).x, Centre(far).y);
      await Settle(page);
      await stopped;
      assert.equal(await BoardPointer(page), 'default');
      assert.equal((await CursorOf(page)).shown, false);
      // So does a restart, even one that leaves the game as it stood; the question goes to
      // the worker readied after the last one stopped.
      await PressKey(page, 'Control+z');
      const next = await SolverWorker(page);
      await ChooseGameItem(page, 'fewest-walls');
      stopped = WorkerClosed(next);
      await ChooseGameItem(page, 'restart');
      await stopped;
      assert.equal(await BoardPointer(page), 'default');
      AssertSameGame(await GameOf(page), game, 'restarted');
      await ClickBoard(page, Centre(far).x, Centre(far).y);
      await Settle(page);

      // Only a question asked now is answered: no box, and the hint for the board as it is.
      letThrough();
      const now = await GameOf(page);
      assert.equal(now.codes[far], PlayerWall);
      const cell = await HintedCell(page, () => page.keyboard.press('h'));
      assert.ok(OpenCells(now).includes(cell), `the hint ${cell} is open, not the cat's`);
      assert.equal(await page.textContent('#announcement'), ChineseSpeech.hint(cell));
      assert.equal((await InfoBox(page)).open, false, 'no box');
      assert.equal(await BoardPointer(page), 'default');
      await ClosePage(page);
    } finally {
      await own.close();
    }
  });

  test('shows the board\'s code to copy, and plays a code given, refusing a bad one with its message', async () => {
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'],
                                           { origin: site.url.replace(/\/$/, '') });
    const page = await OpenPage(browser.context, site.url);
    const history = () => page.evaluate(() => history.length);
    const entries = await history();

    // Before the first game the field is empty.
    await ChooseGameItem(page, 'board-code');
    assert.deepEqual(await CodeBox(page),
                     { open: true, modal: true, value: '', selected: '', focused: true });
    assert.deepEqual(await page.evaluate(() => Array.from(
      document.querySelectorAll('#code .box-caption, #code-explanation, #code label, #code button'),
      (element) => element.textContent)),
                     ['棋盘编号', '同一个编号在每台设备上都是同一个棋盘。输入一个编号，就能玩那个棋盘。',
                      '编号(N)：', '复制(C)', '玩这个棋盘(P)', '关闭']);
    await page.keyboard.press('Escape');
    assert.equal((await CodeBox(page)).open, false, 'Esc closes it');

    await StartGameByMouse(page);
    const first = await AssertBoardShown(page);
    await ChooseGameItem(page, 'board-code');
    const shown = await CodeBox(page);
    const code = shown.value;
    assert.match(code, /^[2-9A-HJKMNP-Z]{10}$/);
    assert.deepEqual(shown, { open: true, modal: true, value: code, selected: code, focused: true });
    assert.equal(AddressedCode(page), code, 'the address names the board');
    await page.click('#code-copy');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code, 'copied');
    await page.click('#code-close');
    assert.equal((await CodeBox(page)).open, false);

    await StartGameByMouse(page);
    const second = await AssertBoardShown(page);
    assert.notEqual(AddressedCode(page), code, 'the address follows the new game');
    await ChooseGameItem(page, 'board-code');
    // A code refused says why in a message over the box, and changes nothing.
    const changed = code[0] === '2' ? `3${code.slice(1)}` : `2${code.slice(1)}`;
    const refused = [
      ['ABC', '棋盘编号应有10个字符。'],
      [`O${code.slice(1)}`, '棋盘编号里有无效的字符：只用数字2到9和字母，没有I、L、O。'],
      [changed, '这个棋盘编号不对：可能有一个字符打错了，或者两个字符颠倒了。'],
    ];
    for (const [bad, text] of refused) {
      await page.fill('#code-field', bad);
      await PressKey(page, 'Enter');
      const message = await InfoBox(page);
      assert.deepEqual([message.open, message.modal, message.caption, message.text],
                       [true, true, '棋盘编号', text], bad);
      await page.click('#info button');
      await Settle(page);
      assert.deepEqual(await CodeBox(page),
                       { open: true, modal: true, value: bad, selected: bad, focused: true },
                       `${bad}: the box stays, its code selected`);
      AssertSameGame(await GameOf(page), second, `${bad} changes nothing`);
    }

    // A good code, in any case and with spaces around it, plays its board (Alt with the play
    // button's access key): the box closes and the board has the keyboard, the new game is
    // told, and the address names the board, in place of the one before it.
    await page.fill('#code-field', ` ${code.toLowerCase()} `);
    await PressKey(page, 'Alt+p');
    assert.equal((await CodeBox(page)).open, false);
    assert.equal(await BoardHasFocus(page), true);
    AssertSameGame(await AssertBoardShown(page), first, 'the board the code names');
    assert.equal(await page.textContent('#announcement'), ChineseSpeech.newGame(CatStart));
    assert.equal(AddressedCode(page), code);
    assert.equal(await history(), entries, 'the games add nothing to the history');
    await ClosePage(page);
  });

  test('opens the board its address names, plays one named later, and refuses a bad one', async () => {
    const page = await OpenPage(browser.context, site.url);
    await StartGameByMouse(page);
    const first = await AssertBoardShown(page);
    const code = AddressedCode(page);
    await ClosePage(page);

    const opened = await OpenPage(browser.context, `${site.url}#board=${code}`);
    AssertSameGame(await AssertBoardShown(opened), first, 'the board the address names');
    await StartGameByMouse(opened);
    assert.notEqual(AddressedCode(opened), code);
    await opened.evaluate((named) => { location.hash = `#board=${named}`; }, code);
    await WaitFor('the board named to be played', () => AddressedCode(opened) === code &&
      opened.evaluate(() => !window.morlune.busy()));
    AssertSameGame(await AssertBoardShown(opened), first, 'the board named later');
    await ClosePage(opened);

    const refused = await OpenPage(browser.context, `${site.url}#board=ABC`);
    const message = await InfoBox(refused);
    assert.deepEqual([message.open, message.caption, message.text],
                     [true, '棋盘编号', '棋盘编号应有10个字符。']);
    await refused.click('#info button');
    await Settle(refused);
    assert.equal((await AssertBoardShown(refused)).state, Idle, 'the page opens as without it');
    assert.equal(new URL(refused.url()).hash, '', 'the address names no board');
    await ClosePage(refused);
  });

  test('shows How to play beside the game, closed by its button or Esc', async () => {
    const page = await OpenPage(browser.context, site.url);
    const isOpen = () => page.evaluate(() => document.getElementById('how-to-play').open);
    await page.click('#help-menu-title');
    await page.click('[data-command="how-to-play"]');
    assert.equal(await isOpen(), true);
    assert.equal(await page.evaluate(
      () => document.getElementById('how-to-play').matches(':modal')), false);
    assert.equal(await page.textContent('#how-to-play .box-caption'), '玩法');
    const paragraphs = await page.$$eval('#how-to-play-text p', (all) => all.map((p) => p.textContent));
    assert.equal(paragraphs.length, 6);
    assert.equal(paragraphs[0], '目标：用栅栏把猫围住，别让它逃到棋盘边上。');
    assert.equal(paragraphs[4], '键盘：方向键移动光标，回车或空格放栅栏，Ctrl+Z撤销，Ctrl+Y重做。');
    assert.equal(await page.textContent('#how-to-play button'), '确定');

    // The game goes on beside it; Esc closes it, and so does its button.
    await StartGameByMouse(page);
    assert.equal((await GameOf(page)).state, Playing);
    await page.keyboard.press('Escape');
    assert.equal(await isOpen(), false);
    await page.keyboard.press('Alt+h');
    await page.keyboard.press('p');
    assert.equal(await isOpen(), true);
    await page.click('#how-to-play button');
    assert.equal(await isOpen(), false);
    await ClosePage(page);
  });

  test('plays a whole game from Alt+F, S to the closed end box with the keyboard alone', async () => {
    const page = await OpenPage(browser.context, site.url);
    await page.keyboard.press('Alt+f');
    await page.keyboard.press('s');
    await Settle(page);
    assert.equal(await BoardHasFocus(page), true, 'the board has the keyboard after Alt+F, S');
    let game = await AssertBoardShown(page);
    assert.equal(game.state, Playing);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: CatStart });

    // The first arrow only shows the cursor where it is.
    await PressKey(page, 'ArrowDown');
    AssertSameGame(await AssertCursorShown(page, CatStart), game, 'the first arrow');

    // The greedy player's moves, the cursor walked to each cell and Enter or Space in turn
    // walling it, until a box ends the game.
    let cell = CatStart;
    let turns = 0;
    for (;;) {
      const target = GreedyMove(game);
      for (const key of ArrowsBetween(cell, target)) {
        await PressKey(page, key);
        cell += ArrowSteps[key];
        AssertSameGame(await AssertCursorShown(page, cell), game, `${key} to cell ${cell}`);
      }
      const activate = turns % 2 === 0 ? 'Enter' : 'Space';
      await PressKey(page, activate);
      ++turns;
      if ((await InfoBox(page)).open) break;
      const now = await AssertCursorShown(page, cell);
      assert.equal(now.codes[target], PlayerWall, `${activate} walls cell ${target}`);
      assert.equal(now.state, Playing);
      assert.ok(Neighbours(game.cat).includes(now.cat), 'the cat steps to a neighbour');
      game = now;
      assert.ok(turns < 100, 'the game ends');
    }

    // The key that ended the game opened the box and did not close it too.
    const over = await GameOf(page);
    assert.equal(over.state, Over);
    assert.equal(over.codes[cell], PlayerWall, 'the last key walled its cell');
    assert.equal(over.codes.filter((c) => c === PlayerWall).length, turns);
    const text = IsRim(over.cat) ? '猫逃跑了！' : `猫被围住了！一共用了${turns}步。`;
    assert.deepEqual(await InfoBox(page), { open: true, modal: true, caption: '游戏结束', text,
                                            buttons: ['确定'], icon: true });
    AssertRingShown(await CanvasPixels(page), over.surface, cell, 1, 'canvas under the box');

    // Enter closes the box, and the keyboard is back on the board with the cursor shown.
    await PressKey(page, 'Enter');
    assert.equal((await InfoBox(page)).open, false);
    assert.equal(await BoardHasFocus(page), true, 'the board has the keyboard after the box');
    AssertSameGame(await AssertCursorShown(page, cell), over, 'closing the box');

    // After the game the cursor still moves, but Enter and Space change nothing.
    const [open] = OpenCells(over).sort((a, b) =>
      ArrowsBetween(cell, a).length - ArrowsBetween(cell, b).length);
    for (const key of ArrowsBetween(cell, open)) {
      await PressKey(page, key);
      cell += ArrowSteps[key];
      await AssertCursorShown(page, cell);
    }
    assert.equal(cell, open);
    for (const key of ['Enter', 'Space']) {
      await PressKey(page, key);
      assert.equal((await InfoBox(page)).open, false);
      AssertSameGame(await AssertCursorShown(page, open), over, `${key} after the game`);
    }
    await ClosePage(page);
  });

  test('takes the keyboard when tabbed to, started or clicked; a press hides the cursor', async () => {
    const page = await OpenPage(browser.context, site.url);
    // The board and a margin around it, where a focus ring would show.
    const box = await page.locator('#board').boundingBox();
    const around = { x: box.x - 6, y: box.y - 6, width: box.width + 12, height: box.height + 12 };
    const unfocused = DecodePng(await page.screenshot({ clip: around }));

    // Tab passes the two menu titles, then reaches the board, which shows nothing for it.
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
    assert.equal(await BoardHasFocus(page), true, 'the third Tab reaches the board');
    assert.equal(await page.evaluate(() => document.getElementById('board-grid')
      .matches(':focus-visible')), true, 'the browser would draw its focus ring here');
    assert.deepEqual(DecodePng(await page.screenshot({ clip: around })).pixels,
                     unfocused.pixels, 'taking the focus changes nothing on the screen');

    // Before the first game there is no cursor, and the board's keys do nothing.
    const idle = await GameOf(page);
    for (const key of ['ArrowRight', 'ArrowDown', 'Enter', 'Space']) {
      await PressKey(page, key);
      assert.deepEqual(await CursorOf(page), { exists: false, shown: false, cell: CatStart }, key);
      AssertSameGame(await AssertBoardShown(page), idle, `${key} before a game`);
    }

    // A game started from the menu by mouse leaves the keyboard on the board too, the cursor
    // hidden on the centre cell; there Enter only shows it.
    await StartGameByMouse(page);
    assert.equal(await BoardHasFocus(page), true, 'the board has the keyboard after the menu');
    const game = await AssertBoardShown(page);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: CatStart });
    await PressKey(page, 'Enter');
    AssertSameGame(await AssertCursorShown(page, CatStart), game, 'Enter on a hidden cursor');

    // To the top-left corner, where the ring is cut by the board's edges, and one more key
    // each way there, which does nothing.
    let cell = CatStart;
    for (const key of [...ArrowsBetween(CatStart, 1), 'ArrowUp', 'ArrowLeft']) {
      await PressKey(page, key);
      if (key === 'ArrowUp' ? RowOf(cell) > 0 : ColumnOf(cell) > 0) cell += ArrowSteps[key];
      AssertSameGame(await AssertCursorShown(page, cell), game, `${key} to cell ${cell}`);
    }
    assert.equal(cell, 1);

    // A press on the board hides the cursor, even one the game refuses; the cursor keeps its
    // cell, and the next arrow shows it there.
    await ClickBoard(page, 10, 60);  // the margin of an odd row
    await Settle(page);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: 1 });
    AssertSameGame(await AssertBoardShown(page), game, 'a refused press');
    await PressKey(page, 'ArrowRight');
    AssertSameGame(await AssertCursorShown(page, 1), game, 'an arrow after a press');

    // A press the game takes hides it too, and is the game's turn as ever.
    const [far] = FarOpenCells(game);
    await ClickBoard(page, Centre(far).x, Centre(far).y);
    await Settle(page);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: 1 });
    assert.equal((await AssertBoardShown(page)).codes[far], PlayerWall);

    // A new game puts it back on the centre cell, hidden.
    await PressKey(page, 'ArrowDown');
    await AssertCursorShown(page, 1);
    await page.keyboard.press('Alt+f');
    await page.keyboard.press('s');
    await Settle(page);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: CatStart });
    assert.equal(await BoardHasFocus(page), true);
    await AssertBoardShown(page);

    // A click on the board gives it the keyboard; its keys do not scroll a page too tall
    // for the window. (The page fits the board to any window, so the test makes the page
    // taller itself, which leaves the board where it is.)
    await page.locator('#game-menu-title').focus();
    await page.evaluate(() => { document.body.style.minHeight = '3000px'; });
    await page.evaluate(() => window.scrollTo(0, 20));
    await ClickBoard(page, 10, 60);
    await Settle(page);
    assert.equal(await BoardHasFocus(page), true, 'a click gives the board the keyboard');
    const scrolled = await page.evaluate(() => window.scrollY);
    // The browser scrolls smoothly, after the key; what keeps it from scrolling at all is the
    // board taking the key's default action, which the window sees last.
    await page.evaluate(() => {
      window.keysLeftToTheBrowser = [];
      window.addEventListener('keydown', (event) => {
        if (!event.defaultPrevented) window.keysLeftToTheBrowser.push(event.key);
      });
    });
    for (const key of ['Space', 'ArrowDown', 'ArrowDown', 'ArrowUp']) await PressKey(page, key);
    assert.deepEqual(await page.evaluate(() => window.keysLeftToTheBrowser), [],
                     'keys left to the browser, which scrolls the page with them');
    assert.equal(await page.evaluate(() => window.scrollY), scrolled, 'the keys scrolled the page');
    assert.deepEqual(await CursorOf(page), { exists: true, shown: true, cell: CatStart + Side });
    await ClosePage(page);
  });

  test('gives screen readers the board as a grid of named cells that follows the game, the cursor and each turn', async () => {
    const page = await OpenPage(browser.context, site.url);
    const session = await page.context().newCDPSession(page);
    const speech = ChineseSpeech;
    const grid = { role: 'grid', name: speech.board };

    // Before a game the board shows no cells, and the grid has none; the canvas is left out of
    // the tree, and the live region is in it from the start.
    let view = await ReaderView(session);
    assert.deepEqual(view.grid, { name: speech.board, rows: 0, columns: [] });
    assert.equal(view.canvasShown, false, 'the canvas is hidden from the tree');
    assert.equal(view.told, '', 'the live region, silent');

    // A new game: the names tell the board shown, the game is told, and the grid has the
    // keyboard with the cursor's cell, hidden on the centre, as its active cell.
    await StartGameByMouse(page);
    let game = await AssertBoardShown(page);
    view = await ReaderView(session);
    AssertNamesMatch(view, game, speech, 'a new game');
    assert.equal(view.told, speech.newGame(game.cat));
    assert.deepEqual([view.focused, view.active], [grid, CatStart]);

    // The active cell follows the cursor key by key; moving renames nothing.
    await PressKey(page, 'ArrowDown');
    let cell = CatStart;
    for (const key of ['ArrowRight', 'ArrowUp', 'ArrowLeft', 'ArrowLeft', 'ArrowDown']) {
      await PressKey(page, key);
      cell += ArrowSteps[key];
      view = await ReaderView(session);
      assert.deepEqual([view.focused, view.active], [grid, cell], `${key} to cell ${cell}`);
      assert.deepEqual(await CursorOf(page), { exists: true, shown: true, cell });
    }
    AssertNamesMatch(view, game, speech, 'after the arrows');
    assert.equal(view.told, speech.newGame(game.cat), 'moving the cursor tells no turn');

    // Which cells' elements a turn rewrites: only those whose names changed.
    const WatchRenames = () => page.evaluate(() => {
      window.renamedCells = new Set();
      new MutationObserver((changes) => {
        for (const change of changes) {
          const cell = (change.target.nodeType === Node.ELEMENT_NODE ? change.target
            : change.target.parentElement).closest('[role="gridcell"]');
          if (cell) window.renamedCells.add(Number(cell.dataset.cell));
        }
      }).observe(document.getElementById('board-grid'),
                 { subtree: true, childList: true, characterData: true, attributes: true });
    });
    const Renamed = async () => (await page.evaluate(() => [...window.renamedCells]))
      .sort((a, b) => a - b);
    const Sorted = (...cells) => [...new Set(cells)].sort((a, b) => a - b);

    // A press by mouse: its turn is told, and the wall's cell and the cat's two are renamed.
    await WatchRenames();
    const [far] = FarOpenCells(game);
    await ClickBoard(page, Centre(far).x, Centre(far).y);
    await Settle(page);
    let now = await AssertBoardShown(page);
    assert.equal(now.codes[far], PlayerWall);
    view = await ReaderView(session);
    AssertNamesMatch(view, now, speech, 'a press');
    assert.equal(view.told, speech.turn(far, now.cat));
    assert.deepEqual(await Renamed(), Sorted(far, game.cat, now.cat), 'cells renamed');
    assert.deepEqual([view.focused, view.active], [grid, cell], 'the cursor keeps its cell');
    game = now;

    // A cell activated from the tree takes the turn there, and the cursor (hidden by the press,
    // and hidden still) with it.
    await WatchRenames();
    const [next] = FarOpenCells(game);
    await ActivateNode(session, view.cells[next]);
    await Settle(page);
    now = await AssertBoardShown(page);
    assert.equal(now.codes[next], PlayerWall, 'the cell activated is walled');
    view = await ReaderView(session);
    AssertNamesMatch(view, now, speech, 'an activated cell');
    assert.equal(view.told, speech.turn(next, now.cat));
    assert.deepEqual(await Renamed(), Sorted(next, game.cat, now.cat), 'cells renamed');
    assert.deepEqual([view.focused, view.active], [grid, next]);
    assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: next });
    game = now;

    // A cross or the cat's cell activated is refused: the cursor moves there and nothing else
    // happens, nothing is told.
    const cross = game.codes.findIndex((code) => code === PresetWall);
    for (const refused of [cross, game.cat]) {
      await ActivateNode(session, view.cells[refused]);
      await Settle(page);
      AssertSameGame(await AssertBoardShown(page), game, `activating cell ${refused}`);
      view = await ReaderView(session);
      assert.equal(view.told, speech.turn(next, game.cat), `activating cell ${refused} tells nothing`);
      assert.deepEqual([view.focused, view.active], [grid, refused]);
    }

    // Enter on the cursor's cell, shown, walls it as ever, and is told.
    const [last] = FarOpenCells(game);
    await PressKey(page, 'ArrowDown');
    await AssertCursorShown(page, game.cat);
    for (const key of ArrowsBetween(game.cat, last)) await PressKey(page, key);
    await PressKey(page, 'Enter');
    now = await AssertCursorShown(page, last);
    view = await ReaderView(session);
    AssertNamesMatch(view, now, speech, 'Enter');
    assert.equal(view.told, speech.turn(last, now.cat));
    assert.deepEqual([view.focused, view.active], [grid, last]);
    await ClosePage(page);
  });

  test('plays a whole game through the accessibility tree alone', async () => {
    const page = await OpenPage(browser.context, site.url);
    const { game, turns } = await PlayThroughTree(page, ChineseSpeech);
    // The names told the game the page holds, to its end.
    const over = await AssertBoardShown(page);
    assert.equal(over.state, Over);
    AssertNamesMatch(await ReaderView(await page.context().newCDPSession(page)), over,
                     ChineseSpeech, 'the game over');
    assert.equal(game.codes.filter((code) => code === PlayerWall).length, turns);
    await ClosePage(page);
  });

  test('is installable: a manifest with the program icon, and a service worker', async () => {
    const page = await OpenPage(browser.context, site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await browser.context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, 'Morlune');
    assert.equal(parsed.display, 'standalone');
    // A phone's home screen takes the 192 and 512 ones, and a maskable one it may crop.
    for (const sizes of ['192x192', '512x512']) {
      assert.ok(parsed.icons.some((icon) => icon.sizes === sizes && icon.purpose === 'any'), sizes);
    }
    assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await ClosePage(page);
  });
});

describe('offline', () => {
  test('after the first visit the game loads and plays with the network off', async () => {
    const browser = await LaunchBrowser();
    try {
      const page = await OpenPage(browser.context, site.url);
      await WaitFor('the service worker to control the page',
                    () => page.evaluate(() => navigator.serviceWorker.controller !== null));
      await browser.context.setOffline(true);
      const served = [];
      page.on('response', (response) => served.push([response.url(), response.fromServiceWorker()]));
      await page.reload();
      await Loaded(page);
      // The page and its program (which carries the pictures) came from the worker.
      for (const file of ['', 'morlune-core.wasm']) {
        const wanted = `/${file}`;
        assert.ok(served.some(([url, byWorker]) => byWorker && new URL(url).pathname === wanted),
                  file || 'the page');
      }
      // The manifest in the player's language is a blob the page made itself, not a download.
      assert.deepEqual(served.filter(([url, fromWorker]) => !fromWorker && !url.startsWith('blob:')),
                       []);

      await StartGameByMouse(page);
      const game = await AssertBoardShown(page);
      const [open] = FarOpenCells(game);
      await ClickBoard(page, Centre(open).x, Centre(open).y);
      await Settle(page);
      const played = await AssertBoardShown(page);
      assert.equal(played.codes[open], PlayerWall);
      // The solver's worker's files are kept too.
      const cell = await HintedCell(page, () => page.keyboard.press('h'));
      assert.ok(OpenCells(played).includes(cell), `the hint ${cell} is open, not the cat's`);
    } finally {
      await browser.close();
    }
  });
});

describe('updates', () => {
  // A copy of the site as the next build would lay it out: `change` rewrites some files, and
  // the worker's list of digests and its version follow, as AssembleSite.cmake makes them.
  async function NextBuild(from, to, change) {
    await cp(from, to, { recursive: true });
    const changed = await change(to);
    let worker = await readFile(path.join(to, 'sw.js'), 'utf8');
    for (const name of changed) {
      const digest = createHash('sha256').update(await readFile(path.join(to, name))).digest('hex');
      worker = worker.replace(new RegExp(`\\['${name.replace('.', '\\.')}', '[0-9a-f]{64}'\\]`),
                              `['${name}', '${digest}']`);
    }
    const version = createHash('sha256').update(worker).digest('hex').slice(0, 16);
    worker = worker.replace(/const SiteVersion = '[0-9a-f]+'/, `const SiteVersion = '${version}'`);
    await writeFile(path.join(to, 'sw.js'), worker);
    return version;
  }

  const Mark = async (folder, build) => {
    const index = path.join(folder, 'index.html');
    const html = await readFile(index, 'utf8');
    await writeFile(index, html.replace('<title>', `<meta name="build" content="${build}">\n<title>`));
    return ['index.html'];
  };

  test('a new build replaces the cached site whole on the next visit; a half-uploaded one is not taken', async () => {
    const work = await mkdtemp(path.join(tmpdir(), 'morlune-builds-'));
    const browser = await LaunchBrowser();
    const server = await ServeSite(path.join(work, 'a'));
    try {
      const a = await NextBuild(SiteDir, path.join(work, 'a'), (folder) => Mark(folder, 'a'));
      const b = await NextBuild(SiteDir, path.join(work, 'b'), async (folder) => {
        const manifest = path.join(folder, 'manifest.webmanifest');
        const fields = JSON.parse(await readFile(manifest, 'utf8'));
        await writeFile(manifest, JSON.stringify({ ...fields, description: 'build b' }));
        return [...await Mark(folder, 'b'), 'manifest.webmanifest'];
      });
      const shown = (page) => page.evaluate(async () => ({
        build: document.querySelector('meta[name="build"]')?.content,
        caches: await caches.keys(),
        manifest: (await (await fetch('manifest.webmanifest')).json()).description === 'build b',
      }));

      const page = await OpenPage(browser.context, server.url);
      await WaitFor('build a to control the page',
                    () => page.evaluate(() => navigator.serviceWorker.controller !== null));
      assert.deepEqual(await shown(page), { build: 'a', caches: [`morlune-${a}`], manifest: false });

      // The host now serves build b, except that its manifest has not arrived yet: the worker
      // of b finds a file that is not its own and is not installed.
      server.root = path.join(work, 'mixed');
      await cp(path.join(work, 'b'), server.root, { recursive: true });
      await cp(path.join(work, 'a', 'manifest.webmanifest'),
               path.join(server.root, 'manifest.webmanifest'));
      const failed = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        // The new worker is taken from updatefound, which comes before its install can fail:
        // by the time update() settles, a quick failure may have cleared `installing` already.
        const found = new Promise((resolve) => registration.addEventListener(
          'updatefound', () => resolve(registration.installing), { once: true }));
        try {
          await registration.update();
        } catch {
          return 'update refused';
        }
        const worker = await found;
        if (!worker) return 'nothing to install';
        await new Promise((resolve) => {
          const settled = () => worker.state === 'redundant' || worker.state === 'installed';
          if (settled()) resolve();
          worker.addEventListener('statechange', () => { if (settled()) resolve(); });
        });
        return worker.state;
      });
      assert.equal(failed, 'redundant');
      await page.reload();
      await Loaded(page);
      assert.deepEqual(await shown(page), { build: 'a', caches: [`morlune-${a}`], manifest: false });

      // Build b whole, while a game is going on: it is installed beside a and waits, and the
      // game is left alone.
      await StartGameByMouse(page);
      server.root = path.join(work, 'b');
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await WaitFor('build b to be installed', () => page.evaluate(
        () => navigator.serviceWorker.getRegistration().then((r) => r.waiting !== null)));
      assert.equal(await page.evaluate(() => window.morlune.state()), Playing);
      assert.equal((await shown(page)).build, 'a');

      // On the next visit the page, with no game yet, lets b take over and reloads from it.
      // The wait looks only at the page: a fetch through the old worker while it waits would
      // keep that worker busy, and a worker that is busy is not replaced.
      await page.reload();
      await WaitFor('build b to take over', async () => {
        try {
          return await page.evaluate(
            () => document.querySelector('meta[name="build"]')?.content === 'b');
        } catch {
          return false;  // the page is reloading
        }
      }, { every: 200 });
      await Loaded(page);
      assert.deepEqual(await shown(page), { build: 'b', caches: [`morlune-${b}`], manifest: true });
      await StartGameByMouse(page);
      await AssertBoardShown(page);
    } finally {
      await browser.close();
      await server.close();
      await rm(work, { recursive: true, force: true });
    }
  });
});

describe('pixels', () => {
  test('a tap gives the board the keyboard, hides the cursor and walls the disc under it', async () => {
    const browser = await LaunchBrowser({ hasTouch: true });
    try {
      const page = await OpenPage(browser.context, site.url);
      await page.tap('#game-menu-title');
      await page.tap('[data-command="start"]');
      await Settle(page);
      await PressKey(page, 'ArrowUp');
      const game = await AssertCursorShown(page, CatStart);
      await page.locator('#game-menu-title').focus();

      const [far] = FarOpenCells(game);
      const box = await page.locator('#board').boundingBox();
      await page.touchscreen.tap(box.x + Centre(far).x + 0.5, box.y + Centre(far).y + 0.5);
      await Settle(page);
      assert.equal(await BoardHasFocus(page), true, 'a tap gives the board the keyboard');
      assert.deepEqual(await CursorOf(page), { exists: true, shown: false, cell: CatStart });
      assert.equal((await AssertBoardShown(page)).codes[far], PlayerWall);
      await ClosePage(page);
    } finally {
      await browser.close();
    }
  });

  test('presses are floored from CSS pixels, also half a pixel in and in a narrow window', async () => {
    const browser = await LaunchBrowser({ deviceScaleFactor: 2 });
    try {
      const page = await OpenPage(browser.context, site.url);
      await StartGameByMouse(page);
      const game = await GameOf(page);

      // Three quarters of the way across the last pixel of a disc's middle row is still
      // that pixel: rounded, it would be the grey gap beside it, and refused.
      const [cell] = FarOpenCells(game);
      const row = Pictures.empty.slice(20 * 40, 21 * 40);
      const edge = row.findLastIndex((p) => p !== BackgroundGray);
      assert.ok(edge >= 0);
      const { x, y } = Origin(cell);
      assert.equal(await page.evaluate(([px, py]) => window.morlune.colorAt(px, py),
                                       [x + edge + 1, y + 20]), BackgroundGray);
      await ClickBoard(page, x + edge, y + 20, { dx: 0.75, dy: 0.25 });
      await Settle(page);
      assert.equal((await GameOf(page)).codes[cell], PlayerWall);

      // Zoomed, the board need not start on a whole CSS pixel; here it starts half a pixel
      // down. A quarter of a pixel into a disc's top row is that row: a position cut to whole
      // CSS pixels before the board's own offset is taken off would land in the gap above.
      await page.addStyleTag({ content: '.window { position: relative; top: 0.5px; }' });
      const top = (await page.locator('#board').boundingBox()).y;
      assert.equal(top % 1, 0.5);
      const [lower] = FarOpenCells(await GameOf(page));
      const column = Pictures.empty.filter((_, i) => i % 40 === 20);
      const topEdge = column.findIndex((p) => p !== BackgroundGray);
      const above = { x: Origin(lower).x + 20, y: Origin(lower).y + topEdge - 1 };
      assert.equal(await page.evaluate(({ x: px, y: py }) => window.morlune.colorAt(px, py), above),
                   BackgroundGray);
      await ClickBoard(page, above.x, above.y + 1, { dy: 0.25 });
      await Settle(page);
      assert.equal((await GameOf(page)).codes[lower], PlayerWall);

      // Shrunk to a narrow window, the board still maps presses onto its own pixels. The page
      // fits the board on the window's resize event, which may come after the new size.
      await page.setViewportSize({ width: 300, height: 400 });
      const box = await WaitFor('the board to be drawn smaller', async () => {
        const shown = await page.locator('#board').boundingBox();
        return shown.width < 301 ? shown : null;
      });
      const [small] = FarOpenCells(await GameOf(page));
      const centre = Centre(small);
      await page.mouse.click(box.x + centre.x * box.width / BoardWidth,
                             box.y + centre.y * box.height / BoardHeight);
      await Settle(page);
      assert.equal((await GameOf(page)).codes[small], PlayerWall);
    } finally {
      await browser.close();
    }
  });
});

// On a display scaled to 150% or 200% the canvas holds one pixel per device pixel, drawn from
// the pictures made for that scale, while the game's rules stay on the 544 by 440 board.
describe('scaled displays', () => {
  async function CanvasSize(page) {
    return page.evaluate(() => {
      const board = document.getElementById('board');
      const box = board.getBoundingClientRect();
      return { width: board.width, height: board.height, cssWidth: box.width, cssHeight: box.height };
    });
  }

  for (const { scale, size } of [{ scale: 2, size: 80 }, { scale: 1.5, size: 60 }]) {
    const width = BoardWidth * scale;
    const height = BoardHeight * scale;

    test(`at ${scale * 100}% the canvas is ${width} by ${height}, drawn from the ${size}-pixel pictures`, async () => {
      const browser = await LaunchBrowser({ deviceScaleFactor: scale });
      try {
        const page = await OpenPage(browser.context, site.url);
        assert.deepEqual(await CanvasSize(page),
                         { width, height, cssWidth: BoardWidth, cssHeight: BoardHeight });
        await StartGameByMouse(page);
        // Two presses, so that fences and the moved cat are on the board too.
        for (let i = 0; i < 2; ++i) {
          const [cell] = FarOpenCells(await GameOf(page));
          await ClickBoard(page, Centre(cell).x, Centre(cell).y);
          await Settle(page);
        }
        const game = await GameOf(page);
        AssertSamePixels(game.surface, ExpectedBoard(game), 'surface against the game');

        const shown = await page.evaluate(() => {
          const { width: w, height: h } = window.morlune.shown();
          return { width: w, height: h };
        });
        shown.pixels = await ShownPixels(page);
        assert.deepEqual([shown.width, shown.height], [width, height]);
        AssertSamePixels(shown.pixels, ExpectedBoard(game, ScaledPictures[size], size),
                         'shown board against the game drawn from the larger pictures');
        AssertSamePixels(await CanvasPixels(page), shown.pixels, 'canvas against the shown board');
        const box = await page.locator('#board').boundingBox();
        const shot = DecodePng(await page.screenshot({ clip: box }));
        assert.deepEqual([shot.width, shot.height], [width, height]);
        // At 150% the board's CSS top falls between two device pixels; the browser puts the
        // canvas on whole device pixels, and the screenshot's last row then takes in a little
        // of the page below it. Every other row must match.
        const rows = Number.isInteger(box.y * scale) ? height : height - 1;
        AssertSamePixels(shot.pixels.slice(0, rows * width), shown.pixels.slice(0, rows * width),
                         'screen against the shown board');

        // Not the board's pixels enlarged: in every disc, some whole-pixel block of device
        // pixels along its edge holds more than one colour.
        if (Number.isInteger(scale)) {
          for (let cell = 1; cell <= Side * Side; ++cell) {
            const { x: left, y: top } = Origin(cell);
            let mixed = false;
            for (let y = top; y < top + 40 && !mixed; ++y) {
              for (let x = left; x < left + 40 && !mixed; ++x) {
                const first = shown.pixels[y * scale * width + x * scale];
                for (let dy = 0; dy < scale && !mixed; ++dy) {
                  for (let dx = 0; dx < scale; ++dx) {
                    if (shown.pixels[(y * scale + dy) * width + x * scale + dx] !== first) {
                      mixed = true;
                      break;
                    }
                  }
                }
              }
            }
            assert.ok(mixed, `cell ${cell} is drawn as enlarged board pixels`);
          }
        }
        await ClosePage(page);
      } finally {
        await browser.close();
      }
    });

    test(`at ${scale * 100}% the cursor's ring is painted over the board at the display's resolution`, async () => {
      const browser = await LaunchBrowser({ deviceScaleFactor: scale });
      try {
        const page = await OpenPage(browser.context, site.url);
        await page.keyboard.press('Alt+f');
        await page.keyboard.press('s');
        await Settle(page);
        const box = await page.locator('#board').boundingBox();
        // At 150% the screenshot's last row may take in the page below (see above).
        const rows = Number.isInteger(box.y * scale) ? height : height - 1;
        const AssertRingAt = async (cell, what) => {
          const game = await GameOf(page);
          const shown = await ShownPixels(page);
          AssertSamePixels(shown, ExpectedBoard(game, ScaledPictures[size], size),
                           `${what}: shown board against the game`);
          AssertRingShown(await CanvasPixels(page), shown, cell, scale, `${what}: canvas`);
          const shot = DecodePng(await page.screenshot({ clip: box }));
          AssertRingShown(shot.pixels, shown, cell, scale, `${what}: screen`, rows);
          return game;
        };

        await PressKey(page, 'ArrowUp');
        const game = await AssertRingAt(CatStart, 'shown');
        const [far] = FarOpenCells(game);
        let cell = CatStart;
        for (const key of ArrowsBetween(CatStart, far)) {
          await PressKey(page, key);
          cell += ArrowSteps[key];
        }
        await AssertRingAt(far, 'moved');
        // The fence is drawn anew under the ring, and the ring put back over it.
        await PressKey(page, 'Enter');
        assert.equal((await AssertRingAt(far, 'walled')).codes[far], PlayerWall);

        // A press hides it: the canvas is the shown board again.
        await ClickBoard(page, 10, 60);
        await Settle(page);
        AssertSamePixels(await CanvasPixels(page), await ShownPixels(page), 'canvas after a press');
        await ClosePage(page);
      } finally {
        await browser.close();
      }
    });

    test(`at ${scale * 100}% a press device pixel by device pixel across a disc's edges is taken exactly on the disc`, async () => {
      const browser = await LaunchBrowser({ deviceScaleFactor: scale });
      try {
        const page = await OpenPage(browser.context, site.url);
        const middleRow = Pictures.empty.slice(20 * 40, 21 * 40);
        const middleColumn = Pictures.empty.filter((_, i) => i % 40 === 20);
        const first = (line) => line.findIndex((p) => p !== BackgroundGray);
        const last = (line) => line.findLastIndex((p) => p !== BackgroundGray);
        // Each edge from the grey outside in, as [axis, the disc's edge pixel, step].
        const edges = [['x', first(middleRow), 1], ['x', last(middleRow), -1],
                       ['y', first(middleColumn), 1], ['y', last(middleColumn), -1]];
        const box = await page.locator('#board').boundingBox();
        let presses = 0;
        for (const [axis, edge, step] of edges) {
          await StartGameByMouse(page);
          const [cell] = FarOpenCells(await GameOf(page));
          const origin = Origin(cell);
          const across = (axis === 'x' ? origin.x : origin.y) + edge;  // board pixel on the disc
          // From two board pixels outside the edge to the disc, one device pixel at a time.
          const from = Math.round((across - 2 * step) * scale) + (step < 0 ? Math.ceil(scale) - 1 : 0);
          for (let k = from; ; k += step) {
            const css = k / scale;
            const pixel = Math.floor(css);
            const point = axis === 'x' ? { x: pixel, y: origin.y + 20 } : { x: origin.x + 20, y: pixel };
            const colour = await page.evaluate(({ x, y }) => window.morlune.colorAt(x, y), point);
            await page.mouse.click(box.x + (axis === 'x' ? css : point.x + 0.5),
                                   box.y + (axis === 'y' ? css : point.y + 0.5));
            await Settle(page);
            ++presses;
            const code = (await GameOf(page)).codes[cell];
            if (colour === BackgroundGray) {
              assert.equal(code, 0, `device pixel ${k} (${axis} ${css}) over grey walled cell ${cell}`);
              assert.notEqual(pixel, across, 'the disc\'s edge pixel read grey');
            } else {
              assert.equal(pixel, across, `device pixel ${k} (${axis} ${css}) is over the disc too soon`);
              assert.equal(code, PlayerWall, `device pixel ${k} (${axis} ${css}) on the disc was refused`);
              break;
            }
          }
        }
        assert.ok(presses >= 4 * 2 * scale, `only ${presses} presses`);
        await ClosePage(page);
      } finally {
        await browser.close();
      }
    });
  }

  test('at 125% the canvas is 680 by 550, drawn from the larger pictures scaled down, the ring too', async () => {
    const browser = await LaunchBrowser({ deviceScaleFactor: 1.25 });
    try {
      const page = await OpenPage(browser.context, site.url);
      await StartGameByMouse(page);
      assert.deepEqual(await CanvasSize(page),
                       { width: 680, height: 550, cssWidth: BoardWidth, cssHeight: BoardHeight });
      const shown = await page.evaluate(() => {
        const { width, height } = window.morlune.shown();
        return [width, height];
      });
      assert.ok(shown[0] > 680 && shown[1] > 550, `shown ${shown} is not larger than the canvas`);
      // The middle of the cat's disc is what the picture shows there, not grey and not cleared.
      const canvas = await CanvasPixels(page);
      const { x, y } = Centre(CatStart);
      assert.notEqual(canvas[Math.floor(y * 1.25) * 680 + Math.floor(x * 1.25)], -1);
      assert.equal(canvas.filter((p) => p === -1).length, 0, 'transparent pixels on the canvas');

      // The ring scaled down with the board: its bands' middles, below and right of the cat,
      // are near their colours.
      await PressKey(page, 'ArrowRight');
      const ringed = await CanvasPixels(page);
      const at = (dx, dy) => ringed[Math.floor((y + dy) * 1.25) * 680 + Math.floor((x + dx) * 1.25)];
      const channels = (p) => [p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF];
      for (const [dx, dy] of [[21.5, 0], [0, 21.5]]) {
        assert.ok(channels(at(dx, dy)).every((c) => c < 64), `dark band: ${Hex(at(dx, dy))}`);
      }
      for (const [dx, dy] of [[23.25, 0], [0, 23.25]]) {
        const [r, g, b] = channels(at(dx, dy));
        assert.ok(r > 192 && g > 150 && b < 96, `light band: ${Hex(at(dx, dy))}`);
      }
      await ClosePage(page);
    } finally {
      await browser.close();
    }
  });
});

describe('phones and tablets', () => {
  const Profiles = [
    { name: 'a phone upright', viewport: { width: 360, height: 740 }, scale: 3 },
    { name: 'a phone on its side', viewport: { width: 740, height: 360 }, scale: 3 },
    { name: 'a tablet', viewport: { width: 800, height: 1280 }, scale: 2 },
  ];

  // Where the board is and what the canvas holds, as the page lays them out.
  async function Layout(page) {
    return page.evaluate(() => {
      const board = document.getElementById('board');
      const box = board.getBoundingClientRect();
      const root = document.documentElement;
      return {
        box: { x: box.x, y: box.y, width: box.width, height: box.height },
        canvas: { width: board.width, height: board.height },
        viewport: { width: root.clientWidth, height: root.clientHeight },
        scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
        zoom: window.visualViewport.scale,
      };
    });
  }

  // The whole page on screen without scrolling, and the board as large as fits, in its own
  // shape, with a canvas pixel for each device pixel it covers.
  function AssertFitted(layout, scale, what) {
    const { box, canvas, viewport } = layout;
    assert.equal(layout.scrolls, false, `${what}: the page scrolls`);
    assert.equal(layout.zoom, 1, `${what}: the page is zoomed`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 1e-6 &&
              box.y + box.height <= viewport.height + 1e-6, `${what}: the board leaves the screen`);
    assert.ok(box.width <= BoardWidth && box.height <= BoardHeight, `${what}: larger than the board`);
    const device = 1 / scale;
    const full = box.width === BoardWidth && box.height === BoardHeight;
    const fillsWidth = viewport.width - box.width < 2 * device;
    const fillsHeight = viewport.height - (box.y + box.height) < 2 * device;
    assert.ok(full || fillsWidth || fillsHeight, `${what}: the board (${box.width} by ` +
              `${box.height}) could be larger in ${viewport.width} by ${viewport.height}`);
    assert.ok(Math.abs(box.width / box.height - BoardWidth / BoardHeight) < 0.01,
              `${what}: the board is out of shape`);
    // Centred, give or take the device pixels that keep its edge on one.
    assert.ok(Math.abs(box.x - (viewport.width - box.width) / 2) <= 1.5,
              `${what}: the board is not centred (at ${box.x} in ${viewport.width})`);
    assert.deepEqual([canvas.width, canvas.height],
                     [Math.round(box.width * scale), Math.round(box.height * scale)],
                     `${what}: canvas pixels against device pixels`);
    assert.ok(Number.isInteger(Math.round(box.x * scale * 1e6) / 1e6),
              `${what}: the board starts between device pixels`);
  }

  // The layout once the page has fitted the board to a screen turned to `width` CSS pixels.
  async function FittedAfterTurning(page, width, scale) {
    const fitted = async () => {
      const layout = await Layout(page);
      if (layout.viewport.width !== width) return null;
      try {
        AssertFitted(layout, scale, 'turned');
        return layout;
      } catch {
        return null;
      }
    };
    await WaitFor('the board to fit the turned screen', fitted);
    const layout = await Layout(page);
    AssertFitted(layout, scale, 'turned');
    return layout;
  }

  // The screen shows the canvas one to one, and the canvas the board drawn for its size: its
  // discs where the shown board has them, within what smoothing changes at the edges. The
  // canvas crosses over as a PNG, and the shown board only where it is sampled: at a phone's
  // scale each holds a million pixels.
  async function AssertCanvasShowsBoard(page, layout, scale, what) {
    const canvasUrl = await page.evaluate(() => document.getElementById('board').toDataURL());
    const canvas = DecodePng(Buffer.from(canvasUrl.split(',')[1], 'base64'));
    assert.deepEqual([canvas.width, canvas.height], [layout.canvas.width, layout.canvas.height]);
    const shot = DecodePng(await page.screenshot());
    const left = Math.round(layout.box.x * scale);
    const top = Math.round(layout.box.y * scale);
    const screen = [];
    for (let y = 0; y < canvas.height; ++y) {
      const row = (top + y) * shot.width + left;
      screen.push(...shot.pixels.slice(row, row + canvas.width));
    }
    AssertSamePixels(screen, canvas.pixels, `${what}: screen against the canvas`);

    const points = [];
    for (let cell = 1; cell <= Side * Side; ++cell) {
      points.push([Centre(cell).x, Centre(cell).y], [Origin(cell).x + 1, Origin(cell).y + 1]);
    }
    const shown = await page.evaluate(({ points, boardWidth, boardHeight }) => {
      const { width, height, pixels } = window.morlune.shown();
      return { width, samples: points.map(([x, y]) => pixels[Math.floor(y * height / boardHeight) * width +
                                                         Math.floor(x * width / boardWidth)] & 0xFFFFFF) };
    }, { points, boardWidth: BoardWidth, boardHeight: BoardHeight });
    assert.ok(shown.width >= canvas.width, `${what}: drawn from pictures too small`);
    const channels = (c) => [c >> 16 & 255, c >> 8 & 255, c & 255];
    points.forEach(([bx, by], i) => {
      const from = shown.samples[i];
      const to = canvas.pixels[Math.floor(by * canvas.height / BoardHeight) * canvas.width +
                               Math.floor(bx * canvas.width / BoardWidth)];
      const off = Math.max(...channels(from).map((v, k) => Math.abs(v - channels(to)[k])));
      assert.ok(off <= 96, `${what}: board pixel ${bx},${by} shows ${Hex(to)}, not ${Hex(from)}`);
    });
  }

  // The page takes a tap within 500 ms and 24 CSS pixels of the one before for the second of
  // a double tap. A tap meant on its own waits out that time only when it lands that near the
  // board's last tap; every other tap goes at once.
  const DoubleTapTime = 500;
  const DoubleTapDistance = 24;
  const lastTaps = new WeakMap();
  async function AwayFromADoubleTap(page, cssX, cssY) {
    const last = lastTaps.get(page);
    if (last && Math.hypot(cssX - last.cssX, cssY - last.cssY) <= DoubleTapDistance) {
      const left = last.time + DoubleTapTime + 50 - Date.now();
      if (left > 0) await page.waitForTimeout(left);
    }
  }
  function TappedAt(page, cssX, cssY) {
    lastTaps.set(page, { cssX, cssY, time: Date.now() });
  }

  // A real tap at board pixel (x, y) as the screen shows it: the middle of the device pixel
  // that shows that board pixel's middle, never taken for the second of a double tap. Returns
  // the board pixel the page's own pointer event puts it on, floored from its exact position.
  async function TapBoard(page, layout, x, y) {
    const cssX = layout.box.x + (x + 0.5) * layout.box.width / BoardWidth;
    const cssY = layout.box.y + (y + 0.5) * layout.box.height / BoardHeight;
    await AwayFromADoubleTap(page, cssX, cssY);
    // The listener is in place before the tap is sent: the browser may hand the page its
    // input ahead of a script sent before it.
    await page.evaluate(() => {
      window.lastBoardPress = null;
      document.getElementById('board').addEventListener('pointerdown', (event) => {
        window.lastBoardPress = { x: event.clientX, y: event.clientY, type: event.pointerType };
      }, { once: true });
    });
    await page.touchscreen.tap(cssX, cssY);
    const event = await WaitFor('the tap to reach the board', () => page.evaluate(
      () => window.lastBoardPress), { timeout: 10_000 }).catch(async (error) => {
      const under = await page.evaluate(([x, y]) => {
        const element = document.elementFromPoint(x, y);
        return element ? element.outerHTML.slice(0, 120) : 'nothing';
      }, [cssX, cssY]);
      throw new Error(`${error.message}: at ${cssX}, ${cssY} the page has ${under}`);
    });
    TappedAt(page, cssX, cssY);
    assert.equal(event.type, 'touch');
    await Settle(page);
    return {
      x: Math.floor((event.x - layout.box.x) * BoardWidth / layout.box.width),
      y: Math.floor((event.y - layout.box.y) * BoardHeight / layout.box.height),
    };
  }

  async function TapMenu(page, menu, item) {
    await page.tap(menu);
    await page.tap(item);
    await Settle(page);
  }

  for (const { name, viewport, scale } of Profiles) {
    test(`on ${name} the board fits, shows crisp, and plays by touch`, async () => {
      const browser = await LaunchBrowser({ viewport, deviceScaleFactor: scale, isMobile: true,
                                            hasTouch: true });
      try {
        const page = await OpenPage(browser.context, site.url);
        let layout = await Layout(page);
        AssertFitted(layout, scale, 'before a game');
        await TapMenu(page, '#game-menu-title', '[data-command="start"]');
        let game = await AssertTouchGame(page);
        await AssertCanvasShowsBoard(page, layout, scale, 'a new game');

        // Taps on the grey, the cat, a cross, an open disc and then the fence it got: only the
        // open disc is walled, and the cat steps once.
        const cross = game.codes.findIndex((code) => code === PresetWall);
        const [open] = FarOpenCells(game);
        const taps = [
          { what: 'the grey between two discs', x: Origin(1).x + 44, y: Origin(1).y + 20 },
          { what: 'a disc\'s grey corner', x: Origin(open).x + 1, y: Origin(open).y + 1 },
          { what: 'the cat', ...Centre(game.cat) },
          { what: 'a cross', ...Centre(cross) },
          { what: 'an open disc', ...Centre(open) },
          { what: 'the fence just placed', ...Centre(open) },
        ];
        for (const tap of taps) {
          const before = await GameOf(page);
          const pixel = await TapBoard(page, layout, tap.x, tap.y);
          assert.deepEqual(pixel, { x: tap.x, y: tap.y }, `${tap.what}: the tap's board pixel`);
          const after = await GameOf(page);
          const colour = before.surface[tap.y * BoardWidth + tap.x];
          const takes = colour !== BackgroundGray && before.codes[open] === 0 && tap.x === Centre(open).x &&
                        tap.y === Centre(open).y;
          assert.equal(after.codes[open], takes || before.codes[open] === PlayerWall ? PlayerWall : 0,
                       `${tap.what}: the open disc's wall`);
          if (!takes) AssertSameGame(after, before, tap.what);
          else assert.notEqual(after.cat, before.cat, `${tap.what}: the cat did not step`);
        }
        game = await AssertTouchGame(page);
        await AssertCanvasShowsBoard(page, layout, scale, 'after the taps');

        // A double tap walls one disc, and neither zooms nor scrolls the page.
        const [other] = FarOpenCells(game);
        const before = await GameOf(page);
        const point = { x: layout.box.x + (Centre(other).x + 0.5) * layout.box.width / BoardWidth,
                        y: layout.box.y + (Centre(other).y + 0.5) * layout.box.height / BoardHeight };
        await AwayFromADoubleTap(page, point.x, point.y);
        await page.touchscreen.tap(point.x, point.y);
        await page.touchscreen.tap(point.x, point.y);
        TappedAt(page, point.x, point.y);
        await Settle(page);
        const after = await GameOf(page);
        assert.equal(after.codes.filter((c) => c === PlayerWall).length,
                     before.codes.filter((c) => c === PlayerWall).length + 1, 'a double tap\'s walls');
        AssertFitted(await Layout(page), scale, 'after a double tap');

        // A second finger does nothing: two fingers down at once on two open discs wall only
        // the first finger's.
        const cdp = await browser.context.newCDPSession(page);
        const [first, second] = FarOpenCells(after);
        const at = (cell) => ({ x: layout.box.x + (Centre(cell).x + 0.5) * layout.box.width / BoardWidth,
                                y: layout.box.y + (Centre(cell).y + 0.5) * layout.box.height / BoardHeight });
        await AwayFromADoubleTap(page, at(first).x, at(first).y);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart',
          touchPoints: [{ ...at(first), id: 1 }, { ...at(second), id: 2 }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await Settle(page);
        const twoFingers = await GameOf(page);
        assert.equal(twoFingers.codes[first], PlayerWall, 'the first finger\'s disc');
        assert.equal(twoFingers.codes[second], 0, 'the second finger\'s disc');
        await cdp.detach();

        // Turning the device keeps the game and fits the board again.
        await page.setViewportSize({ width: viewport.height, height: viewport.width });
        layout = await FittedAfterTurning(page, viewport.height, scale);
        AssertSameGame(await GameOf(page), twoFingers, 'the game after turning');
        await AssertCanvasShowsBoard(page, layout, scale, 'turned');
        await ClosePage(page);
      } finally {
        await browser.close();
      }
    });
  }

  // The board the game holds is what the surface shows.
  async function AssertTouchGame(page) {
    const game = await GameOf(page);
    AssertSamePixels(game.surface, ExpectedBoard(game), 'surface against the game');
    return game;
  }

  test('on a phone the end box opens, survives turning the phone, and closes by tap', async () => {
    const scale = 3;
    const browser = await LaunchBrowser({ viewport: { width: 360, height: 740 },
                                          deviceScaleFactor: scale, isMobile: true, hasTouch: true });
    try {
      const page = await OpenPage(browser.context, site.url);
      let layout = await Layout(page);
      const ended = await PressFarUntilAGameEnds(page, {
        start: () => TapMenu(page, '#game-menu-title', '[data-command="start"]'),
        press: (cell) => TapBoard(page, layout, Centre(cell).x, Centre(cell).y),
      });
      assert.equal(ended && (await InfoBox(page)).open, true, 'the end box');
      await page.setViewportSize({ width: 740, height: 360 });
      layout = await FittedAfterTurning(page, 740, scale);
      const box = await InfoBox(page);
      assert.equal(box.open && box.modal, true, 'the box is still open and modal');
      await page.tap('#info button');
      await WaitFor('the box to close', async () => !(await InfoBox(page)).open);
      assert.equal(await page.evaluate(() => window.morlune.state()), Over);

      // About by tap too, closed by its button.
      await TapMenu(page, '#help-menu-title', '[data-command="about"]');
      assert.equal(await page.evaluate(() => document.getElementById('about').open), true);
      await page.tap('#about button');
      assert.equal(await page.evaluate(() => document.getElementById('about').open), false);
      await ClosePage(page);
    } finally {
      await browser.close();
    }
  });

  test('the page follows a dark system setting around the board, and the board not at all', async () => {
    const browser = await LaunchBrowser({ colorScheme: 'dark' });
    try {
      const page = await OpenPage(browser.context, site.url);
      await StartGameByMouse(page);
      const colours = await page.evaluate(() => ({
        page: getComputedStyle(document.documentElement).backgroundColor,
        menubar: getComputedStyle(document.querySelector('.menubar')).backgroundColor,
      }));
      const lightness = (css) => css.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b) / 3;
      assert.ok(lightness(colours.page) < 64 && lightness(colours.menubar) < 64,
                `dark around the board: ${JSON.stringify(colours)}`);
      await AssertBoardShown(page);
      await ClosePage(page);
    } finally {
      await browser.close();
    }
  });
});

// ---- The player's language

// Russian counts in three forms: 1, 21, 101...; 2 to 4, 22 to 24...; the rest.
function RussianWalls(count) {
  if (count % 10 === 1 && count % 100 !== 11) return 'стену';
  if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 10 || count % 100 >= 20)) {
    return 'стены';
  }
  return 'стен';
}

const English = {
  lang: 'en', titles: ['<u>G</u>ame', '<u>H</u>elp'],
  items: ['<u>N</u>ew Game', `<u>U</u>ndo${Keys('Ctrl+Z')}`, `<u>R</u>edo${Keys('Ctrl+Y')}`,
          'Res<u>t</u>art', '<u>B</u>oard Code…', `<u>H</u>int${Keys('H')}`, 'Fewest <u>W</u>alls…',
          '<u>A</u>bout', 'How to <u>P</u>lay'],
  keys: ['g', 'h', 'n', 'u', 'r', 't', 'b', 'h', 'w', 'a', 'p'], aboutCaption: 'About Morlune', aboutName: 'Morlune',
  howToPlay: ['How to Play', 'Goal: wall the cat in before it escapes to the rim of the board.'],
  description: 'Trap the cat: block one cell each turn and keep the cat from reaching the edge of the board.',
  aboutCredit: 'Made by Velko', ok: 'OK', caption: 'Game Over', escaped: 'The cat got away!',
  won: (n) => `The cat is trapped! You used ${n} ${n === 1 ? 'wall' : 'walls'}.`,
};

const Languages = [
  { languages: 'en-US', ...English },
  // Polish has no catalog: the next language the browser asks for has one.
  { languages: 'pl-PL,en-US', ...English },
  { languages: 'zh-TW', lang: 'zh-TW', titles: ['遊戲(<u>F</u>)', '說明(<u>H</u>)'],
    items: ['開始遊戲(<u>S</u>)', `復原(<u>U</u>)${Keys('Ctrl+Z')}`, `重做(<u>R</u>)${Keys('Ctrl+Y')}`,
            '重新開始(<u>T</u>)', '棋盤編號(<u>B</u>)…', `提示(<u>H</u>)${Keys('H')}`,
            '最少幾道柵欄(<u>W</u>)…', '關於(<u>A</u>)', '玩法(<u>P</u>)'],
    keys: ['f', 'h', 's', 'u', 'r', 't', 'b', 'h', 'w', 'a', 'p'],
    aboutCaption: '關於 Morlune遊戲', aboutName: 'Morlune遊戲', aboutCredit: '由 Velko 製作',
    description: '圍住貓：每回合堵住一個格子，別讓貓跑到棋盤邊上。',
    ok: '確定', caption: '遊戲結束', escaped: '貓逃跑了！', won: (n) => `貓被圍住了！一共用了${n}步。` },
  { languages: 'ru-RU,ru', lang: 'ru', titles: ['<u>И</u>гра', '<u>С</u>правка'],
    items: ['<u>Н</u>овая игра', `<u>О</u>тменить ход${Keys('Ctrl+Z')}`,
            `<u>В</u>ернуть ход${Keys('Ctrl+Y')}`, 'Начать <u>з</u>аново', '<u>К</u>од доски…',
            `<u>П</u>одсказка${Keys('H')}`, '<u>М</u>инимум стен…', '<u>О</u>б игре',
            '<u>К</u>ак играть'],
    keys: ['и', 'с', 'н', 'о', 'в', 'з', 'к', 'п', 'м', 'о', 'к'],
    aboutCaption: 'Об игре Morlune', aboutName: 'Morlune', aboutCredit: 'Автор: Velko', ok: 'ОК',
    description: 'Окружите кота: каждый ход перекрывайте одну клетку и не дайте ему добраться до края поля.',
    caption: 'Игра окончена', escaped: 'Кот сбежал!', typedKeys: false,
    won: (n) => `Кот окружён! Вы поставили ${n} ${RussianWalls(n)}.` },
];

// Plays games until one ends the way `wanted` says ('won' with the greedy player, 'escaped'
// with presses far from the cat), closing the boxes of the others; returns that end's box
// and the walls the player placed.
async function PlayUntil(page, wanted) {
  for (let games = 0; games < 100; ++games) {
    await StartGameByMouse(page);
    for (let accepted = 1; accepted <= 60; ++accepted) {
      const before = await GameOf(page);
      const cell = wanted === 'won' ? GreedyMove(before) : FarOpenCells(before)[0];
      await ClickBoard(page, Centre(cell).x, Centre(cell).y);
      await Settle(page);
      const box = await InfoBox(page);
      if (!box.open) continue;
      const ended = (await GameOf(page));
      const escaped = IsRim(ended.cat);
      await page.click('#info button');
      await Settle(page);
      if (escaped === (wanted === 'escaped')) return { box, accepted };
      break;
    }
  }
  assert.fail(`no game ${wanted} in 100`);
}

describe('the player\'s language', () => {
  let browser;
  before(async () => { browser = await LaunchLanguageBrowser(); });
  after(async () => { if (browser) await browser.close(); });

  test('a browser asking for en-US has its board read and played through the accessibility tree in English', async () => {
    const page = await browser.OpenPageIn(site.url, 'en-US');
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await Loaded(page);
    await PlayThroughTree(page, EnglishSpeech);
    AssertNamesMatch(await ReaderView(await page.context().newCDPSession(page)), await GameOf(page),
                     EnglishSpeech, 'the game over');
    await page.close();
    assert.deepEqual(errors, [], 'script errors on the page');
  });

  test('a browser asking for en-US is told the fewest walls in English', async () => {
    const page = await browser.OpenPageIn(site.url, 'en-US');
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await Loaded(page);
    await AssertFewestWallsBox(page, FewestWallsWords.en);
    await page.close();
    assert.deepEqual(errors, [], 'script errors on the page');
  });

  for (const language of Languages) {
    test(`a browser asking for ${language.languages} plays in ${language.lang}`, async () => {
      const page = await browser.OpenPageIn(site.url, language.languages);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await Loaded(page);

      assert.equal(await page.getAttribute('html', 'lang'), language.lang);
      // The manifest an installing browser reads describes the game in the same language.
      const cdp = await page.context().newCDPSession(page);
      await WaitFor('the manifest in the page\'s language', async () => {
        const manifest = await cdp.send('Page.getAppManifest');
        return manifest.errors.length === 0 &&
          JSON.parse(manifest.data || '{}').description === language.description;
      });
      const { data } = await cdp.send('Page.getAppManifest');
      assert.deepEqual([JSON.parse(data).lang, JSON.parse(data).name], [language.lang, 'Morlune']);
      const inner = (selector) => page.$$eval(selector, (all) => all.map((e) => e.innerHTML));
      const mnemonics = (selector) => page.$$eval(selector, (all) => all.map((e) => e.dataset.mnemonic));
      assert.deepEqual(await inner('.menu-title'), language.titles);
      assert.deepEqual(await inner('.menu-items button'), language.items);
      assert.deepEqual([...await mnemonics('.menu-title'), ...await mnemonics('.menu-items button')],
                       language.keys);

      // The access keys open the menus and choose their items, as the page's own do (the
      // test's keyboard types Latin and Chinese layouts' keys only).
      if (language.typedKeys === false) {
        await page.click('#help-menu-title');
        await page.click('[data-command="about"]');
      } else {
        await page.keyboard.press(`Alt+${language.keys[1]}`);
        assert.equal(await page.isVisible('#help-menu'), true, 'the help menu opens by its key');
        // About's key, after the menu titles' and the game menu's items'.
        await page.keyboard.press(language.keys[9]);
      }
      assert.equal(await page.isVisible('#about'), true, 'About opens');
      assert.equal(await page.textContent('#about .box-caption'), language.aboutCaption);
      assert.equal(await page.textContent('#about-name'), language.aboutName);
      assert.equal(await page.textContent('#about-credit'), language.aboutCredit);
      assert.equal(await page.textContent('#about button'), language.ok);
      await page.keyboard.press('Escape');
      if (language.howToPlay) {
        await page.click('#help-menu-title');
        await page.click('[data-command="how-to-play"]');
        assert.deepEqual([await page.textContent('#how-to-play .box-caption'),
                          await page.textContent('#how-to-play-text p')], language.howToPlay);
        assert.equal(await page.textContent('#how-to-play button'), language.ok);
        await page.keyboard.press('Escape');
      }

      const lost = await PlayUntil(page, 'escaped');
      assert.deepEqual([lost.box.caption, lost.box.text, lost.box.buttons],
                       [language.caption, language.escaped, [language.ok]]);
      const won = await PlayUntil(page, 'won');
      assert.deepEqual([won.box.caption, won.box.text],
                       [language.caption, language.won(won.accepted)]);

      await page.close();
      assert.deepEqual(errors, [], 'script errors on the page');
    });
  }
});
