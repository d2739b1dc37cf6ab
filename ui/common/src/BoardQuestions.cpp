#include "morlune/BoardQuestions.h"

namespace morlune {
namespace {

// TRANSLATORS: heads the fewest walls box during a game: the answer below is for the board
// as it stands now.
constexpr std::string_view FromHereText = Translatable("从现在起：");
// TRANSLATORS: heads the fewest walls box after a game: the answer below is for the board as
// it was dealt, before the first wall.
constexpr std::string_view FromTheStartText = Translatable("这个棋盘开局时：");
constexpr CountText FewestWallsProvenText =
    // TRANSLATORS: the fewest walls, worked out exactly.
    TranslatableCount("最少要%d道栅栏就能围住猫。", "最少要%d道栅栏就能围住猫。");
constexpr std::string_view FewestWallsBoundsText =
    // TRANSLATORS: the fewest walls when the time ran out before they were worked out
    // exactly: at least %1$d, and a way to trap the cat with %2$d was found.
    Translatable("最少要%1$d到%2$d道栅栏就能围住猫，没能及时算出确切的数。");
constexpr CountText FewestWallsUnknownText =
    // TRANSLATORS: the time ran out before any way to trap the cat was found: it takes at
    // least %d walls, if it can be done at all.
    TranslatableCount("至少要%d道栅栏才能围住猫，也可能根本围不住：没能及时算完。",
                      "至少要%d道栅栏才能围住猫，也可能根本围不住：没能及时算完。");
constexpr std::string_view CannotBeTrappedText =
    // TRANSLATORS: proven: wherever the player walls, the cat reaches the rim.
    Translatable("猫围不住了：不管栅栏放在哪里，它都能逃到边上。");
constexpr CountText WallsUsedText =
    // TRANSLATORS: after a game, beside the fewest walls its board needed: the walls the
    // player placed in it.
    TranslatableCount("你用了%d道栅栏。", "你用了%d道栅栏。");
// TRANSLATORS: a hint was asked, but the time ran out before a way to trap the cat was found.
constexpr std::string_view NoHintInTimeText = Translatable("没能及时找到提示。");

std::string AnswerText(const BoardAnalysis& answer, const TextCatalog& texts) {
  if (answer.winnability == Winnability::Lost) return std::string(texts.Text(CannotBeTrappedText));
  if (answer.FewestWallsProven())
    return texts.Count(FewestWallsProvenText, answer.fewestWallsAtMost);
  if (answer.fewestWallsAtMost == NoWinKnown)
    return texts.Count(FewestWallsUnknownText, answer.fewestWallsAtLeast);
  return FillNumbers(texts.Text(FewestWallsBoundsText),
                     {answer.fewestWallsAtLeast, answer.fewestWallsAtMost});
}

}  // namespace

std::optional<QuestionAsked> AskQuestion(BoardQuestion question, const GameController& game) {
  const GameState state = game.State();
  if (state == GameState::Idle) return std::nullopt;
  if (question == BoardQuestion::Hint && state != GameState::Playing) return std::nullopt;
  QuestionAsked asked;
  asked.question = question;
  asked.stateAsked = state;
  asked.boardAsked = game.Cells();
  asked.catAsked = game.CatCell();
  asked.ofDealtBoard = state != GameState::Playing;
  asked.board = asked.ofDealtBoard ? game.DealtCells() : game.Cells();
  asked.catCell = asked.ofDealtBoard ? StartCell : game.CatCell();
  asked.wallsUsed = game.PlayerStepCount();
  if (question == BoardQuestion::Hint) {
    asked.limits.goal = SolverGoal::AnyWin;
    asked.limits.budget = HintBudget;
  } else {
    asked.limits.goal = SolverGoal::FewestWalls;
    asked.limits.budget = FewestWallsBudget;
  }
  return asked;
}

bool StillAsked(const QuestionAsked& asked, const GameController& game) {
  return game.State() == asked.stateAsked && game.CatCell() == asked.catAsked &&
         game.Cells() == asked.boardAsked;
}

std::string FewestWallsText(const QuestionAsked& asked, const BoardAnalysis& answer,
                            const TextCatalog& texts) {
  std::string text(texts.Text(asked.ofDealtBoard ? FromTheStartText : FromHereText));
  text += '\n';
  text += AnswerText(answer, texts);
  if (asked.ofDealtBoard) {
    text += '\n';
    text += texts.Count(WallsUsedText, asked.wallsUsed);
  }
  return text;
}

std::string HintBoxText(const BoardAnalysis& answer, const TextCatalog& texts) {
  if (answer.hint != NoCell) return {};
  if (answer.winnability == Winnability::Lost) return std::string(texts.Text(CannotBeTrappedText));
  return std::string(texts.Text(NoHintInTimeText));
}

}  // namespace morlune
