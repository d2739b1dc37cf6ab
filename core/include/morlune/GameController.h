// The one game the program plays: it sets up a board, takes the player's presses, moves the
// cat a step per turn and decides when the game is over. It draws and speaks only through
// the BoardView it is handed, so it outlives any window that shows it.
#pragma once

#include "morlune/BoardView.h"
#include "morlune/CoreTypes.h"
#include "morlune/MillisecondClock.h"
#include "morlune/TextCatalog.h"
#include "morlune/WallDice.h"

namespace morlune {

class GameController {
 public:
  // The end messages are asked of texts, in the language the player reads.
  explicit GameController(MillisecondClock& clock, const TextCatalog& texts = SourceTexts())
      : dice_(clock), texts_(texts) {}

  // Allowed at any time; a game in progress is replaced.
  void StartNewGame(BoardView& view);

  // A left press at board pixel (x, y). Refused silently unless a game is on and the pixel
  // shows a disc; the disc's cell then takes the player's turn as WallCell does.
  void HandleBoardPress(BoardView& view, int x, int y);

  // The player's turn on a chosen cell, however it was chosen (a press, a key): walls it, moves
  // the cat and ends the game when that is due. Refused silently unless a game is on and the
  // cell is open and not the cat's.
  void WallCell(BoardView& view, CellIndex cell);

  GameState State() const { return state_; }
  CellIndex CatCell() const { return catCell_; }
  const Board& Cells() const { return board_; }
  const DistanceMap& Distances() const { return distanceMap_; }
  const CatRoute& Route() const { return route_; }
  // The fences the player has placed in this game; the preset crosses do not count.
  int PlayerStepCount() const;

 private:
  void PlacePresetWalls(BoardView& view);
  void MoveCat(BoardView& view);
  void CheckForEnd(BoardView& view);

  WallDice dice_;
  const TextCatalog& texts_;
  GameState state_ = GameState::Idle;
  CellIndex catCell_ = NoCell;
  Board board_{};
  DistanceMap distanceMap_{};
  CatRoute route_;
};

}  // namespace morlune
