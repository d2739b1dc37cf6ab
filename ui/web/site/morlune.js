// The page around the game: it loads the program (which carries the pictures), presents the
// board, runs the menus and the message boxes, forwards presses and the board's keys, and keeps
// the board's grid for screen readers. The game itself, the keyboard cursor and every text the
// grid speaks are in the program.
'use strict';

(() => {
  // The board's facts come from the program, written into the canvas when the site was laid
  // out: its size, its cells, and the grey it shows before any game.
  const board = document.getElementById('board');
  const BoardWidth = board.width;
  const BoardHeight = board.height;
  const BoardSide = Number(board.dataset.side);  // cells a row, and rows
  // The canvas keeps exactly the bytes it is given, in memory rather than on the GPU.
  const boardContext = board.getContext('2d', { willReadFrequently: true });
  // The board as screen readers have it: a grid of its cells, which holds the board's keyboard
  // in the canvas's stead, and a live region that tells each turn.
  const grid = document.getElementById('board-grid');
  const announcement = document.getElementById('announcement');
  const info = document.getElementById('info');
  const about = document.getElementById('about');
  const menus = Array.from(document.querySelectorAll('.menu'), (element) => ({
    title: element.querySelector('.menu-title'),
    list: element.querySelector('.menu-items'),
    items: Array.from(element.querySelectorAll('.menu-items button')),
  }));

  let game = null;        // the program, once it is loaded and the board is open
  let busy = false;       // a command or a press is being handled, message box included
  let gameStarted = false;
  let openMenu = null;
  let toldThisCommand = '';  // what the command being handled had told, for its end box

  // ---- Fitting the board to the screen

  const page = document.querySelector('.window');
  const menubar = document.querySelector('.menubar');

  function DeviceScale() {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  }

  // The CSS pixels the board may take: the viewport less the menu bar and the page's margins.
  function BoardRoom() {
    const style = getComputedStyle(document.body);
    const viewport = document.documentElement;
    return {
      width: viewport.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      height: viewport.clientHeight - menubar.getBoundingClientRect().height -
              parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
  }

  // The board keeps its shape and is shown as large as fits, never larger than its own size.
  // The canvas holds one pixel per device pixel of the size it is shown at; zoomed out with
  // room to spare, it keeps the board's own pixels.
  // (The style sheet fits the board the same way in whole CSS pixels for the first frame, and
  // leaves out the page's margins on a screen too small for the board with them.)
  function BoardFit() {
    const scale = DeviceScale();
    const room = BoardRoom();
    const fit = Math.min(1, room.width / BoardWidth, room.height / BoardHeight);
    if (fit >= 1 && scale <= 1) return { width: BoardWidth, height: BoardHeight, scale: 1 };
    if (fit >= 1) {
      return { width: Math.round(BoardWidth * scale), height: Math.round(BoardHeight * scale),
               scale };
    }
    // Shrunk to fit, it must not grow past the room by rounding, and its size in CSS pixels
    // must be one the browser lays out exactly, or the canvas would be resampled.
    const granule = DeviceGranule(scale);
    const shrink = (length) => Math.max(granule, Math.floor(length * fit * scale / granule) * granule);
    return { width: shrink(BoardWidth), height: shrink(BoardHeight), scale };
  }

  // The fewest device pixels that make a whole number of the browser's layout units (1/64 of
  // a CSS pixel): a length in device pixels that is a multiple of it is laid out exactly.
  function DeviceGranule(scale) {
    for (let granule = 1; granule <= 64; ++granule) {
      const units = granule / scale * 64;
      if (Math.abs(units - Math.round(units)) < 1e-6) return granule;
    }
    return 1;
  }

  // The board before the program is ready: the grey it shows before any game.
  function PaintGreyBoard() {
    boardContext.fillStyle = board.dataset.background;
    boardContext.fillRect(0, 0, board.width, board.height);
  }

  // Sizes the board for the room and the display's scale now, and has the program draw for
  // it. Setting the canvas's size clears it, so then the whole board is put back.
  let shownScale = null;
  function FitBoard() {
    const fit = BoardFit();
    const cssWidth = fit.width / fit.scale;
    board.style.width = `${cssWidth}px`;
    board.style.height = `${fit.height / fit.scale}px`;
    page.style.width = `${cssWidth}px`;
    // Centred, with the board's left edge on a device pixel that the layout reaches exactly.
    const granule = DeviceGranule(fit.scale);
    const left = (document.documentElement.clientWidth - cssWidth) / 2 * fit.scale;
    page.style.marginLeft = `${Math.max(0, Math.floor(left / granule) * granule / fit.scale)}px`;
    const resized = board.width !== fit.width || board.height !== fit.height;
    if (resized) {
      board.width = fit.width;
      board.height = fit.height;
    }
    if (!game) {
      if (resized) PaintGreyBoard();
      return;
    }
    const deviceScale = fit.width / BoardWidth;
    if (deviceScale !== shownScale) {
      shownScale = deviceScale;
      game._morlune_set_device_scale(deviceScale);
    }
    if (resized) game._morlune_present_all();
  }

  // ---- Presenting the board and showing messages, for the program

  // Where the program's pixels are put first when they are not the canvas's own size.
  let staging = null;

  // (x, y, width, height) is in the pixels of the board as the program shows it, boardWidth by
  // boardHeight: pictures made for the canvas's scale land one to one on it. Others are fitted
  // to it, scaled smoothly, except the board's own pixels enlarged, which stay sharp blocks.
  function PresentBoard(rgba, x, y, width, height, boardWidth, boardHeight) {
    const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                                 width, height);
    if (boardWidth === board.width && boardHeight === board.height) {
      boardContext.putImageData(pixels, x, y);
      return;
    }
    if (!staging || staging.canvas.width !== boardWidth ||
        staging.canvas.height !== boardHeight) {
      const canvas = document.createElement('canvas');
      canvas.width = boardWidth;
      canvas.height = boardHeight;
      staging = canvas.getContext('2d', { willReadFrequently: true });
    }
    staging.putImageData(pixels, x, y);
    const smooth = boardWidth > BoardWidth || board.width < boardWidth;
    // Smoothing reads a pixel's neighbours too, so a margin keeps the edges seamless.
    const margin = smooth ? 1 : 0;
    const left = Math.max(0, x - margin);
    const top = Math.max(0, y - margin);
    const right = Math.min(boardWidth, x + width + margin);
    const bottom = Math.min(boardHeight, y + height + margin);
    const sx = board.width / boardWidth;
    const sy = board.height / boardHeight;
    boardContext.imageSmoothingEnabled = smooth;
    boardContext.imageSmoothingQuality = 'high';
    boardContext.drawImage(staging.canvas, left, top, right - left, bottom - top, left * sx,
                           top * sy, (right - left) * sx, (bottom - top) * sy);
  }


  // A scale change shows in a media query for the current resolution no longer matching
  // (moving to another monitor, zooming); a resize catches turning the device, resizing the
  // window, and browsers that miss the query.
  function WatchDeviceScale() {
    const query = window.matchMedia(`(resolution: ${DeviceScale()}dppx)`);
    query.addEventListener('change', () => {
      FitBoard();
      WatchDeviceScale();
    }, { once: true });
  }
  WatchDeviceScale();
  window.addEventListener('resize', FitBoard);

  // Settles when the player closes the box, with OK, Enter, Space or Esc. The browser then
  // gives the focus back to where it was: a key or a press on the board leaves it there.
  // A screen reader reads the box as the turn that ended the game, which holds its message: the
  // live region is out of reach behind a modal box, and may not have been read before it opened.
  function ShowInfo(text, caption) {
    CloseMenu(false);
    document.getElementById('info-caption').textContent = caption;
    document.getElementById('info-text').textContent = text;
    document.getElementById('info-told').textContent = toldThisCommand || text;
    return new Promise((resolve) => {
      info.addEventListener('close', () => resolve(), { once: true });
      info.showModal();
      info.querySelector('button').focus();
    });
  }

  // ---- Commands and presses; one at a time, each to its end

  async function Run(action) {
    if (!game || busy) return;
    busy = true;
    toldThisCommand = '';
    try {
      await action();
    } finally {
      busy = false;
      ShowBoardToReaders();
    }
  }

  // A game started from the menu leaves the keyboard on the board.
  function StartGame() {
    // Given before the program is ready, the command waits for it rather than being lost.
    if (!game) return loaded.then(StartGame);
    return Run(() => {
      gameStarted = true;
      game._morlune_start_game();
      grid.focus({ preventScroll: true });
    });
  }

  function Press(x, y) {
    return Run(() => game.ccall('morlune_press', null, ['number', 'number'], [x, y],
                                { async: true }));
  }

  // The board's keys by BoardKey's numbers: Left, Right, Up, Down, Activate. Enter or Space
  // may wall a cell and end the game in a message, so a key is handled as a press is.
  const BoardKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Enter: 4, ' ': 4 };

  function Key(key) {
    return Run(() => game.ccall('morlune_key', null, ['number'], [key], { async: true }));
  }

  // A cell a screen reader activated (it clicks the cell's element): the board takes the
  // keyboard, with the cursor on that cell, which takes the player's turn as Enter there would.
  function ActivateCell(cell) {
    grid.focus({ preventScroll: true });
    return Run(() => game.ccall('morlune_activate', null, ['number'], [cell], { async: true }));
  }

  function ShowAbout() {
    if (!about.open) about.show();
    about.querySelector('button').focus({ preventScroll: true });
  }

  const Commands = { start: StartGame, about: ShowAbout };

  // Only a plain left press counts, and the second press of a double-click (or of a double
  // tap) counts for nothing, as on the desktop; a third starts over. Board pixels are CSS
  // pixels, floored from the exact position, whatever the zoom or the size the board is
  // shown at.
  function PressAt(clientX, clientY) {
    if (openMenu) {
      CloseMenu(false);
      return;
    }
    const bounds = board.getBoundingClientRect();
    const x = Math.floor((clientX - bounds.left) * BoardWidth / bounds.width);
    const y = Math.floor((clientY - bounds.top) * BoardHeight / bounds.height);
    if (x < 0 || y < 0 || x >= BoardWidth || y >= BoardHeight) return;
    Press(x, y);
  }

  // A finger or a pen presses on its pointerdown; taking that event keeps the browser from
  // making up mouse events after it, so a tap is one press. Only the first finger counts. The
  // page tells a double tap by the desktop's usual time and a distance shorter than any two
  // discs' centres are apart on the smallest board.
  const DoubleTapTime = 500;
  const DoubleTapDistance = 24;
  let lastTap = null;
  function IsSecondTap(event) {
    const second = lastTap !== null && lastTap.type === event.pointerType &&
        event.timeStamp - lastTap.time <= DoubleTapTime &&
        Math.hypot(event.clientX - lastTap.x, event.clientY - lastTap.y) <= DoubleTapDistance;
    lastTap = second ? null : { type: event.pointerType, time: event.timeStamp,
                                x: event.clientX, y: event.clientY };
    return second;
  }

  // The mouse's press is taken on the mousedown that follows its pointerdown, which carries
  // the system's click count, at the exact position the pointerdown gave (mouse events carry
  // whole CSS pixels, rounded).
  let mousePointer = null;
  board.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse') {
      mousePointer = { x: event.clientX, y: event.clientY };
      return;
    }
    // The press is kept from the browser, focus included: the board takes the keyboard itself.
    event.preventDefault();
    grid.focus({ preventScroll: true });
    if (!event.isPrimary || event.button !== 0 || IsSecondTap(event)) return;
    PressAt(event.clientX, event.clientY);
  });
  board.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') mousePointer = { x: event.clientX, y: event.clientY };
  });
  board.addEventListener('mousedown', (event) => {
    event.preventDefault();
    grid.focus({ preventScroll: true });
    if (event.button !== 0 || event.detail % 2 === 0) {
      if (openMenu) CloseMenu(false);
      return;
    }
    let { clientX, clientY } = event;
    if (mousePointer && Math.abs(mousePointer.x - clientX) < 1 &&
        Math.abs(mousePointer.y - clientY) < 1) {
      ({ x: clientX, y: clientY } = mousePointer);
    }
    PressAt(clientX, clientY);
  });
  board.addEventListener('contextmenu', (event) => event.preventDefault());

  // Keys on the board, once it has the keyboard; with no other key held, so that Alt+F and the
  // browser's own shortcuts stay theirs. The board's keys are its alone: they do not scroll.
  grid.addEventListener('keydown', (event) => {
    if (openMenu || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
        event.isComposing) {
      return;
    }
    const key = BoardKeys[event.key];
    if (key === undefined) return;
    event.preventDefault();
    Key(key);
  });

  grid.addEventListener('click', (event) => {
    const cell = event.target.closest('[data-cell]');
    if (cell) ActivateCell(Number(cell.dataset.cell));
  });

  // Should the browser drop the canvas's pixels, the board puts them back.
  board.addEventListener('contextrestored', () => {
    if (game) game._morlune_present_all();
  });

  // ---- The board for screen readers

  // The grid's cells by number from 1, row by row as the board's, and what stood on each when
  // it was last named (the program's numbers for open, cat, fence, cross).
  const cellElements = [null];
  const namedContents = [null];

  // The grid has its cells from the first game on: before that the board shows none.
  function BuildGrid() {
    const rows = [];
    for (let row = 0; row < BoardSide; ++row) {
      const element = document.createElement('div');
      element.setAttribute('role', 'row');
      for (let column = 0; column < BoardSide; ++column) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.id = `cell-${cellElements.length}`;
        cell.dataset.cell = cellElements.length;
        cellElements.push(cell);
        namedContents.push(-1);
        element.append(cell);
      }
      rows.push(element);
    }
    grid.replaceChildren(...rows);
  }

  // Names again the cells on which something changed, and makes the cursor's cell the grid's
  // active one, which a screen reader then speaks.
  function ShowBoardToReaders() {
    if (!gameStarted) return;
    if (cellElements.length === 1) BuildGrid();
    for (let cell = 1; cell < cellElements.length; ++cell) {
      const content = game._morlune_cell_content(cell);
      if (content === namedContents[cell]) continue;
      namedContents[cell] = content;
      cellElements[cell].textContent =
        game.ccall('morlune_cell_name', 'string', ['number'], [cell]);
    }
    if (game._morlune_cursor_exists()) {
      grid.setAttribute('aria-activedescendant', cellElements[game._morlune_cursor_cell()].id);
    }
  }

  // What the program tells of a new game or a turn, the turn that ends a game before its box:
  // each in an element of its own, so that a screen reader speaks it even when it repeats.
  function Announce(text) {
    ShowBoardToReaders();
    toldThisCommand = text;
    const line = document.createElement('p');
    line.textContent = text;
    announcement.replaceChildren(line);
  }

  // ---- Menus: mouse, and the keyboard with the underlined letters

  function OpenMenu(menu, focusItem) {
    if (openMenu !== menu) CloseMenu(false);
    openMenu = menu;
    menu.list.hidden = false;
    menu.title.setAttribute('aria-expanded', 'true');
    (focusItem ? menu.items[0] : menu.title).focus();
  }

  function CloseMenu(keepFocus) {
    if (!openMenu) return;
    const menu = openMenu;
    openMenu = null;
    menu.list.hidden = true;
    menu.title.setAttribute('aria-expanded', 'false');
    if (keepFocus) menu.title.focus();
    else if (menu.list.contains(document.activeElement) || document.activeElement === menu.title) {
      document.activeElement.blur();
    }
  }

  function Activate(item) {
    CloseMenu(false);
    Commands[item.dataset.command]();
  }

  for (const menu of menus) {
    menu.title.addEventListener('click', () => {
      if (openMenu === menu) CloseMenu(false);
      else OpenMenu(menu, false);
    });
    // With one menu open, pointing at another title opens that one instead.
    menu.title.addEventListener('mouseenter', () => {
      if (openMenu && openMenu !== menu) OpenMenu(menu, false);
    });
    for (const item of menu.items) item.addEventListener('click', () => Activate(item));
  }

  // A press elsewhere closes an open menu; on the board, the press does (and then counts for
  // nothing).
  document.addEventListener('pointerdown', (event) => {
    if (event.target === board) return;
    if (openMenu && !openMenu.title.parentElement.contains(event.target)) CloseMenu(false);
  });

  function Letter(event) {
    return event.code.startsWith('Key') ? event.code.slice(3).toLowerCase()
                                        : event.key.toLowerCase();
  }

  document.addEventListener('keydown', (event) => {
    // An open message box keeps every key for itself; Esc, Enter and Space close it.
    if (info.open || event.ctrlKey || event.metaKey || event.isComposing) return;
    if (event.key === 'Escape') {
      if (openMenu) {
        CloseMenu(true);
        event.preventDefault();
      } else if (about.open) {
        about.close();
        event.preventDefault();
      }
      return;
    }
    const letter = Letter(event);
    if (event.altKey && !event.shiftKey) {
      const menu = menus.find((candidate) => candidate.title.dataset.mnemonic === letter);
      if (menu) {
        event.preventDefault();
        OpenMenu(menu, true);
        return;
      }
    }
    if (!openMenu || event.shiftKey) return;
    const item = openMenu.items.find((candidate) => candidate.dataset.mnemonic === letter);
    if (item) {
      event.preventDefault();
      Activate(item);
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      event.preventDefault();
      const step = event.key === 'ArrowLeft' ? menus.length - 1 : 1;
      OpenMenu(menus[(menus.indexOf(openMenu) + step) % menus.length], true);
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const items = openMenu.items;
      const at = items.indexOf(document.activeElement);
      const step = event.key === 'ArrowUp' ? items.length - 1 : 1;
      items[at < 0 ? 0 : (at + step) % items.length].focus();
    }
  });

  // ---- Loading

  // ---- The player's language: the program chooses the catalog and holds every text

  // A menu text with its access key after '&' ("&Game", "游戏(&F)"): the key underlined, and
  // the letter that opens or chooses it.
  function ShowMenuText(element, text) {
    const mark = text.indexOf('&');
    const key = mark >= 0 ? text.charAt(mark + 1) : '';
    const underlined = document.createElement('u');
    underlined.textContent = key;
    element.replaceChildren(text.slice(0, Math.max(mark, 0)), ...(key ? [underlined] : []),
                            text.slice(mark >= 0 ? mark + 2 : 0));
    element.dataset.mnemonic = key.toLowerCase();
  }

  // The page's texts by the program's numbers (ui/web/PageLanguage.cpp).
  function PageText(program, which) {
    return program.ccall('morlune_page_text', 'string', ['number'], [which]);
  }

  function ShowTexts(program) {
    program.ccall('morlune_choose_language', null, ['string'],
                  [(navigator.languages || [navigator.language || '']).join('\n')]);
    const text = (which) => PageText(program, which);
    ShowMenuText(menus[0].title, text(0));
    ShowMenuText(menus[0].items[0], text(1));
    ShowMenuText(menus[1].title, text(2));
    ShowMenuText(menus[1].items[0], text(3));
    about.querySelector('.box-caption').textContent = text(4);
    document.getElementById('about-name').textContent = text(5);
    document.getElementById('about-credit').textContent = text(6);
    for (const button of document.querySelectorAll('.box-buttons button')) {
      button.textContent = text(7);
    }
    document.documentElement.lang = text(9);
    grid.setAttribute('aria-label', text(10));
  }

  // The page names its manifest only when it stays with its build: the browser then fetches
  // the manifest and its icons through the worker, and while it does (which a headless
  // Chromium was seen doing for over a minute) the worker counts as busy, and a busy worker is
  // not replaced, so a newer build could not take the page over. A page that a worker serves
  // while a newer one waits is about to be taken over (KeepSiteOffline), and names none; the
  // page it reloads as names its own.
  async function DescribeAppUnlessTakingOver(description, lang) {
    if ('serviceWorker' in navigator && navigator.serviceWorker.controller) {
      const registration = await navigator.serviceWorker.getRegistration().catch(() => null);
      if (registration && registration.waiting) return;
    }
    await DescribeApp(description, lang);
  }

  // The manifest an installing browser reads, with the description and language the player
  // reads: the site's own, rewritten and handed over as a blob, its addresses made absolute
  // since a blob's address is no base for them; the site's own as it is if that fails.
  async function DescribeApp(description, lang) {
    const link = document.createElement('link');
    link.rel = 'manifest';
    const base = new URL(document.body.dataset.manifest, document.baseURI);
    link.href = base.href;
    try {
      const manifest = await (await fetch(base)).json();
      const absolute = (address) => new URL(address, base).href;
      manifest.description = description;
      manifest.lang = lang;
      manifest.start_url = absolute(manifest.start_url);
      manifest.scope = absolute(manifest.scope);
      manifest.id = manifest.start_url;
      manifest.icons = manifest.icons.map((icon) => ({ ...icon, src: absolute(icon.src) }));
      link.href = URL.createObjectURL(
        new Blob([JSON.stringify(manifest)], { type: 'application/manifest+json' }));
    } catch {
      // The site's manifest, as written, stands.
    }
    document.head.append(link);
  }

  // The program's loader made ready with that code; fails if the code cannot be had.
  function StartProgram(code) {
    return new Promise((resolve, reject) => {
      createMorluneCore({
        presentBoard: PresentBoard,
        showInfo: ShowInfo,
        announce: Announce,
        instantiateWasm(imports, receive) {
          code.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance), reject);
          return {};
        },
      }).then(resolve, reject);
    });
  }

  // The grey board is up, fitted by the style sheet, and the program's code on its way
  // (index.html); the menus and the board take input once the program is in too. A game
  // started before then waits for it. Nothing of this runs before the first frame, and the
  // program's loader comes after this script.
  async function Load() {
    const { firstFrame, programCode } = window.morluneStart;
    await firstFrame;
    await loaderRead;
    const program = await StartProgram(programCode);
    // The canvas takes the display's own pixels, with the grey board the program opens on,
    // before the texts change: the menu bar is laid out again in the player's language with
    // the next frame.
    FitBoard();
    ShowTexts(program);
    shownScale = board.width / BoardWidth;
    program._morlune_open_board(shownScale);
    game = program;
    performance.mark('morlune-ready');
    await DescribeAppUnlessTakingOver(PageText(program, 8), PageText(program, 9));
  }

  // ---- Offline: one service worker, and whole updates

  // A newer build that the worker has installed takes over at once while no game has been
  // started on this page, and the page reloads from it; otherwise on the next visit.
  // A page that a build's worker served reloads when another build's worker takes it over
  // while no game has been started on it, whether this page asked for that or the browser
  // activated the new worker by itself (as it may while the page is still loading), so that a
  // page is always wholly one build's. The page's first script listens for that before
  // anything is fetched (index.html); a page that no worker served yet is only claimed by the
  // first one, and stays.
  window.morluneStart.reloadOnTakeOver = () => !gameStarted;

  function KeepSiteOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    let takingOver = false;
    const TakeOverIfIdle = (registration) => {
      if (!registration.waiting || !navigator.serviceWorker.controller || gameStarted ||
          takingOver) {
        return;
      }
      takingOver = true;
      registration.waiting.postMessage('take-over');
    };
    // A worker that is still installing when the page registers is watched as well as one
    // found later, so that a build installed during the visit always gets its chance.
    const WatchInstall = (registration, worker) => {
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') TakeOverIfIdle(registration);
      });
    };
    navigator.serviceWorker.register('sw.js').then((registration) => {
      TakeOverIfIdle(registration);
      WatchInstall(registration, registration.installing);
      registration.addEventListener('updatefound',
                                    () => WatchInstall(registration, registration.installing));
    }, () => {});
  }

  // The program's loader comes after this script in the page, so that the grey board is up
  // before the loader is even read; by DOMContentLoaded it has run.
  const loaderRead = new Promise((resolve) => {
    document.addEventListener('DOMContentLoaded', resolve, { once: true });
  });
  const loaded = Load();
  // The worker is registered once the page is up. Its first install fetches the whole site
  // again, which would compete with the page's own loading.
  loaded.then(KeepSiteOffline, () => {});

  // For the page's tests and benchmarks: the same paths the mouse and the menus take, and
  // read-only views of what the program holds.
  window.morlune = {
    loaded,
    press: Press,
    startGame: StartGame,
    busy: () => busy,
    state: () => game._morlune_game_state(),
    catCell: () => game._morlune_cat_cell(),
    cellCode: (cell) => game._morlune_cell_code(cell),
    colorAt: (x, y) => game._morlune_color_at(x, y) >>> 0,
    // The keyboard cursor: none before the first game; it keeps its cell while hidden.
    cursor: () => ({ exists: game._morlune_cursor_exists() === 1,
                     shown: game._morlune_cursor_shown() === 1, cell: game._morlune_cursor_cell() }),
    // The surface's pixels, 0xFFRRGGBB, row by row.
    surface: () => {
      const start = game._morlune_surface_pixels() / 4;
      return Array.from(game.HEAPU32.subarray(start, start + BoardWidth * BoardHeight));
    },
    // What the canvas shows: the surface, or the board drawn at the display's resolution.
    shown: () => {
      const width = game._morlune_shown_width();
      const height = game._morlune_shown_height();
      const start = game._morlune_shown_pixels() / 4;
      return { width, height,
               pixels: Array.from(game.HEAPU32.subarray(start, start + width * height)) };
    },
  };
})();
