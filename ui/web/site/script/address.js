// The page's address names the board in play (#board=CODE), so that it can be kept or sent:
// the page opens on the board its address names, plays the one a changed address names, and
// follows each game without adding to the browser's history.

// The code the address names, or null.
function BoardInAddress() {
  const named = /^#board=(.*)$/.exec(location.hash);
  if (!named) return null;
  try {
    return decodeURIComponent(named[1]);
  } catch {
    return named[1];
  }
}

// A code refused is told, and the address then names the board in play again, or none.
function PlayBoardInAddress() {
  const code = BoardInAddress();
  if (game && code !== null) PlayCode(code, true);
}

// Only a changed board changes the address: Chromium takes a millisecond or more for each
// replaceState, and refuses them when they come too often.
function ShowBoardInAddress() {
  const code = game.ccall('morlune_board_code', 'string');
  if (code === (BoardInAddress() ?? '')) return;
  history.replaceState(history.state, '',
                       code ? `#board=${code}` : location.pathname + location.search);
}

window.addEventListener('hashchange', PlayBoardInAddress);
