// What the player may ask of the solver about the game, alike on every front end: a hint
// (where to wall next) and the fewest walls that trap the cat. Each question is asked of a
// position with a budget, searched off the window's thread by the front end (BackgroundSolver
// on the desktop, a worker on the page), and its answer is put into words here, or dropped
// when the game has moved on since it was asked.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "morlune/BoardSolver.h"
#include "morlune/CoreTypes.h"
#include "morlune/GameController.h"
#include "morlune/TextCatalog.h"

namespace morlune {

enum class BoardQuestion { Hint, FewestWalls };

// A question as it was asked: the position the solver searches, how long it may take, and the
// game as it stood, so that an answer is only ever given to the game it was asked about.
struct QuestionAsked {
  BoardQuestion question = BoardQuestion::Hint;
  // Searched from: the position in play, or, once a game is over, its board as dealt.
  Board board{};
  CellIndex catCell = NoCell;
  bool ofDealtBoard = false;
  // The walls the player placed, told beside the answer for a board as dealt.
  int wallsUsed = 0;
  SolverLimits limits;

  // The game when the question was asked.
  GameState stateAsked = GameState::Idle;
  Board boardAsked{};
  CellIndex catAsked = NoCell;
};

// How long each question may search: a hint is wanted at once and needs only some win; the
// fewest walls are proven when the budget allows, and given as bounds when it does not.
inline constexpr std::chrono::milliseconds HintBudget{2000};
inline constexpr std::chrono::milliseconds FewestWallsBudget{3000};

// The question about the game now, or nothing when it has nothing to ask: a hint only while a
// game is in play; the fewest walls once there is a game (after it ends, of its board as
// dealt).
std::optional<QuestionAsked> AskQuestion(BoardQuestion question, const GameController& game);

// Whether the game still stands as it did when the question was asked. A turn, an undo, a
// restart or a new game since then makes its answer stale; front ends drop it, and stop a
// search still running for it.
bool StillAsked(const QuestionAsked& asked, const GameController& game);

// The fewest walls box's message: the answer for the position or the board as dealt, exact,
// as bounds, or that the cat cannot be trapped; after a game, with the walls the player used.
std::string FewestWallsText(const QuestionAsked& asked, const BoardAnalysis& answer,
                            const TextCatalog& texts = SourceTexts());

// The box that answers a hint with no cell to show: the cat cannot be trapped any more, or no
// win was found within the budget. Empty when the answer has a cell.
std::string HintBoxText(const BoardAnalysis& answer, const TextCatalog& texts = SourceTexts());

// TRANSLATORS: the caption of the box that answers a hint with no cell to show.
inline constexpr std::string_view HintCaption = Translatable("提示");
// TRANSLATORS: the caption of the box that tells the fewest walls that trap the cat.
inline constexpr std::string_view FewestWallsCaption = Translatable("最少几道栅栏");

}  // namespace morlune
