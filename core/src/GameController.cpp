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
  board_.fill(OpenCell);
  state_ = GameState::Playing;
  catCell_ = StartCell;
  route_.clear();
  lastTurn_ = {};

  // Row by row, so the white discs cover the last game's crosses, fences and cat.
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    view.DrawCell(EmptyCellImage, cell, true);
  view.DrawCell(CatImage, catCell_, true);
  PlacePresetWalls(view);
}

void GameController::PlacePresetWalls(BoardView& view) {
  int placed = 0;
  while (placed < PresetWallCount) {
    const CellIndex cell = dice_.Roll();
    if (cell == catCell_ || board_[cell] != OpenCell) continue;
    board_[cell] = PresetWall;
    view.DrawCell(CrossImage, cell, true);
    ++placed;
  }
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
  const TurnReport turn = PlayTurn(board_, catCell_, cell, distanceMap_, route_);
  if (turn.outcome == TurnOutcome::Refused) return turn;
  lastTurn_ = turn;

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
