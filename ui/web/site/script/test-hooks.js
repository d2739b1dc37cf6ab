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
