// What the page's parts share: the board's canvas with its facts, the board's grid for screen
// readers, and the program once it is in.

// The board's facts come from the program, written into the canvas when the site was laid
// out: its size, its cells, and the grey it shows before any game.
const board = document.getElementById('board');
const BoardWidth = board.width;
const BoardHeight = board.height;
const BoardSide = Number(board.dataset.side);  // cells a row, and rows
// The canvas keeps exactly the bytes it is given, in memory rather than on the GPU.
const boardContext = board.getContext('2d', { willReadFrequently: true });
// The board as screen readers have it: a grid of its cells, which holds the board's keyboard
// in the canvas's stead.
const grid = document.getElementById('board-grid');

let game = null;  // the program, once it is loaded and the board is open
// A game the player started or played on this page, which a reload would lose.
let gameStarted = false;
