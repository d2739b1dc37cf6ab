// The rules of one turn, over a board and the cat's cell and nothing else: the player's wall
// goes up, the cat takes one step along its planned route, and the turn ends the game or not.
// Nothing is drawn, so the same turn serves the game on screen and any copy of a board.
#pragma once

#include "morlune/CoreTypes.h"

namespace morlune {

enum class TurnOutcome {
  Refused,   // the cell could not be walled; nothing changed
  PlayedOn,  // the wall stands and the game goes on
  Trapped,   // the wall left the cat no way out: the player has won
  Escaped,   // the cat stepped onto the rim: the player has lost
};

// What a turn did.
struct TurnReport {
  TurnOutcome outcome = TurnOutcome::Refused;
  CellIndex wall = NoCell;     // NoCell when refused
  CellIndex catFrom = NoCell;  // where the cat stood before the turn
  CellIndex catTo = NoCell;    // where it stands after; catFrom when it did not step
  int playerWalls = 0;         // the player's walls on the board after the turn

  bool CatStepped() const { return catTo != catFrom; }
  bool EndsGame() const {
    return outcome == TurnOutcome::Trapped || outcome == TurnOutcome::Escaped;
  }
  friend bool operator==(const TurnReport&, const TurnReport&) = default;
};

// Walls `cell` for the player and moves the cat, updating board and catCell; refused, with
// nothing changed, unless the cell is on the board, open and not the cat's. The cat's plan is
// left in distances and route, which then runs from the cat's cell (after its step) to its
// target; they are the caller's so that a turn allocates nothing beyond what the plan needs.
// The caller decides whether a game is on at all.
TurnReport PlayTurn(Board& board, CellIndex& catCell, CellIndex cell, DistanceMap& distances,
                    CatRoute& route);

}  // namespace morlune
