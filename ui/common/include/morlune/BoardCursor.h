// The keyboard's place on the board: one cell of the 11 by 11 grid, by row and column, shown
// or hidden. It is the front ends' and never the game's: moving it is not a move.
#pragma once

#include "morlune/BoardGeometry.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// The keys the board takes: the four arrows, and Enter or Space to wall the cursor's cell.
enum class BoardKey { Left, Right, Up, Down, Activate };

class BoardCursor {
 public:
  // There is no cursor before the first game, and keys do nothing.
  bool Exists() const { return exists_; }
  bool Shown() const { return shown_; }
  CellIndex Cell() const { return CellOf(row_, column_); }
  // The cell it is shown on, or NoCell while it is hidden or there is none.
  CellIndex ShownCell() const { return shown_ ? Cell() : NoCell; }

  // A new game: back on the centre cell, hidden.
  void Reset();
  // A press on the board hides it; it keeps its cell.
  void Hide() { shown_ = false; }
  // A cell chosen by other means (a screen reader's) takes the cursor, shown or not as it was.
  // Nothing happens before the first game or for a number that names no cell.
  void MoveTo(CellIndex cell);
  // A cell the game points the player to (a hint) takes the cursor, shown.
  void ShowAt(CellIndex cell);

  // A key on the board. A hidden cursor is only shown; a shown one moves a row or a column,
  // the same column up and down, and stays put at the board's edge. Returns the cell to wall
  // for Activate on a shown cursor, otherwise NoCell.
  CellIndex Key(BoardKey key);

 private:
  bool exists_ = false;
  bool shown_ = false;
  int row_ = RowOf(StartCell);
  int column_ = ColumnOf(StartCell);
};

}  // namespace morlune
