// The questions a player asks of the solver: what each asks at each stage of a game, when an
// answer has gone stale, what the answers say, how a hint reaches the cursor and a screen
// reader, and the desktop's background search with its cancelling.
#include "morlune/BoardQuestions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardInput.h"
#include "morlune/Catalogs.h"

#ifndef __EMSCRIPTEN__
#include "morlune/BackgroundSolver.h"
#endif

namespace morlune {
namespace {

using testing::CenterOf;
using testing::FarthestOpenCell;
using testing::PixelModelView;
using testing::ScriptedClock;

// Cells 112 to 120 are the bottom row without its two corners (111 and 121); `StartGame` scripts
// them as the clock's rolls, and the dealt board then has a preset wall on each of them.
const std::vector<CellIndex> FarCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};

// The preference list is static, so it is built only once. Tests pass this catalog to get the
// English text, while calls without a catalog give the source-language text.
const Catalog& English() {
  static const std::vector<std::string> preferred{"en"};
  return ChooseCatalog(preferred);
}

// Members are built in declaration order: `game_` takes `clock_`, and `input_` takes `game_` and
// `view_`. Moving a member above one it uses would hand it an unbuilt object.
class BoardQuestionsTest : public ::testing::Test {
 protected:
  BoardQuestionsTest() {
    // Every text the input sends to a screen reader is kept in `announced_`, in order, so a test
    // can check what a hint said aloud.
    input_.SetAnnouncer([this](const std::string& text) { announced_.push_back(text); });
  }

  void StartGame() {
    clock_.ScriptRolls(FarCrosses);
    input_.StartNewGame();
    // The list is cleared after the deal, so a test sees only what its own steps announced.
    announced_.clear();
  }
  // A press goes through the same pixel path as a click: the cell's centre point is handed to
  // `Press`, not the cell index.
  void PressOn(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    input_.Press(center.x, center.y);
  }
  // Each press walls the open cell farthest from the cat until the game is no longer `Playing`.
  // The loop ends only because every such press is a turn that moves the game on.
  void LetTheCatEscape() {
    while (game_.State() == GameState::Playing)
      PressOn(FarthestOpenCell(game_));
  }

  ScriptedClock clock_;
  GameController game_{clock_};
  PixelModelView view_;
  BoardInput input_{game_, view_};
  std::vector<std::string> announced_;
};

TEST_F(BoardQuestionsTest, WhatEachQuestionAsksAtEachStageOfAGame) {
  // With no game dealt, neither question has anything to ask, so both come back empty.
  EXPECT_FALSE(AskQuestion(BoardQuestion::Hint, game_));
  EXPECT_FALSE(AskQuestion(BoardQuestion::FewestWalls, game_));

  StartGame();
  // One turn is played first, so the position asked about is no longer the dealt board, and
  // `ofDealtBoard` must be false.
  PressOn(50);
  for (const BoardQuestion question : {BoardQuestion::Hint, BoardQuestion::FewestWalls}) {
    const std::optional<QuestionAsked> asked = AskQuestion(question, game_);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->question, question);
    EXPECT_FALSE(asked->ofDealtBoard);
    EXPECT_EQ(asked->board, game_.Cells());
    EXPECT_EQ(asked->catCell, game_.CatCell());
    EXPECT_EQ(asked->limits.goal,
              question == BoardQuestion::Hint ? SolverGoal::AnyWin : SolverGoal::FewestWalls);
  }

  // Once the game is over there is nothing to hint at, and the fewest walls are those of the
  // board as it was dealt.
  LetTheCatEscape();
  // Once the game is over, a hint is refused, but the fewest-walls question falls back to the
  // dealt board with the cat back on `StartCell`.
  ASSERT_EQ(game_.State(), GameState::Over);
  EXPECT_FALSE(AskQuestion(BoardQuestion::Hint, game_));
  const std::optional<QuestionAsked> afterwards = AskQuestion(BoardQuestion::FewestWalls, game_);
  ASSERT_TRUE(afterwards);
  EXPECT_TRUE(afterwards->ofDealtBoard);
  EXPECT_EQ(afterwards->board, testing::WalledBoard(FarCrosses));
  for (const CellIndex cross : FarCrosses)
    EXPECT_EQ(afterwards->board[cross], PresetWall);
  EXPECT_EQ(afterwards->catCell, StartCell);
  // `wallsUsed` carries the player's turn count into the answer's text. It is at least 2 here: the
  // press on 50 plus at least one press from `LetTheCatEscape`, which ran while the game was
  // `Playing`.
  EXPECT_EQ(afterwards->wallsUsed, game_.PlayerStepCount());
  EXPECT_GT(afterwards->wallsUsed, 1);
}

TEST_F(BoardQuestionsTest, AnAnswerIsForTheGameAsItStoodWhenAsked) {
  StartGame();
  PressOn(50);
  const QuestionAsked asked = *AskQuestion(BoardQuestion::Hint, game_);
  // `StillAsked` compares the recorded question with the game as it stands now, so the answer is
  // judged against the current position.
  EXPECT_TRUE(StillAsked(asked, game_));
  PressOn(40);
  EXPECT_FALSE(StillAsked(asked, game_));
  // Taken back, the game stands where it was asked again.
  input_.Undo();
  EXPECT_TRUE(StillAsked(asked, game_));
  // Restart goes back to the dealt board with no turns. That differs from the asked position,
  // which had one turn played.
  input_.Restart();
  EXPECT_FALSE(StillAsked(asked, game_));

  // The board as dealt, asked after the game, goes stale once the game is played again.
  LetTheCatEscape();
  const QuestionAsked afterwards = *AskQuestion(BoardQuestion::FewestWalls, game_);
  EXPECT_TRUE(StillAsked(afterwards, game_));
  // Undo takes the finished game back into play, so the dealt-board answer no longer belongs to a
  // finished game.
  input_.Undo();
  EXPECT_FALSE(StillAsked(afterwards, game_));
}

TEST_F(BoardQuestionsTest, AHintMovesTheCursorThereShownAndIsAnnounced) {
  StartGame();
  const QuestionAsked asked = *AskQuestion(BoardQuestion::Hint, game_);
  BoardAnalysis answer;
  answer.winnability = Winnability::Winnable;
  answer.fewestWallsAtMost = 6;
  answer.hint = 50;
  view_.ForgetCalls();
  // An empty return means there is no message box to show. The hint instead moves the cursor,
  // shows it, and announces it without redrawing any cell.
  EXPECT_EQ(input_.ShowHint(asked, answer), "");
  EXPECT_EQ(view_.CursorCell(), 50);
  EXPECT_TRUE(input_.Cursor().Shown());
  EXPECT_EQ(announced_, (std::vector<std::string>{"提示：第5行第6列"}));
  EXPECT_TRUE(view_.Draws().empty());
  // Cells count from 1 with 11 to a row, so cell 50 is row (50-1)/11+1 = 5 and column (50-1)%11+1
  // = 6.
  EXPECT_EQ(HintAnnouncement(50, English()), "Hint: row 5, column 6");
}

TEST_F(BoardQuestionsTest, AHintWithNoCellIsABoxAndAStaleOneIsDropped) {
  StartGame();
  // The first key only shows the cursor on the centre, so `cursorBefore` is `StartCell`.
  input_.Key(BoardKey::Up);
  const CellIndex cursorBefore = view_.CursorCell();
  const QuestionAsked asked = *AskQuestion(BoardQuestion::Hint, game_);

  BoardAnalysis lost;
  lost.winnability = Winnability::Lost;
  BoardAnalysis undecided;
  BoardAnalysis winnable;
  winnable.winnability = Winnability::Winnable;
  winnable.fewestWallsAtMost = 6;
  winnable.hint = 100;
  // An answer with no cell comes back as box text. The cursor stays where it was and nothing is
  // announced.
  EXPECT_EQ(input_.ShowHint(asked, lost), "猫围不住了：不管栅栏放在哪里，它都能逃到边上。");
  EXPECT_EQ(HintBoxText(lost, English()),
            "The cat cannot be trapped: wherever the walls go, it can reach the rim.");
  EXPECT_EQ(input_.ShowHint(asked, undecided), "没能及时找到提示。");
  EXPECT_EQ(HintBoxText(undecided, English()), "No hint was found in time.");
  EXPECT_EQ(view_.CursorCell(), cursorBefore);
  EXPECT_TRUE(announced_.empty());

  // A turn since the hint was asked: its answer changes nothing.
  PressOn(40);
  announced_.clear();
  view_.ForgetCalls();
  EXPECT_EQ(input_.ShowHint(asked, winnable), "");
  EXPECT_EQ(input_.ShowHint(asked, lost), "");
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_TRUE(announced_.empty());
}

// Equal lower and upper bounds mean the solver proved the exact count, so the text gives a single
// number.
BoardAnalysis Proven(int walls) {
  BoardAnalysis answer;
  answer.winnability = Winnability::Winnable;
  answer.fewestWallsAtLeast = answer.fewestWallsAtMost = walls;
  answer.hint = 50;
  return answer;
}

// An upper bound of `NoWinKnown` means no win was found, so the answer is undecided and has no
// hint cell. Any other bound makes it winnable with a hint on 50.
BoardAnalysis Bounded(int atLeast, int atMost) {
  BoardAnalysis answer;
  answer.winnability = atMost == NoWinKnown ? Winnability::Undecided : Winnability::Winnable;
  answer.fewestWallsAtLeast = atLeast;
  answer.fewestWallsAtMost = atMost;
  answer.hint = atMost == NoWinKnown ? NoCell : 50;
  return answer;
}

TEST(FewestWallsText, SaysTheAnswerForThePositionOrTheBoardAsDealt) {
  BoardAnalysis lost;
  lost.winnability = Winnability::Lost;
  struct Case {
    bool ofDealtBoard;
    int wallsUsed;
    BoardAnalysis answer;
    std::string source;
    std::string english;
  };
  // A dealt-board question adds its own first line and a closing line with `wallsUsed`. A count of
  // 1 takes the singular in English ("1 wall").
  const std::vector<Case> cases = {
      {false, 0, Proven(1), "从现在起：\n最少要1道栅栏就能围住猫。",
       "From here:\nThe cat can be trapped with 1 wall at the fewest."},
      {false, 0, Proven(5), "从现在起：\n最少要5道栅栏就能围住猫。",
       "From here:\nThe cat can be trapped with 5 walls at the fewest."},
      {false, 0, Bounded(5, 7), "从现在起：\n最少要5到7道栅栏就能围住猫，没能及时算出确切的数。",
       "From here:\nThe cat can be trapped with 5 to 7 walls at the fewest; there was no time "
       "to work out which."},
      {false, 0, Bounded(1, NoWinKnown),
       "从现在起：\n至少要1道栅栏才能围住猫，也可能根本围不住：没能及时算完。",
       "From here:\nIt takes at least 1 wall to trap the cat, if it can be trapped at all; "
       "there was no time to work out more."},
      {false, 0, lost, "从现在起：\n猫围不住了：不管栅栏放在哪里，它都能逃到边上。",
       "From here:\nThe cat cannot be trapped: wherever the walls go, it can reach the rim."},
      {true, 8, Proven(5), "这个棋盘开局时：\n最少要5道栅栏就能围住猫。\n你用了8道栅栏。",
       "From this board's start:\nThe cat can be trapped with 5 walls at the fewest.\nYou "
       "used 8 walls."},
      {true, 1, Bounded(3, NoWinKnown),
       "这个棋盘开局时：\n至少要3道栅栏才能围住猫，也可能根本围不住：没能及时算完。\n你用了1道栅栏"
       "。",
       "From this board's start:\nIt takes at least 3 walls to trap the cat, if it can be "
       "trapped at all; there was no time to work out more.\nYou used 1 wall."},
  };
  for (const Case& c : cases) {
    QuestionAsked asked;
    asked.question = BoardQuestion::FewestWalls;
    asked.ofDealtBoard = c.ofDealtBoard;
    asked.wallsUsed = c.wallsUsed;
    EXPECT_EQ(FewestWallsText(asked, c.answer), c.source);
    EXPECT_EQ(FewestWallsText(asked, c.answer, English()), c.english);
  }
}

// Every translation must put in each bound and the 13 walls used, with no '%' left over. Skipping
// `NoWinKnown` covers the open-ended case, where there is no upper number to write.
TEST(FewestWallsText, EveryLanguageWritesEveryNumberOnce) {
  QuestionAsked asked;
  asked.ofDealtBoard = true;
  asked.wallsUsed = 13;
  for (const Catalog& catalog : TranslatedCatalogs()) {
    SCOPED_TRACE(catalog.Name());
    for (const BoardAnalysis& answer : {Proven(7), Bounded(9, 11), Bounded(12, NoWinKnown)}) {
      const std::string text = FewestWallsText(asked, answer, catalog);
      for (const int number : {answer.fewestWallsAtLeast, answer.fewestWallsAtMost, 13}) {
        if (number == NoWinKnown) continue;
        const std::string digits = std::to_string(number);
        EXPECT_NE(text.find(digits), std::string::npos) << text;
      }
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    // A hint on cell 50 is row 5, column 6, so every language's announcement must contain both
    // digits.
    EXPECT_EQ(HintAnnouncement(50, catalog).find('%'), std::string::npos);
    EXPECT_NE(HintAnnouncement(50, catalog).find('5'), std::string::npos);
    EXPECT_NE(HintAnnouncement(50, catalog).find('6'), std::string::npos);
  }
}

#ifndef __EMSCRIPTEN__
// The desktop's background search: the answer arrives from the solver's thread, and a search
// cancelled, or replaced by another question, never answers.
class BackgroundSolverTest : public ::testing::Test {
 protected:
  // The callback runs on the solver's thread, so it records under the mutex and then wakes
  // `WaitForAnswers`.
  BackgroundSolver::AnswerReady Record() {
    return [this](const QuestionAsked& asked, const BoardAnalysis& answer) {
      const std::lock_guard lock(mutex_);
      answers_.push_back({asked.catCell, answer});
      arrived_.notify_all();
    };
  }
  std::size_t AnswerCount() {
    const std::lock_guard lock(mutex_);
    return answers_.size();
  }
  bool WaitForAnswers(std::size_t count) {
    std::unique_lock lock(mutex_);
    // The 30-second limit turns a missing answer into a failed assertion instead of a hung test.
    return arrived_.wait_for(lock, std::chrono::seconds(30),
                             [&] { return answers_.size() >= count; });
  }

  // The cat's cell is recorded with each answer, so a test can tell which question it belongs to.
  struct Answer {
    CellIndex cat;
    BoardAnalysis analysis;
  };
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Answer> answers_;
};

// A cat nearly walled in, and a board whose fewest walls take about half a second to prove:
// a search still running when the test cancels it.
QuestionAsked NearlyTrapped() {
  // Rows alternate with a leading space, the way odd rows sit shifted half a cell. X is a wall and
  // C is the cat, asked about with the any-win goal.
  const testing::SketchedBoard sketch = testing::ParseBoard({
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . X X X . . . .",
      " . . . X . . X . . . .",
      ". . . X . C . X . . .",
      " . . . X . . . . . . .",
      ". . . . X X X . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
  });
  QuestionAsked asked;
  asked.question = BoardQuestion::Hint;
  asked.board = sketch.board;
  asked.catCell = sketch.cat;
  asked.limits.goal = SolverGoal::AnyWin;
  return asked;
}

QuestionAsked SlowToProve() {
  const testing::SketchedBoard sketch = testing::SlowToProveBoard();
  QuestionAsked asked;
  asked.question = BoardQuestion::FewestWalls;
  asked.board = sketch.board;
  asked.catCell = sketch.cat;
  // The ten-minute budget keeps the search from ending on its own, so only `Cancel` or a new
  // question can stop it.
  asked.limits.budget = std::chrono::minutes(10);
  return asked;
}

TEST_F(BackgroundSolverTest, TheAnswerArrivesFromTheSolversThread) {
  BackgroundSolver solver;
  const QuestionAsked asked = NearlyTrapped();
  solver.Ask(asked, Record());
  ASSERT_TRUE(WaitForAnswers(1));
  const std::lock_guard lock(mutex_);
  EXPECT_EQ(answers_[0].cat, asked.catCell);
  EXPECT_EQ(answers_[0].analysis.winnability, Winnability::Winnable);
  EXPECT_NE(answers_[0].analysis.hint, NoCell);
}

TEST_F(BackgroundSolverTest, ACancelledOrReplacedSearchNeverAnswers) {
  BackgroundSolver solver;
  solver.Ask(SlowToProve(), Record());
  EXPECT_TRUE(solver.Busy());
  // `Cancel` returns with the solver no longer busy, and no answer arrives.
  solver.Cancel();
  EXPECT_FALSE(solver.Busy());

  // Asked again before the first is done: only the second question answers.
  solver.Ask(SlowToProve(), Record());
  // Asking again replaces the slow search. Cancelling after the first answer arrives checks that
  // the replaced search never added a second one.
  solver.Ask(NearlyTrapped(), Record());
  ASSERT_TRUE(WaitForAnswers(1));
  solver.Cancel();
  EXPECT_EQ(AnswerCount(), 1u);
  EXPECT_EQ(answers_[0].cat, NearlyTrapped().catCell);

  // A search still running when its owner ends is stopped, not left behind.
  {
    // Destroying the solver while it searches stops it, so the answer count stays at 1.
    BackgroundSolver ending;
    ending.Ask(SlowToProve(), Record());
  }
  EXPECT_EQ(AnswerCount(), 1u);
}
#endif

}  // namespace
}  // namespace morlune
