#include "morlune/BoardInput.h"

namespace morlune {

void BoardInput::StartNewGame() {
  cursor_.Reset();
  ShowCursor();
  controller_.StartNewGame(view_);
}

void BoardInput::Press(int x, int y) {
  cursor_.Hide();
  ShowCursor();
  controller_.HandleBoardPress(view_, x, y);
}

void BoardInput::Key(BoardKey key) {
  const CellIndex chosen = cursor_.Key(key);
  ShowCursor();
  // Over or not, the game decides whether the cell may be walled.
  if (chosen != NoCell) controller_.WallCell(view_, chosen);
}

}  // namespace morlune
