// Commands and presses for the program: one at a time, each to its end, message box
// included.

let busy = false;          // a command or a press is being handled, message box included
let toldThisCommand = '';  // what the command being handled had told, for its end box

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

// Enter or Space may wall a cell and end the game in a message, so a key is handled as a
// press is.
function Key(key) {
  return Run(() => game.ccall('morlune_key', null, ['number'], [key], { async: true }));
}

// A cell a screen reader activated (it clicks the cell's element): the board takes the
// keyboard, with the cursor on that cell, which takes the player's turn as Enter there would.
function ActivateCell(cell) {
  grid.focus({ preventScroll: true });
  return Run(() => game.ccall('morlune_activate', null, ['number'], [cell], { async: true }));
}

// The menu items' commands, by their data-command, the names the program gives them.
const Commands = { @COMMAND_START_GAME@: StartGame, @COMMAND_ABOUT@: ShowAbout };
