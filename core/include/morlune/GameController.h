// The one game the program plays: it sets up a board, takes the player's presses, moves the
// cat a step per turn and decides when the game is over. It draws and speaks only through
// the BoardView it is handed, so it outlives any window that shows it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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
  // A new game on the board these crosses make (nine different cells, none the start), drawn
  // as a dealt one is; the dice are not asked.
  void StartGameOn(BoardView& view, const PresetCells& crosses);
  // The game's crosses again, the cat back on the start, no fences and nothing to undo.
  // Nothing happens before the first game.
  void Restart(BoardView& view);

  // A left press at board pixel (x, y). Refused silently unless a game is on and the pixel
  // shows a disc; the disc's cell then takes the player's turn as WallCell does.
  TurnReport HandleBoardPress(BoardView& view, int x, int y, const TurnListener& played = {});

  // The player's turn on a chosen cell, however it was chosen (a press, a key): walls it, moves
  // the cat and ends the game when that is due. Refused silently unless a game is on and the
  // cell is open and not the cat's; `played` hears of every turn that was not.
  TurnReport WallCell(BoardView& view, CellIndex cell, const TurnListener& played = {});

  // Takes the last turn back, drawing only the cells it changed; a game that turn ended is in
  // play again. Returns the turn taken back, or a refused one when there is none.
  TurnReport Undo(BoardView& view);
  // Plays the last turn taken back again, exactly as it went, its end box included. Returns
  // it, or a refused turn when there is none.
  TurnReport Redo(BoardView& view, const TurnListener& played = {});
  bool CanUndo() const { return state_ != GameState::Idle && played_ > 0; }
  bool CanRedo() const { return state_ != GameState::Idle && played_ < history_.size(); }

  GameState State() const { return state_; }
  CellIndex CatCell() const { return catCell_; }
  const Board& Cells() const { return board_; }
  // What stands on the cell now.
  CellImage ImageOf(CellIndex cell) const { return ImageOfCell(board_, catCell_, cell); }
  const DistanceMap& Distances() const { return distanceMap_; }
  const CatRoute& Route() const { return route_; }
  // The last turn played in this game; a refused one before the first.
  const TurnReport& LastTurn() const { return lastTurn_; }
  // Where this game's crosses stand, in the order they were placed.
  const PresetCells& Crosses() const { return crosses_; }
  // The board as this game was dealt: its crosses and no fences, the cat on StartCell.
  Board DealtCells() const;
  // The fences the player has placed in this game; the preset crosses do not count.
  int PlayerStepCount() const;

 private:
  // A turn as the game keeps it: enough to take it back and leave the cat's plan as it was.
  struct PlayedTurn {
    TurnReport report;
    DistanceMap distances;
    CatRoute route;
  };

  void ClearBoard(BoardView& view);
  void PlacePresetWalls(BoardView& view);
  void PlaceCross(BoardView& view, CellIndex cell, std::size_t nth);
  // The player's turn on `cell`, drawn; `again` when it replays a turn taken back.
  TurnReport PlayWall(BoardView& view, CellIndex cell, const TurnListener& played, bool again);

  WallDice dice_;
  const TextCatalog& texts_;
  GameState state_ = GameState::Idle;
  CellIndex catCell_ = NoCell;
  Board board_{};
  DistanceMap distanceMap_{};
  CatRoute route_;
  TurnReport lastTurn_;
  PresetCells crosses_{};
  // Every turn of this game; the first played_ of them stand on the board, the rest were
  // taken back and may be played again.
  std::vector<PlayedTurn> history_;
  std::size_t played_ = 0;
};

}  // namespace morlune
