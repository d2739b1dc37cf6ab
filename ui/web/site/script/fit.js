// Fitting the board to the screen: as large as the room allows, never larger than its own
// size, in whole device pixels, again whenever the room or the display's scale changes.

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

// The scale the board opens at: the one the canvas was last fitted for.
function OpeningScale() {
  shownScale = board.width / BoardWidth;
  return shownScale;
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
