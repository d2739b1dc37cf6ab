// Boards drawn as text, so a test shows the position it is about:
//
//   ". . . . . . . . . . ."     .  open      X  preset wall (cross)
//   " . . . . . # . . . . ."    #  player wall (fence)
//   ...                         C  the cat (an open cell)
//
// Eleven rows of eleven marks; spaces are only for the eye (odd rows sit half a cell right).
#pragma once

#include <string_view>
#include <vector>

#include "morlune/BoardGeometry.h"
#include "morlune/CoreTypes.h"
#include "morlune/GameController.h"

namespace morlune::testing {

struct SketchedBoard {
  Board board{};
  CellIndex cat = NoCell;
};

SketchedBoard ParseBoard(const std::vector<std::string_view>& rows);

// A dealt board whose fewest walls (6) take the plain build's solver about half a second to
// prove: a search still running when a test stops it, a few milliseconds in.
SketchedBoard SlowToProveBoard();

// A board with walls on the given cells and nothing else.
Board WalledBoard(const std::vector<CellIndex>& walls);

// The open cell farthest from the cat on the screen, so that walling it lets the cat run for
// the rim; NoCell when none is open.
CellIndex FarthestOpenCell(const GameController& game);

// The center of a cell's disc, in board pixels.
constexpr PixelPoint CenterOf(CellIndex cell) {
  const PixelPoint origin = CellOrigin(cell);
  return {origin.x + CellImageSize / 2, origin.y + CellImageSize / 2};
}

}  // namespace morlune::testing
