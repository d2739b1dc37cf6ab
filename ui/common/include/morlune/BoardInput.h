// Where every front end sends what the player does to the board (start a game, press, key,
// a screen reader's choice of cell), so that all of them play alike: everything reaches the
// game through it, and it keeps the keyboard cursor, shows it on the board, and tells each
// turn to whoever announces it to a screen reader.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "morlune/BoardCode.h"
#include "morlune/BoardCursor.h"
#include "morlune/BoardQuestions.h"
#include "morlune/BoardSpeech.h"
#include "morlune/GameController.h"
#include "morlune/SurfaceView.h"
#include "morlune/TextCatalog.h"

namespace morlune {

// Takes each announcement as it is due, in the player's language.
using Announcer = std::function<void(const std::string&)>;

class BoardInput {
 public:
  // Both must outlive it, and so must the texts the announcements are asked of.
  BoardInput(GameController& controller, SurfaceView& view,
             const TextCatalog& texts = SourceTexts())
      : controller_(controller), view_(view), texts_(texts) {}

  // Turns are announced only once this is given one; an announcement that ends a game is
  // made before its box opens, so that a screen reader has it before the box.
  void SetAnnouncer(Announcer announce) { announce_ = std::move(announce); }

  // The menu's new game; the cursor goes back to the centre, hidden.
  void StartNewGame();
  // A plain left press at board pixel (x, y): it hides the cursor, then is the game's.
  void Press(int x, int y);
  // A key on the board: the cursor moves or shows, or its cell takes the player's turn.
  void Key(BoardKey key);
  // A cell a screen reader activated: the cursor moves there, and the cell takes the player's
  // turn just as Enter on it would.
  void Activate(CellIndex cell);

  // The game's history: the keyboard cursor keeps its cell, shown or hidden; each turn taken
  // back or played again is announced. Nothing happens when there is nothing to take back or
  // play again.
  void Undo();
  void Redo();
  // The same board again from its start; the cursor goes back to the centre, hidden, as for
  // a new game. Nothing happens before the first game.
  void Restart();
  // A new game on the board the code names, started as a new game is; a code that names no
  // board changes nothing and says why.
  std::optional<BoardCodeFault> PlayBoardCode(std::string_view code);
  // A hint's answer, back from the solver: the cursor moves to the hinted cell, shown, and
  // the hint is announced. Returns the text of the box to show instead when the answer has no
  // cell (the cat cannot be trapped, or no win was found in time). Nothing happens, and the
  // text is empty, when the game has moved on since the hint was asked.
  std::string ShowHint(const QuestionAsked& asked, const BoardAnalysis& answer);

  // The code of the board in play; empty before the first game.
  std::string BoardCode() const { return BoardCodeOf(controller_.Crosses()); }

  const BoardCursor& Cursor() const { return cursor_; }
  const GameController& Game() const { return controller_; }
  const TextCatalog& Texts() const { return texts_; }

 private:
  void ShowCursor() { view_.ShowCursorAt(cursor_.ShownCell()); }
  void Announce(const std::string& text) const {
    if (announce_ && !text.empty()) announce_(text);
  }
  using TurnWords = std::string (*)(const TurnReport&, const TextCatalog&);
  // What the game is to tell of each turn it plays: the announcer, with the turn in words.
  TurnListener TurnAnnouncer(TurnWords words = TurnAnnouncement) const;

  GameController& controller_;
  SurfaceView& view_;
  const TextCatalog& texts_;
  BoardCursor cursor_;
  Announcer announce_;
};

}  // namespace morlune
