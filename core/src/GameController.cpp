#include "morlune/GameController.h"

#include <algorithm>

#include "morlune/BoardGeometry.h"
#include "morlune/GameTexts.h"

namespace morlune {

std::string GameEndText(const TurnReport& turn, const TextCatalog& texts) {
  switch (turn.outcome) {
    case TurnOutcome::Trapped:
      return CatSurroundedText(turn.playerWalls, texts);
    case TurnOutcome::Escaped:
      return std::string(texts.Text(CatEscapedText));
    default:
      return {};
  }
}

void GameController::StartNewGame(BoardView& view) {
  ClearBoard(view);
  PlacePresetWalls(view);
}

void GameController::StartGameOn(BoardView& view, const PresetCells& crosses) {
  ClearBoard(view);
  for (std::size_t nth = 0; nth < crosses.size(); ++nth)
    PlaceCross(view, crosses[nth], nth);
}

void GameController::Restart(BoardView& view) {
  if (state_ == GameState::Idle) return;
  StartGameOn(view, PresetCells(crosses_));
}

Board GameController::DealtCells() const {
  Board dealt{};
  if (state_ == GameState::Idle) return dealt;
  for (const CellIndex cross : crosses_)
    dealt[cross] = PresetWall;
  return dealt;
}

void GameController::ClearBoard(BoardView& view) {
  board_.fill(OpenCell);
  state_ = GameState::Playing;
  catCell_ = StartCell;
  route_.clear();
  lastTurn_ = {};
  history_.clear();
  played_ = 0;

  // Row by row, so the white discs cover the last game's crosses, fences and cat.
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    view.DrawCell(EmptyCellImage, cell, true);
  view.DrawCell(CatImage, catCell_, true);
}

void GameController::PlacePresetWalls(BoardView& view) {
  std::size_t placed = 0;
  while (placed < crosses_.size()) {
    const CellIndex cell = dice_.Roll();
    if (cell == catCell_ || board_[cell] != OpenCell) continue;
    PlaceCross(view, cell, placed++);
  }
}

void GameController::PlaceCross(BoardView& view, CellIndex cell, std::size_t nth) {
  board_[cell] = PresetWall;
  crosses_[nth] = cell;
  view.DrawCell(CrossImage, cell, true);
}

TurnReport GameController::HandleBoardPress(BoardView& view, int x, int y,
                                            const TurnListener& played) {
  if (state_ != GameState::Playing) return {};
  // The color test keeps gaps, margins and disc corners from ever reaching CellAt.
  if (view.ColorAt(x, y) == BackgroundGray) return {};
  return WallCell(view, CellAt(x, y), played);
}

TurnReport GameController::WallCell(BoardView& view, CellIndex cell, const TurnListener& played) {
  if (state_ != GameState::Playing) return {};
  return PlayWall(view, cell, played, /*again=*/false);
}

TurnReport GameController::Undo(BoardView& view) {
  if (!CanUndo()) return {};
  const TurnReport turn = history_[--played_].report;
  board_[turn.wall] = OpenCell;
  catCell_ = turn.catFrom;
  // Empty keyed over the fence leaves no trace of it, as it does when a new game starts.
  view.DrawCell(EmptyCellImage, turn.wall, true);
  if (turn.CatStepped()) {
    view.DrawCell(EmptyCellImage, turn.catTo, true);
    view.DrawCell(CatImage, turn.catFrom, true);
  }
  state_ = GameState::Playing;
  if (played_ > 0) {
    const PlayedTurn& before = history_[played_ - 1];
    lastTurn_ = before.report;
    distanceMap_ = before.distances;
    route_ = before.route;
  } else {
    // Back on the dealt board, as a new game leaves it: the distances are only the planning's
    // work area until the first turn plans again.
    lastTurn_ = {};
    route_.clear();
  }
  return turn;
}

TurnReport GameController::Redo(BoardView& view, const TurnListener& played) {
  if (!CanRedo()) return {};
  // The rules are the same and nothing in a turn is random, so the turn goes as it went.
  return PlayWall(view, history_[played_].report.wall, played, /*again=*/true);
}

TurnReport GameController::PlayWall(BoardView& view, CellIndex cell, const TurnListener& played,
                                    bool again) {
  const TurnReport turn = PlayTurn(board_, catCell_, cell, distanceMap_, route_);
  if (turn.outcome == TurnOutcome::Refused) return turn;
  lastTurn_ = turn;
  if (!again) {
    // A new wall leaves the turns taken back behind for good.
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(played_), history_.end());
    history_.push_back({turn, distanceMap_, route_});
  }
  ++played_;

  // Unkeyed: the fence replaces the whole square, corners included.
  view.DrawCell(FenceImage, turn.wall, false);
  if (turn.CatStepped()) {
    view.DrawCell(EmptyCellImage, turn.catFrom, true);
    view.DrawCell(CatImage, turn.catTo, true);
  }
  // Over before the message: nothing that runs while the box is open may play on.
  if (turn.EndsGame()) state_ = GameState::Over;
  if (played) played(turn);
  if (turn.EndsGame()) view.ShowInfo(GameEndText(turn, texts_), texts_.Text(GameOverCaption));
  return turn;
}

int GameController::PlayerStepCount() const {
  return static_cast<int>(std::count(board_.begin(), board_.end(), PlayerWall));
}

}  // namespace morlune
