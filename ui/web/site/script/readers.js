// The board for screen readers: the grid's cells named as the program names them, the cell
// that has the board's focus as its active one, and a live region that tells each turn.

const announcement = document.getElementById('announcement');

// The grid's cells by number from 1, row by row as the board's.
const cellElements = [null];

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
      element.append(cell);
    }
    rows.push(element);
  }
  grid.replaceChildren(...rows);
}

// Names again the cells whose names the program says changed, and makes the cell that took
// the focus the grid's active one, which a screen reader then speaks. Nothing before the first
// game.
function ShowBoardToReaders() {
  if (!game._morlune_game_state()) return;
  if (cellElements.length === 1) BuildGrid();
  const renamed = game._morlune_reader_update();
  for (let nth = 0; nth < renamed; ++nth) {
    cellElements[game._morlune_reader_renamed_cell(nth)].textContent =
      game.ccall('morlune_reader_renamed_name', 'string', ['number'], [nth]);
  }
  const focus = game._morlune_reader_focus_moved_to();
  if (focus) grid.setAttribute('aria-activedescendant', cellElements[focus].id);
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
