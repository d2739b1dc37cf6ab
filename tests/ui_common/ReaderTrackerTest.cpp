// What a screen reader is told after each change to the board: exactly the cells whose names
// changed, with their old and new names, and the focus when it moved.
#include "morlune/ReaderTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardSpeech.h"

namespace morlune {
namespace {

using enum BoardKey;
using testing::CenterOf;
using testing::PixelModelView;
using testing::ScriptedClock;

// Crosses that leave the cat one way out, through 73, and 73 one way on, through 84.
const std::vector<CellIndex> OneWayOut = {50, 51, 60, 62, 72, 74, 83, 1, 121};

class ReaderTrackerTest : public ::testing::Test {
 protected:
  void Press(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    input_.Press(center.x, center.y);
  }
  std::string NameOf(CellIndex cell) const { return CellName(game_, cell, SourceTexts()); }

  ScriptedClock clock_;
  GameController game_{clock_};
  PixelModelView view_;
  BoardInput input_{game_, view_};
  ReaderTracker tracker_{input_};
};

TEST_F(ReaderTrackerTest, TellsTheRenamedCellsAndTheFocusAfterEachChange) {
  tracker_.Acquaint();  // the reader met the board before the first game
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<CellIndex> renamed;
    CellIndex focus;
    bool focusMoved;
  };
  const Step steps[] = {
      {"a new game: the cat, the crosses and the cursor's cell",
       [&] {
         clock_.ScriptRolls(OneWayOut);
         input_.StartNewGame();
       },
       {1, 50, 51, 60, 61, 62, 72, 74, 83, 121},
       StartCell,
       true},
      {"the first key only shows the cursor", [&] { input_.Key(Right); }, {}, StartCell, false},
      {"a cursor move", [&] { input_.Key(Right); }, {}, 62, true},
      {"a refused turn: Enter on a cross", [&] { input_.Key(Activate); }, {}, 62, false},
      {"a refused press: the cat", [&] { Press(StartCell); }, {}, 62, false},
      {"a turn: the wall and the cat's two cells; a press leaves the focus",
       [&] { Press(2); },
       {2, 61, 73},
       62,
       false},
      {"the game's end: the wall a reader activated, which takes the focus",
       [&] { input_.Activate(84); },
       {84},
       84,
       true},
      {"after the end a cell takes the focus but no wall",
       [&] { input_.Activate(85); },
       {},
       85,
       true},
      {"nothing happened", [] {}, {}, 85, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    std::vector<std::string> namesBefore(CellCount + 1);
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      namesBefore[static_cast<std::size_t>(cell)] = NameOf(cell);
    step.act();
    const ReaderNews news = tracker_.Update();
    std::vector<CellIndex> renamed;
    for (const RenamedCell& cell : news.renamed) {
      renamed.push_back(cell.cell);
      EXPECT_EQ(cell.before, namesBefore[static_cast<std::size_t>(cell.cell)]) << cell.cell;
      EXPECT_EQ(cell.now, NameOf(cell.cell)) << cell.cell;
    }
    EXPECT_EQ(renamed, step.renamed);
    EXPECT_EQ(news.focus, step.focus);
    EXPECT_EQ(news.focusMoved, step.focusMoved);
    EXPECT_EQ(tracker_.FocusedCell(), step.focus);
  }
  EXPECT_EQ(game_.State(), GameState::Over);
}

// A reader that was never acquainted with the board is told every name, and the focus once
// there is one; a second look finds nothing new.
TEST_F(ReaderTrackerTest, AReaderThatKnowsNothingIsToldEverything) {
  ReaderNews news = tracker_.Update();
  ASSERT_EQ(news.renamed.size(), std::size_t{CellCount});
  EXPECT_EQ(news.renamed[0], (RenamedCell{1, "", "第1行第1列，空位"}));
  EXPECT_EQ(news.renamed.back().cell, CellCount);
  EXPECT_EQ(news.focus, NoCell) << "no cursor before the first game";
  EXPECT_FALSE(news.focusMoved);

  clock_.ScriptRolls(OneWayOut);
  input_.StartNewGame();
  Press(2);
  news = tracker_.Update();
  // The cat came and went on 61, which reads as it was last told.
  EXPECT_EQ(news.renamed.size(), 11u) << "nine crosses, the wall and the cat's new cell";
  EXPECT_EQ(news.renamed[0], (RenamedCell{1, "第1行第1列，空位", "第1行第1列，叉号"}));
  EXPECT_TRUE(news.focusMoved);
  news = tracker_.Update();
  EXPECT_TRUE(news.renamed.empty());
  EXPECT_FALSE(news.focusMoved);
}

}  // namespace
}  // namespace morlune
