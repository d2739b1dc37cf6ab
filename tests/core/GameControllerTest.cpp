/*
 * Drives GameController through a recording view and a scripted clock, checking the draws, message
 * boxes and board each action leaves. StartNewGame takes its crosses from the clock's scripted
 * rolls, so rolls are set before a game starts. HandleBoardPress turns a pixel into a cell and
 * refuses anything but an open disc. Otherwise it fences the cell and then moves or traps the cat,
 * drawing before any end box. WallCell plays the same turn from a cell number. The fixture presses
 * at disc centres so the tests read in cell numbers.
 */
#include "morlune/GameController.h"

#include <gtest/gtest.h>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameTexts.h"

namespace morlune {
namespace {

using testing::CenterOf;
using testing::DrawCall;
using testing::Message;
using testing::PixelModelView;
using testing::ScriptedClock;
using testing::ShownImage;

// The escape box. Its second string is the same one the win box carries.
const Message Escaped{"猫逃跑了！", "游戏结束"};

// The win box, with the step count spliced between the fixed halves of its text.
Message Surrounded(const char* steps) {
  return {std::string("猫被围住了！一共用了") + steps + "步。", "游戏结束"};
}

class GameControllerTest : public ::testing::Test {
 protected:
  void StartWithCrosses(const std::vector<CellIndex>& crosses) {
    clock_.ScriptRolls(crosses);
    game_.StartNewGame(view_);
  }

  void PressCell(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    game_.HandleBoardPress(view_, center.x, center.y);
  }

  // What the surface shows must always be what the board holds.
  void ExpectSurfaceMatchesBoard() {
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      ASSERT_EQ(ShownImage(view_.Surface(), cell),
                ImageOfCell(game_.Cells(), game_.CatCell(), cell))
          << "cell " << cell;
    }
  }

  ScriptedClock clock_;
  // Declared after clock_, so the clock the controller is built on already exists.
  GameController game_{clock_};
  PixelModelView view_;
};

// The bottom row between the two corners: crosses well away from the cat's route toward 4, leaving
// 111 and 121 open to press.
const std::vector<CellIndex> FarCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};

TEST_F(GameControllerTest, NewGameDrawsEveryDiscRowByRowThenTheCatThenTheCrosses) {
  // Draws that hit the cat or a taken cell are thrown away and do not count.
  StartWithCrosses({61, 7, 7, 30, 61, 99, 1, 121, 45, 88, 100, 5});

  // 121 empty discs in order, then the cat on 61, then the kept crosses in roll order. The repeats
  // of 61 and the second 7 are dropped, leaving nine of the twelve rolls.
  std::vector<DrawCall> expected;
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    expected.push_back({EmptyCellImage, cell, true});
  expected.push_back({CatImage, 61, true});
  for (CellIndex cell : {7, 30, 99, 1, 121, 45, 88, 100, 5})
    expected.push_back({CrossImage, cell, true});
  EXPECT_EQ(view_.Draws(), expected);
  EXPECT_TRUE(view_.Messages().empty());

  EXPECT_EQ(game_.State(), GameState::Playing);
  EXPECT_EQ(game_.CatCell(), StartCell);
  EXPECT_EQ(std::count(game_.Cells().begin(), game_.Cells().end(), PresetWall), 9);
  EXPECT_EQ(game_.PlayerStepCount(), 0);
  // (284, 220) is the centre of 61, and (44, 20) is the gap between discs 1 and 2, which keeps the
  // background.
  EXPECT_NE(view_.ColorAt(284, 220), BackgroundGray);
  EXPECT_EQ(view_.ColorAt(44, 20), BackgroundGray);
  ExpectSurfaceMatchesBoard();
}

TEST_F(GameControllerTest, BeforeTheFirstGameEveryPressIsIgnoredAndTheBoardIsGray) {
  // (543, 439) maps to 122. Before StartNewGame neither it nor real cells produce any call.
  for (const PixelPoint point : {CenterOf(1), CenterOf(61), PixelPoint{543, 439}}) {
    game_.HandleBoardPress(view_, point.x, point.y);
  }
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(game_.State(), GameState::Idle);
  EXPECT_EQ(view_.ColorAt(284, 220), BackgroundGray);
}

TEST_F(GameControllerTest, PressesOffOpenDiscsChangeNothing) {
  StartWithCrosses(FarCrosses);
  PressCell(1);  // a fence to press on again
  ASSERT_EQ(game_.Cells()[1], PlayerWall);
  const CellIndex cat = game_.CatCell();
  const PixelPoint catCenter = CenterOf(cat);
  const PixelPoint crossCenter = CenterOf(112);
  const PixelPoint fenceCenter = CenterOf(1);
  struct Case {
    const char* what;
    PixelPoint point;
  };
  // Both corner cases fall inside an open cell's square, 111's and 30's, but near its corner, off
  // the disc, and are refused like the gaps.
  const Case cases[] = {
      {"gap between cells 1 and 2", {44, 20}},
      {"margin before an odd row", {10, 60}},
      {"margin after an even row", {530, 10}},
      {"last pixel of the board, beside an odd row", {2, 439}},
      {"corner of an open disc", {CellOrigin(30).x + 1, CellOrigin(30).y + 1}},
      {"the cat", catCenter},
      {"a cross", crossCenter},
      {"a fence", fenceCenter},
      {"left of the board", {-1, 20}},
      {"below the board", {20, 440}},
      {"far off the board", {100000, -100000}},
  };
  // The board is copied after the fence and the calls are forgotten, so each case must leave both
  // untouched.
  const Board board = game_.Cells();
  view_.ForgetCalls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.HandleBoardPress(view_, c.point.x, c.point.y);
    EXPECT_TRUE(view_.Calls().empty());
    EXPECT_EQ(game_.Cells(), board);
    EXPECT_EQ(game_.CatCell(), cat);
  }
}

TEST_F(GameControllerTest, APressFencesTheCellUnkeyedAndTheCatStepsAlongItsRoute) {
  StartWithCrosses(FarCrosses);
  view_.ForgetCalls();
  PressCell(111);
  // Only the fence draw carries false. The cat's old cell is repainted empty before the cat is
  // drawn on 50, the next cell of its route from 61.
  const std::vector<DrawCall> expected = {
      {FenceImage, 111, false}, {EmptyCellImage, 61, true}, {CatImage, 50, true}};
  EXPECT_EQ(view_.Draws(), expected);
  EXPECT_TRUE(view_.Messages().empty());
  EXPECT_EQ(game_.Cells()[111], PlayerWall);
  EXPECT_EQ(game_.CatCell(), 50);
  EXPECT_EQ(game_.Route().front(), 50);
  EXPECT_EQ(game_.State(), GameState::Playing);
  ExpectSurfaceMatchesBoard();
}

// A press anywhere on an open disc counts, not only its center.
TEST_F(GameControllerTest, APressOnTheEdgeOfADiscWallsThatDisc) {
  StartWithCrosses(FarCrosses);
  const PixelPoint origin = CellOrigin(12);
  game_.HandleBoardPress(view_, origin.x + 39, origin.y + 20);
  EXPECT_EQ(game_.Cells()[12], PlayerWall);
}

TEST_F(GameControllerTest, CatWalksToTheRimAndEscapesAfterItIsDrawnThere) {
  StartWithCrosses(FarCrosses);
  // None of the presses touches the cat's path 61, 50, 38, 27, 15, 4, so the cat follows it and
  // the fifth step lands on rim cell 4.
  const std::vector<CellIndex> presses = {111, 121, 110, 100, 99};
  const std::vector<CellIndex> catPath = {50, 38, 27, 15, 4};
  for (std::size_t turn = 0; turn < presses.size(); ++turn) {
    view_.ForgetCalls();
    const CellIndex from = game_.CatCell();
    PressCell(presses[turn]);
    ASSERT_EQ(game_.CatCell(), catPath[turn]) << "turn " << turn;
    const std::vector<DrawCall> draws = {{FenceImage, presses[turn], false},
                                         {EmptyCellImage, from, true},
                                         {CatImage, catPath[turn], true}};
    ASSERT_EQ(view_.Draws(), draws);
    ExpectSurfaceMatchesBoard();
  }
  // The cat is shown on the rim before the message, and the message is the last call.
  ASSERT_EQ(view_.Calls().size(), 4u);
  EXPECT_EQ(view_.Calls()[2].draw, (DrawCall{CatImage, 4, true}));
  EXPECT_EQ(view_.Messages(), std::vector<Message>{Escaped});
  EXPECT_EQ(game_.State(), GameState::Over);

  view_.ForgetCalls();
  // After the end, presses are refused and 60 stays open.
  PressCell(60);
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(game_.Cells()[60], OpenCell);
}

TEST_F(GameControllerTest, WallingTheLastWayOutWinsWithTheStepCount) {
  // Crosses leave 61 one way out, through 73, and 73 one way on, through 84.
  StartWithCrosses({50, 51, 60, 62, 72, 74, 83, 1, 121});
  // Step 1. The way through 73 is still open, so the cat moves there.
  PressCell(2);
  ASSERT_EQ(game_.CatCell(), 73);
  view_.ForgetCalls();
  // Walling 84 leaves the cat on 73 with only 61, a region without a rim cell, so step 2 wins. The
  // cat is not redrawn, and the fence and the box are the only calls.
  PressCell(84);
  ASSERT_EQ(view_.Calls().size(), 2u);
  EXPECT_EQ(view_.Calls()[0].draw, (DrawCall{FenceImage, 84, false}));
  EXPECT_EQ(view_.Messages(), std::vector<Message>{Surrounded("2")});
  EXPECT_EQ(game_.CatCell(), 73);
  EXPECT_EQ(game_.State(), GameState::Over);
}

TEST_F(GameControllerTest, CrossesAroundTheStartWinOnTheFirstPressWhereverItLands) {
  // All six neighbors of 61 are crosses, so the cat is enclosed before any press and the first
  // fence, even on the far corner 121, ends the game.
  StartWithCrosses({50, 51, 60, 62, 72, 73, 1, 2, 3});
  view_.ForgetCalls();
  PressCell(121);
  EXPECT_EQ(view_.Draws(), (std::vector<DrawCall>{{FenceImage, 121, false}}));
  EXPECT_EQ(view_.Messages(), std::vector<Message>{Surrounded("1")});
  EXPECT_EQ(game_.CatCell(), StartCell);
  EXPECT_EQ(game_.State(), GameState::Over);
}

// A cat that did not move keeps one open neighbor; walling it ends the game at once.
TEST_F(GameControllerTest, WallingTheCatsLastOpenNeighborShowsOneMessage) {
  // 73 is left as the one open neighbor, and fencing it ends the game at step 1.
  StartWithCrosses({50, 51, 60, 62, 72, 1, 2, 3, 4});
  view_.ForgetCalls();
  PressCell(73);
  EXPECT_EQ(view_.Messages(), std::vector<Message>{Surrounded("1")});
  EXPECT_EQ(view_.Calls().size(), 2u);
  EXPECT_EQ(game_.CatCell(), StartCell);
}

// The turn is heard once it is drawn, with the game already over if it ended, and before its
// end box opens; a refused press is not heard at all.
TEST_F(GameControllerTest, EachTurnPlayedIsReportedAndHeardBeforeItsEndBox) {
  struct Case {
    const char* what;
    std::vector<CellIndex> crosses;
    std::vector<CellIndex> before;  // presses that set the board up
    CellIndex cell;
    TurnReport expected;
  };
  // Each expected report gives the outcome, the fenced cell, the cat's cell before and after, and
  // the step count. In the trap the cat stays on 73. The refused case holds a value-initialised
  // report, whose outcome the loop reads as Refused.
  const Case cases[] = {
      {"a step", FarCrosses, {}, 111, {TurnOutcome::PlayedOn, 111, StartCell, 50, 1}},
      {"the escape", FarCrosses, {111, 121, 110, 100}, 99, {TurnOutcome::Escaped, 99, 15, 4, 5}},
      {"the trap",
       {50, 51, 60, 62, 72, 74, 83, 1, 121},
       {2},
       84,
       {TurnOutcome::Trapped, 84, 73, 73, 2}},
      {"a refused press on a cross", FarCrosses, {}, 112, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithCrosses(c.crosses);
    for (const CellIndex cell : c.before)
      PressCell(cell);
    // Taken before the press, so a refused press can be shown to leave LastTurn unchanged.
    const TurnReport lastBefore = game_.LastTurn();
    view_.ForgetCalls();
    std::vector<TurnReport> heard;
    std::size_t drawsWhenHeard = 0;
    GameState stateWhenHeard = GameState::Idle;
    const PixelPoint center = CenterOf(c.cell);
    const TurnReport turn =
        game_.HandleBoardPress(view_, center.x, center.y, [&](const TurnReport& played) {
          heard.push_back(played);
          drawsWhenHeard = view_.Calls().size();
          stateWhenHeard = game_.State();
        });
    if (c.expected.outcome == TurnOutcome::Refused) {
      EXPECT_EQ(turn.outcome, TurnOutcome::Refused);
      EXPECT_TRUE(heard.empty());
      EXPECT_EQ(game_.LastTurn(), lastBefore);
      continue;
    }
    EXPECT_EQ(turn, c.expected);
    EXPECT_EQ(game_.LastTurn(), c.expected);
    ASSERT_EQ(heard, std::vector<TurnReport>{c.expected});
    // The listener runs after every draw of the turn. The calls after it exceed the draws only by
    // the end box, so the box comes later.
    EXPECT_EQ(drawsWhenHeard, view_.Draws().size()) << "heard after every draw";
    EXPECT_EQ(view_.Calls().size(), view_.Draws().size() + (turn.EndsGame() ? 1u : 0u))
        << "and before the box";
    EXPECT_EQ(stateWhenHeard, turn.EndsGame() ? GameState::Over : GameState::Playing);
    EXPECT_EQ(view_.Messages().empty(), !turn.EndsGame());
    if (turn.EndsGame()) {
      EXPECT_EQ(view_.Messages().back().text, GameEndText(turn));
    }
  }
}

TEST_F(GameControllerTest, NewGameInTheMiddleReplacesTheBoardAndForgetsTheFences) {
  StartWithCrosses(FarCrosses);
  PressCell(1);
  PressCell(11);
  ASSERT_EQ(game_.PlayerStepCount(), 2);

  view_.ForgetCalls();
  // 121 empty discs, the cat and nine crosses. 112, a cross in the last game, is open again.
  StartWithCrosses({5, 6, 7, 8, 9, 10, 12, 13, 14});
  EXPECT_EQ(view_.Draws().size(), 121u + 1u + 9u);
  EXPECT_EQ(game_.CatCell(), StartCell);
  EXPECT_EQ(game_.PlayerStepCount(), 0);
  EXPECT_EQ(game_.Cells()[112], OpenCell);
  EXPECT_EQ(game_.State(), GameState::Playing);
  ExpectSurfaceMatchesBoard();

  // And a game that is over can be followed by a new one.
  StartWithCrosses({50, 51, 60, 62, 72, 73, 1, 2, 3});
  PressCell(121);
  ASSERT_EQ(game_.State(), GameState::Over);
  StartWithCrosses(FarCrosses);
  EXPECT_EQ(game_.State(), GameState::Playing);
  PressCell(111);
  EXPECT_EQ(game_.CatCell(), 50);
}

// A turn chosen by cell (a key, a screen reader) and a press at that cell's center are one
// turn: the same draws and messages in the same order, the same board after it.
TEST(WallCellTest, TakesTheSameTurnAsAPressAtTheCellsCenter) {
  struct Case {
    const char* what;
    std::vector<CellIndex> crosses;  // empty: no game is started
    std::vector<CellIndex> before;   // presses that set the board up
    CellIndex cell;
  };
  // Each case runs two games with their own clock, controller and view on the same script.
  // Comparing call kinds as well as draws and messages also checks where the box falls among the
  // draws.
  const std::vector<CellIndex> aroundStart = {50, 51, 60, 62, 72, 73, 1, 2, 3};
  const std::vector<CellIndex> oneWayOut = {50, 51, 60, 62, 72, 74, 83, 1, 121};
  const Case cases[] = {
      {"an open cell", FarCrosses, {}, 111},
      {"an open cell on the rim, later in the game", FarCrosses, {111, 121}, 1},
      {"the cat", FarCrosses, {}, StartCell},
      {"a cross", FarCrosses, {}, 112},
      {"a fence", FarCrosses, {111}, 111},
      {"before the first game", {}, {}, 30},
      {"after the game is over", aroundStart, {121}, 30},
      {"the winning turn", oneWayOut, {2}, 84},
      {"the winning turn with the cat boxed in from the start", aroundStart, {}, 121},
      {"the losing turn", FarCrosses, {111, 121, 110, 100}, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedClock pressClock;
    ScriptedClock cellClock;
    GameController pressed(pressClock);
    GameController chosen(cellClock);
    PixelModelView pressView;
    PixelModelView cellView;
    // With no crosses neither game starts, so both must refuse the turn.
    if (!c.crosses.empty()) {
      pressClock.ScriptRolls(c.crosses);
      cellClock.ScriptRolls(c.crosses);
      pressed.StartNewGame(pressView);
      chosen.StartNewGame(cellView);
    }
    for (const CellIndex cell : c.before) {
      const PixelPoint center = CenterOf(cell);
      pressed.HandleBoardPress(pressView, center.x, center.y);
      chosen.HandleBoardPress(cellView, center.x, center.y);
    }
    pressView.ForgetCalls();
    cellView.ForgetCalls();

    const PixelPoint center = CenterOf(c.cell);
    pressed.HandleBoardPress(pressView, center.x, center.y);
    chosen.WallCell(cellView, c.cell);

    EXPECT_EQ(cellView.Draws(), pressView.Draws());
    EXPECT_EQ(cellView.Messages(), pressView.Messages());
    ASSERT_EQ(cellView.Calls().size(), pressView.Calls().size());
    for (std::size_t i = 0; i < pressView.Calls().size(); ++i)
      EXPECT_EQ(cellView.Calls()[i].kind, pressView.Calls()[i].kind) << "call " << i;
    EXPECT_EQ(chosen.Cells(), pressed.Cells());
    EXPECT_EQ(chosen.CatCell(), pressed.CatCell());
    EXPECT_EQ(chosen.State(), pressed.State());
  }
}

TEST(WallCellTest, RefusesNumbersThatNameNoCell) {
  ScriptedClock clock;
  clock.ScriptRolls(FarCrosses);
  GameController game(clock);
  PixelModelView view;
  game.StartNewGame(view);
  const Board board = game.Cells();
  view.ForgetCalls();
  // Numbers below 1 or above 121 are refused with no call and no change to the board or state.
  for (const CellIndex cell : {NoCell, -1, CellCount + 1, 1000}) {
    game.WallCell(view, cell);
    EXPECT_TRUE(view.Calls().empty()) << "cell " << cell;
  }
  EXPECT_EQ(game.Cells(), board);
  EXPECT_EQ(game.State(), GameState::Playing);
}

TEST(GameTexts, SurroundedMessageWritesTheCountInPlainDigits) {
  // A count of 0 and one of three digits both appear as written digits.
  EXPECT_EQ(CatSurroundedText(0), "猫被围住了！一共用了0步。");
  EXPECT_EQ(CatSurroundedText(112), "猫被围住了！一共用了112步。");
}

}  // namespace
}  // namespace morlune
