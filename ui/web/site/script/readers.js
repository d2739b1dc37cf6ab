// The board for screen readers: the grid's cells named as the program names them, the
// cursor's cell as its active one, and a live region that tells each turn.

const announcement = document.getElementById('announcement');

// The grid's cells by number from 1, row by row as the board's, and what stood on each when
// it was last named (the program's number for it).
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
