// The page around the game: it loads the program and the pictures, presents the board, runs
// the menus and the message boxes, and forwards presses. The game itself is in the program.
'use strict';

(() => {
  const BoardWidth = 544;
  const BoardHeight = 440;
  const PictureSize = 40;
  // In the program's order of pictures: empty, cat, cross, fence.
  const PictureFiles = ['pictures/empty.png', 'pictures/cat.png', 'pictures/cross.png',
                        'pictures/fence.png'];

  const board = document.getElementById('board');
  // The canvas keeps exactly the bytes it is given, in memory rather than on the GPU.
  const boardContext = board.getContext('2d', { willReadFrequently: true });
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
  let firstFrameShown = null;
  const firstFrame = new Promise((resolve) => { firstFrameShown = resolve; });

  // ---- Presenting the board and showing messages, for the program

  // The canvas holds one pixel per device pixel: the board's 544 by 440 at the display's
  // scale, while its CSS size stays 544 by 440. Zoomed out, it keeps the board's own pixels.
  function DeviceScale() {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  }

  function CanvasSize(scale) {
    if (!(scale > 1)) return { width: BoardWidth, height: BoardHeight };
    return { width: Math.round(BoardWidth * scale), height: Math.round(BoardHeight * scale) };
  }

  // Where the program's pixels are put first when they are not the canvas's own size.
  let staging = null;

  // (x, y, width, height) is in the pixels of the board as the program shows it, boardWidth by
  // boardHeight: pictures made for the display's scale land one to one on the canvas. Others
  // are fitted to it: larger pictures scaled down smoothly, the board's own enlarged as blocks.
  function PresentBoard(rgba, x, y, width, height, boardWidth, boardHeight) {
    const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                                 width, height);
    if (boardWidth === board.width && boardHeight === board.height) {
      boardContext.putImageData(pixels, x, y);
    } else {
      if (!staging || staging.canvas.width !== boardWidth ||
          staging.canvas.height !== boardHeight) {
        const canvas = document.createElement('canvas');
        canvas.width = boardWidth;
        canvas.height = boardHeight;
        staging = canvas.getContext('2d', { willReadFrequently: true });
      }
      staging.putImageData(pixels, x, y);
      const smooth = boardWidth > BoardWidth;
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
    if (firstFrameShown) {
      const shown = firstFrameShown;
      firstFrameShown = null;
      requestAnimationFrame(() => {
        performance.mark('morlune-first-frame');
        shown();
      });
    }
  }

  // Sizes the canvas for the display's scale now and has the program draw for it. Setting
  // the canvas's size clears it, so then the whole board is put back.
  let shownScale = null;
  function FollowDeviceScale() {
    const scale = DeviceScale();
    const size = CanvasSize(scale);
    const resized = board.width !== size.width || board.height !== size.height;
    if (resized) {
      board.width = size.width;
      board.height = size.height;
    }
    if (!game) return;
    if (scale !== shownScale) {
      shownScale = scale;
      game._morlune_set_device_scale(scale);
    }
    if (resized) game._morlune_present_all();
  }

  // A scale change shows in a media query for the current resolution no longer matching
  // (moving to another monitor, zooming); a resize catches browsers that miss that.
  function WatchDeviceScale() {
    const query = window.matchMedia(`(resolution: ${DeviceScale()}dppx)`);
    query.addEventListener('change', () => {
      FollowDeviceScale();
      WatchDeviceScale();
    }, { once: true });
  }
  FollowDeviceScale();
  WatchDeviceScale();
  window.addEventListener('resize', FollowDeviceScale);

  // Settles when the player closes the box, with OK, Enter, Space or Esc.
  function ShowInfo(text, caption) {
    CloseMenu(false);
    document.getElementById('info-caption').textContent = caption;
    document.getElementById('info-text').textContent = text;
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
    try {
      await action();
    } finally {
      busy = false;
    }
  }

  function StartGame() {
    return Run(() => {
      gameStarted = true;
      game._morlune_start_game();
    });
  }

  function Press(x, y) {
    return Run(() => game.ccall('morlune_press', null, ['number', 'number'], [x, y],
                                { async: true }));
  }

  function ShowAbout() {
    if (!about.open) about.show();
    about.querySelector('button').focus({ preventScroll: true });
  }

  const Commands = { start: StartGame, about: ShowAbout };

  // Mouse events carry whole CSS pixels, rounded; pointer events carry the exact position.
  // The press is taken from the mouse event, which knows whether it is the second press of a
  // double-click, at the position the pointer events gave for it.
  let pointer = null;
  const NotePointer = (event) => {
    pointer = { x: event.clientX, y: event.clientY };
  };
  board.addEventListener('pointerdown', NotePointer);
  board.addEventListener('pointermove', NotePointer);

  // Only a plain left press counts; the second press of a double-click does not (a third
  // starts over, as on the desktop). Board pixels are CSS pixels, floored, whatever the zoom.
  board.addEventListener('mousedown', (event) => {
    event.preventDefault();
    if (openMenu) {
      CloseMenu(false);
      return;
    }
    if (event.button !== 0 || event.detail % 2 === 0) return;
    let { clientX, clientY } = event;
    if (pointer && Math.abs(pointer.x - clientX) < 1 && Math.abs(pointer.y - clientY) < 1) {
      ({ x: clientX, y: clientY } = pointer);
    }
    const bounds = board.getBoundingClientRect();
    const x = Math.floor((clientX - bounds.left) * BoardWidth / bounds.width);
    const y = Math.floor((clientY - bounds.top) * BoardHeight / bounds.height);
    if (x < 0 || y < 0 || x >= BoardWidth || y >= BoardHeight) return;
    Press(x, y);
  });
  board.addEventListener('contextmenu', (event) => event.preventDefault());
  // Should the browser drop the canvas's pixels, the board puts them back.
  board.addEventListener('contextrestored', () => {
    if (game) game._morlune_present_all();
  });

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

  document.addEventListener('mousedown', (event) => {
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

  // The pictures are decoded by the browser exactly as stored: no colour management and no
  // premultiplying, so the key grey stays 128, 128, 128. A picture that cannot be decoded
  // is left out, and the board draws nothing for it.
  async function DecodePicture(url, size = PictureSize) {
    try {
      const response = await fetch(url);
      if (!response.ok) return null;
      const bitmap = await createImageBitmap(await response.blob(), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
      if (bitmap.width !== size || bitmap.height !== size) return null;
      const canvas = document.createElement('canvas');
      canvas.width = size;
      canvas.height = size;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      bitmap.close();
      return context.getImageData(0, 0, size, size).data;
    } catch {
      return null;
    }
  }

  // The larger pictures for scaled displays, every size the program knows, as
  // [size, [empty, cat, cross, fence]]. All are loaded, so that the board follows the display
  // to another scale without waiting; they are asked for once the first frame is out.
  async function DecodeScaledPictures(program) {
    const sizes = [];
    for (let i = 0, size; (size = program._morlune_scaled_picture_size(i)) > 0; ++i) {
      sizes.push(size);
    }
    return Promise.all(sizes.map(async (size) => [size, await Promise.all(PictureFiles.map(
      (file) => DecodePicture(file.replace(/\.png$/, `-${size}.png`), size)))]));
  }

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

  // The numbers are the program's (ui/web/PageLanguage.cpp).
  function ShowTexts(program) {
    program.ccall('morlune_choose_language', null, ['string'],
                  [(navigator.languages || [navigator.language || '']).join('\n')]);
    const text = (which) => program.ccall('morlune_page_text', 'string', ['number'], [which]);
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
    DescribeApp(text(8), text(9));
  }

  // The manifest an installing browser reads, with the description and language the player
  // reads: the site's own, rewritten and handed over as a blob, its addresses made absolute
  // since a blob's address is no base for them.
  async function DescribeApp(description, lang) {
    const link = document.querySelector('link[rel="manifest"]');
    try {
      const base = new URL(link.href, document.baseURI);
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
  }

  // The grey board shows as soon as the program runs; the menus and the board take input
  // once the pictures are in too.
  async function Load() {
    const program = createMorluneCore({ presentBoard: PresentBoard, showInfo: ShowInfo })
      .then((instance) => {
        ShowTexts(instance);
        instance._morlune_show_first_frame();
        return instance;
      });
    const [ready, pictures, scaledSets] = await Promise.all([
      program, Promise.all(PictureFiles.map((file) => DecodePicture(file))),
      program.then(DecodeScaledPictures)]);
    pictures.forEach((rgba, image) => {
      if (!rgba) return;
      ready.HEAPU8.set(rgba, ready._morlune_picture_inbox());
      ready._morlune_accept_picture(image);
    });
    for (const [size, set] of scaledSets) {
      set.forEach((rgba, image) => {
        if (!rgba) return;
        ready.HEAPU8.set(rgba, ready._morlune_picture_inbox());
        ready._morlune_accept_scaled_picture(size, image);
      });
    }
    shownScale = DeviceScale();
    FollowDeviceScale();
    ready._morlune_open_board(shownScale);
    game = ready;
    FollowDeviceScale();
    await firstFrame;
  }

  // ---- Offline: one service worker, and whole updates

  // A newer build that the worker has installed takes over at once while no game has been
  // started on this page, and the page reloads from it; otherwise on the next visit.
  function KeepSiteOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    let takingOver = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (takingOver) location.reload();
    });
    const TakeOverIfIdle = (registration) => {
      if (!registration.waiting || !navigator.serviceWorker.controller || gameStarted ||
          takingOver) {
        return;
      }
      takingOver = true;
      registration.waiting.postMessage('take-over');
    };
    navigator.serviceWorker.register('sw.js').then((registration) => {
      TakeOverIfIdle(registration);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') TakeOverIfIdle(registration);
        });
      });
    }, () => {});
  }

  const loaded = Load();
  // The worker is registered once the page is up. Its first install fetches the whole site
  // again, which would compete with the page's own loading; and in one of 40 cold loads with
  // the worker registered at once, a picture's decoding never finished once the worker took
  // control of the page halfway.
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
