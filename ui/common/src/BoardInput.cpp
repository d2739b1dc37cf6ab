#include "morlune/BoardInput.h"

namespace morlune {

void BoardInput::StartNewGame() {
  cursor_.Reset();
  ShowCursor();
  controller_.StartNewGame(view_);
  if (announce_) announce_(NewGameAnnouncement(controller_, texts_));
}

void BoardInput::Undo() {
  Announce(UndoAnnouncement(controller_.Undo(view_), texts_));
}

void BoardInput::Redo() {
  // A turn played again that ends the game opens its box, so it is told first, as any turn is.
  controller_.Redo(view_, TurnAnnouncer(RedoAnnouncement));
}

void BoardInput::Restart() {
  if (controller_.State() == GameState::Idle) return;
  cursor_.Reset();
  ShowCursor();
  controller_.Restart(view_);
  Announce(RestartAnnouncement(controller_, texts_));
}

std::optional<BoardCodeFault> BoardInput::PlayBoardCode(std::string_view code) {
  const BoardCodeReading reading = ReadBoardCode(code);
  if (reading.fault) return reading.fault;
  cursor_.Reset();
  ShowCursor();
  controller_.StartGameOn(view_, reading.crosses);
  Announce(NewGameAnnouncement(controller_, texts_));
  return std::nullopt;
}

std::string BoardInput::ShowHint(const QuestionAsked& asked, const BoardAnalysis& answer) {
  if (asked.question != BoardQuestion::Hint || !StillAsked(asked, controller_)) return {};
  if (answer.hint == NoCell) return HintBoxText(answer, texts_);
  cursor_.ShowAt(answer.hint);
  ShowCursor();
  Announce(HintAnnouncement(answer.hint, texts_));
  return {};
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

TurnListener BoardInput::TurnAnnouncer(TurnWords words) const {
  if (!announce_) return {};
  // The game tells of a turn before its end box opens, so a screen reader has the turn first.
  return [this, words](const TurnReport& turn) { announce_(words(turn, texts_)); };
}

}  // namespace morlune
