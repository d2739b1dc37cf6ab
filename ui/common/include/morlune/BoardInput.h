// Where every front end sends what the player does to the board (start a game, press, key),
// so that all of them play alike: presses and keys reach the game through it, and it keeps
// the keyboard cursor and shows it on the board.
#pragma once

#include "morlune/BoardCursor.h"
#include "morlune/GameController.h"
#include "morlune/SurfaceView.h"

namespace morlune {

class BoardInput {
 public:
  // Both must outlive it.
  BoardInput(GameController& controller, SurfaceView& view)
      : controller_(controller), view_(view) {}

  // The menu's new game; the cursor goes back to the centre, hidden.
  void StartNewGame();
  // A plain left press at board pixel (x, y): it hides the cursor, then is the game's.
  void Press(int x, int y);
  // A key on the board: the cursor moves or shows, or its cell takes the player's turn.
  void Key(BoardKey key);

  const BoardCursor& Cursor() const { return cursor_; }

 private:
  void ShowCursor() { view_.ShowCursorAt(cursor_.ShownCell()); }

  GameController& controller_;
  SurfaceView& view_;
  BoardCursor cursor_;
};

}  // namespace morlune
