// The board's input: presses of the mouse, a finger or a pen on the canvas, the board's keys,
// and the cells a screen reader activates in the grid.

// The board's keys by the program's numbers for them.
const BoardKeys = {
  ArrowLeft: @BOARD_KEY_LEFT@,
  ArrowRight: @BOARD_KEY_RIGHT@,
  ArrowUp: @BOARD_KEY_UP@,
  ArrowDown: @BOARD_KEY_DOWN@,
  Enter: @BOARD_KEY_ACTIVATE@,
  ' ': @BOARD_KEY_ACTIVATE@,
};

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
