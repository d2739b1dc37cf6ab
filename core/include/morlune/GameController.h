// The one game the program plays: it sets up a board, takes the player's presses, moves the
// cat a step per turn and decides when the game is over. It draws and speaks only through
// the BoardView it is handed, so it outlives any window that shows it.
#pragma once

#include <functional>
#include <string>

#include "morlune/BoardView.h"
#include "morlune/CoreTypes.h"
#include "morlune/GameTurn.h"
#include "morlune/MillisecondClock.h"
#include "morlune/TextCatalog.h"
#include "morlune/WallDice.h"

namespace morlune {

// Told of each turn the game played, once it is drawn and before any end box opens.
using TurnListener = std::function<void(const TurnReport&)>;

// The message that ends the game after this turn, in the player's language; empty for a turn
// that does not end it.
std::string GameEndText(const TurnReport& turn, const TextCatalog& texts = SourceTexts());

class GameController {
 public:
  // The end messages are asked of texts, in the language the player reads.
  explicit GameController(MillisecondClock& clock, const TextCatalog& texts = SourceTexts())
      : dice_(clock), texts_(texts) {}

  // Allowed at any time; a game in progress is replaced.
  void StartNewGame(BoardView& view);

  // A left press at board pixel (x, y). Refused silently unless a game is on and the pixel
  // shows a disc; the disc's cell then takes the player's turn as WallCell does.
  TurnReport HandleBoardPress(BoardView& view, int x, int y, const TurnListener& played = {});

  // The player's turn on a chosen cell, however it was chosen (a press, a key): walls it, moves
  // the cat and ends the game when that is due. Refused silently unless a game is on and the
  // cell is open and not the cat's; `played` hears of every turn that was not.
  TurnReport WallCell(BoardView& view, CellIndex cell, const TurnListener& played = {});

  GameState State() const { return state_; }
  CellIndex CatCell() const { return catCell_; }
  const Board& Cells() const { return board_; }
  const DistanceMap& Distances() const { return distanceMap_; }
  const CatRoute& Route() const { return route_; }
  // The last turn played in this game; a refused one before the first.
  const TurnReport& LastTurn() const { return lastTurn_; }
  // The fences the player has placed in this game; the preset crosses do not count.
  int PlayerStepCount() const;

 private:
  void PlacePresetWalls(BoardView& view);

  WallDice dice_;
  const TextCatalog& texts_;
  GameState state_ = GameState::Idle;
  CellIndex catCell_ = NoCell;
  Board board_{};
  DistanceMap distanceMap_{};
  CatRoute route_;
  TurnReport lastTurn_;
};

}  // namespace morlune
