/*
 * Keeps a keyboard cursor's row and column on the board, and whether it is shown. MoveTo, ShowAt
 * and Key do nothing while exists_ is false, and Reset sets it true.
 */
#include "morlune/BoardCursor.h"

#include <algorithm>

namespace morlune {

void BoardCursor::Reset() {
  exists_ = true;
  shown_ = false;
  row_ = RowOf(StartCell);
  column_ = ColumnOf(StartCell);
}

void BoardCursor::MoveTo(CellIndex cell) {
  if (!exists_ || !IsOnBoard(cell)) return;
  row_ = RowOf(cell);
  column_ = ColumnOf(cell);
}

void BoardCursor::ShowAt(CellIndex cell) {
  if (!exists_ || !IsOnBoard(cell)) return;
  MoveTo(cell);
  shown_ = true;
}

CellIndex BoardCursor::Key(BoardKey key) {
  if (!exists_) return NoCell;
  // The first key while the cursor is hidden only reveals it where it was, so nothing moves or
  // gets walled.
  if (!shown_) {
    shown_ = true;
    return NoCell;
  }
  // Steps stop at the rim: Left at column 0 stays at 0.
  const auto step = [](int value, int by) { return std::clamp(value + by, 0, BoardSide - 1); };
  switch (key) {
    case BoardKey::Left:
      column_ = step(column_, -1);
      break;
    case BoardKey::Right:
      column_ = step(column_, +1);
      break;
    case BoardKey::Up:
      row_ = step(row_, -1);
      break;
    case BoardKey::Down:
      row_ = step(row_, +1);
      break;
    case BoardKey::Activate:
      return Cell();
  }
  return NoCell;
}

}  // namespace morlune
