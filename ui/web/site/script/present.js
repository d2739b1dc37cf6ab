// Presenting the program's pixels on the canvas, at the canvas's scale.

// Where the program's pixels are put first when they are not the canvas's own size.
let staging = null;

// (x, y, width, height) is in the pixels of the board as the program shows it, boardWidth by
// boardHeight: pictures made for the canvas's scale land one to one on it. Others are fitted
// to it, scaled smoothly, except the board's own pixels enlarged, which stay sharp blocks.
function PresentBoard(rgba, x, y, width, height, boardWidth, boardHeight) {
  const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                               width, height);
  if (boardWidth === board.width && boardHeight === board.height) {
    boardContext.putImageData(pixels, x, y);
    return;
  }
  if (!staging || staging.canvas.width !== boardWidth ||
      staging.canvas.height !== boardHeight) {
    const canvas = document.createElement('canvas');
    canvas.width = boardWidth;
    canvas.height = boardHeight;
    staging = canvas.getContext('2d', { willReadFrequently: true });
  }
  staging.putImageData(pixels, x, y);
  const smooth = boardWidth > BoardWidth || board.width < boardWidth;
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

// Should the browser drop the canvas's pixels, the board puts them back.
board.addEventListener('contextrestored', () => {
  if (game) game._morlune_present_all();
});
