// Commands and presses for the program: one at a time, each to its end, message box
// included.

let busy = false;          // a command or a press is being handled, message box included
let commandDone = null;    // settles when it has been
let toldThisCommand = '';  // what the command being handled had told, for its end box

// Afterwards the grid, the menus and the address follow the game, and a question for the
// solver that is no longer asked is stopped; a game the page now holds counts as
// started unless the command was `restorable`: one that leaves nothing but the board the
// address names, which a reload brings back.
async function Run(action, restorable = false) {
  if (!game || busy) return;
  busy = true;
  let done;
  commandDone = new Promise((resolve) => { done = resolve; });
  toldThisCommand = '';
  try {
    await action();
  } finally {
    busy = false;
    done();
    ShowBoardToReaders();
    RefreshMenus();
    ShowBoardInAddress();
    DropStaleQuestion();
    if (!restorable && game._morlune_game_state()) gameStarted = true;
  }
}

// A game started from the menu leaves the keyboard on the board.
function StartGame() {
  // Given before the program is ready, the command waits for it rather than being lost.
  if (!game) return loaded.then(StartGame);
  return Run(() => {
    game._morlune_start_game();
    grid.focus({ preventScroll: true });
  });
}

// The game's history and its board from the start again, from the menu or a shortcut: the
// keyboard stays on the board, or goes to it. Playing a turn again may end the game in a
// message, as a press may.
function Undo() {
  return Run(() => {
    grid.focus({ preventScroll: true });
    game._morlune_undo();
  });
}

function Redo() {
  return Run(() => {
    grid.focus({ preventScroll: true });
    return game.ccall('morlune_redo', null, [], [], { async: true });
  });
}

function Restart() {
  return Run(() => {
    grid.focus({ preventScroll: true });
    game._morlune_restart();
  });
}

// A game on the board a code names, from the board code box or the address (`fromAddress`):
// it closes the box and takes the keyboard to the board. A code refused is told in a message,
// with the board code box's caption, and changes nothing. Settles to whether the game started.
async function PlayCode(code, fromAddress = false) {
  let played = false;
  await Run(async () => {
    const fault = game.ccall('morlune_play_board_code', 'string', ['string'], [code]);
    if (fault) return ShowInfo(fault, PageText(game, PageTexts.codeCaption));
    played = true;
    codeBox.close();
    grid.focus({ preventScroll: true });
  }, fromAddress);
  return played;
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

// A box whose texts come with the program waits for it, as a game started early does.
const OnceLoaded = (show) => () => (game ? show() : loaded.then(show));

// The menu items' commands, by their data-command, the names the program gives them.
const Commands = {
  '@COMMAND_START_GAME@': StartGame,
  '@COMMAND_UNDO@': Undo,
  '@COMMAND_REDO@': Redo,
  '@COMMAND_RESTART@': Restart,
  '@COMMAND_BOARD_CODE@': OnceLoaded(ShowBoardCode),
  '@COMMAND_ABOUT@': () => ShowBeside(about),
  '@COMMAND_HOW_TO_PLAY@': OnceLoaded(() => ShowBeside(howToPlay)),
  // The hint is shown by the keyboard cursor, so the keyboard goes to the board.
  '@COMMAND_HINT@': () => {
    grid.focus({ preventScroll: true });
    Ask(@QUESTION_HINT@);
  },
  '@COMMAND_FEWEST_WALLS@': () => Ask(@QUESTION_FEWEST_WALLS@),
};
