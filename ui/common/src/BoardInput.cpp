#include "morlune/BoardInput.h"

namespace morlune {

void BoardInput::StartNewGame() {
  cursor_.Reset();
  ShowCursor();
  controller_.StartNewGame(view_);
  if (announce_) announce_(NewGameAnnouncement(controller_, texts_));
}

void BoardInput::Press(int x, int y) {
  cursor_.Hide();
  ShowCursor();
  controller_.HandleBoardPress(view_, x, y, TurnAnnouncer());
}

void BoardInput::Key(BoardKey key) {
  const CellIndex chosen = cursor_.Key(key);
  ShowCursor();
  // Over or not, the game decides whether the cell may be walled.
  if (chosen != NoCell) controller_.WallCell(view_, chosen, TurnAnnouncer());
}

void BoardInput::Activate(CellIndex cell) {
  cursor_.MoveTo(cell);
  ShowCursor();
  controller_.WallCell(view_, cell, TurnAnnouncer());
}

TurnListener BoardInput::TurnAnnouncer() const {
  if (!announce_) return {};
  // The game tells of a turn before its end box opens, so a screen reader has the turn first.
  return [this](const TurnReport& turn) { announce_(TurnAnnouncement(turn, texts_)); };
}

}  // namespace morlune
