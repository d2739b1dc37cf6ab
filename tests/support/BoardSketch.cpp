/*
 * Builds boards for tests. ParseBoard reads an eleven-row text sketch into a board and a cat cell,
 * ignoring spaces, so that odd rows can be indented. WalledBoard marks the listed cells as preset
 * walls. FarthestOpenCell picks the open cell drawn farthest from the cat, and SlowToProveBoard is
 * one fixed sketch.
 */
#include "BoardSketch.h"

#include <stdexcept>
#include <string>

#include "morlune/BoardGeometry.h"

namespace morlune::testing {

SketchedBoard ParseBoard(const std::vector<std::string_view>& rows) {
  // A sketch must have exactly BoardSide rows. Each row must have BoardSide marks, checked by the
  // throws below.
  if (rows.size() != BoardSide) throw std::invalid_argument("a board has 11 rows");
  SketchedBoard sketch;
  for (int row = 0; row < BoardSide; ++row) {
    int column = 0;
    for (const char mark : rows[static_cast<std::size_t>(row)]) {
      // Spaces only align the sketch; columns are counted from non-space marks alone.
      if (mark == ' ') continue;
      // The check comes before CellOf, so an eleventh-plus mark throws instead of naming a cell in
      // the next row.
      if (column == BoardSide)
        throw std::invalid_argument("row " + std::to_string(row) + " too long");
      const CellIndex cell = CellOf(row, column++);
      switch (mark) {
        case '.':
          break;
        case 'X':
          sketch.board[cell] = PresetWall;
          break;
        case '#':
          sketch.board[cell] = PlayerWall;
          break;
        case 'C':
          // 'C' only records the cat; the board entry for that cell keeps the SketchedBoard's
          // default.
          sketch.cat = cell;
          break;
        default:
          throw std::invalid_argument(std::string("unknown mark ") + mark);
      }
    }
    if (column != BoardSide)
      throw std::invalid_argument("row " + std::to_string(row) + " too short");
  }
  return sketch;
}

// Starts from a value-initialized board; a cell listed twice is simply marked again.
Board WalledBoard(const std::vector<CellIndex>& walls) {
  Board board{};
  for (const CellIndex wall : walls)
    board[wall] = PresetWall;
  return board;
}

// Distance is the squared distance between the cells' pixel origins. Because the comparison is
// strict, a tie keeps the lower-numbered cell, and NoCell is returned when no open cell exists.
CellIndex FarthestOpenCell(const GameController& game) {
  const PixelPoint cat = CellOrigin(game.CatCell());
  CellIndex farthest = NoCell;
  int farthestDistance = -1;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    if (cell == game.CatCell() || game.Cells()[cell] != OpenCell) continue;
    const PixelPoint origin = CellOrigin(cell);
    const int distance =
        (origin.x - cat.x) * (origin.x - cat.x) + (origin.y - cat.y) * (origin.y - cat.y);
    if (distance > farthestDistance) {
      farthest = cell;
      farthestDistance = distance;
    }
  }
  return farthest;
}

// The cat stands at row 5, column 5, counting from 0, among thirteen scattered preset walls and no
// player walls.
SketchedBoard SlowToProveBoard() {
  return ParseBoard({
      ". . . . . . . . X . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . X . . . . . . .",
      ". . . X . . . . . . .",
      " . . . X . C . . . . .",
      ". . . . . . . . . . .",
      " . X . . . . . . . X .",
      ". . . X . . . . . . .",
      " . . . . . . . X . . .",
      ". . . X . . . . . . .",
  });
}

}  // namespace morlune::testing
