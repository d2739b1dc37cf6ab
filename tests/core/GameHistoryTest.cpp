// Taking turns back and playing them again, restarting a board and starting one from its
// crosses: every step must leave the game, the cat's plan and every pixel exactly as a game
// played straight to that point would.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardCode.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameController.h"

namespace morlune {
namespace {

using testing::DrawCall;
using testing::Message;
using testing::PixelModelView;
using testing::ScriptedClock;

PresetCells RandomCrosses(std::mt19937& random) {
  PresetCells crosses{};
  std::uniform_int_distribution<CellIndex> anyCell(1, CellCount);
  for (std::size_t placed = 0; placed < crosses.size();) {
    const CellIndex cell = anyCell(random);
    if (cell == StartCell ||
        std::find(crosses.begin(), crosses.begin() + static_cast<std::ptrdiff_t>(placed), cell) !=
            crosses.begin() + static_cast<std::ptrdiff_t>(placed)) {
      continue;
    }
    crosses[placed++] = cell;
  }
  return crosses;
}

// Walls random open cells until the game ends; returns them in order.
std::vector<CellIndex> PlayToTheEnd(GameController& game, BoardView& view, std::mt19937& random) {
  std::vector<CellIndex> walls;
  std::uniform_int_distribution<CellIndex> anyCell(1, CellCount);
  while (game.State() == GameState::Playing) {
    const CellIndex cell = anyCell(random);
    if (game.WallCell(view, cell).outcome != TurnOutcome::Refused) walls.push_back(cell);
  }
  return walls;
}

// A game played straight from its dealt board through the first `turns` of these walls, on a
// view that has shown nothing else.
struct Replay {
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;

  Replay(const PresetCells& crosses, const std::vector<CellIndex>& walls, std::size_t turns) {
    game.StartGameOn(view, crosses);
    for (std::size_t turn = 0; turn < turns; ++turn)
      game.WallCell(view, walls[turn]);
  }
};

// Everything a player or a later turn could tell apart: the state, the board, the cat, its plan
// once a turn has made one, the last turn, the count, and the board's every pixel, in its
// buffer and through ColorAt.
void ExpectSameGame(GameController& game, PixelModelView& view, Replay& replay,
                    const std::string& where) {
  ASSERT_EQ(game.State(), replay.game.State()) << where;
  ASSERT_EQ(game.Cells(), replay.game.Cells()) << where;
  ASSERT_EQ(game.CatCell(), replay.game.CatCell()) << where;
  if (game.LastTurn().outcome != TurnOutcome::Refused) {
    ASSERT_EQ(game.Distances(), replay.game.Distances()) << where;
  }
  ASSERT_EQ(game.Route(), replay.game.Route()) << where;
  ASSERT_EQ(game.LastTurn(), replay.game.LastTurn()) << where;
  ASSERT_EQ(game.PlayerStepCount(), replay.game.PlayerStepCount()) << where;
  const SurfacePixel* pixels = view.Surface().Pixels();
  const SurfacePixel* expected = replay.view.Surface().Pixels();
  ASSERT_TRUE(std::equal(pixels, pixels + BoardWidth * BoardHeight, expected)) << where;
  for (int y = 0; y < BoardHeight; ++y)
    for (int x = 0; x < BoardWidth; ++x)
      ASSERT_EQ(view.ColorAt(x, y), replay.view.ColorAt(x, y)) << where << " at " << x << "," << y;
}

TEST(GameHistory, EveryUndoAndRedoOfWholeGamesMatchesTheGamePlayedStraight) {
  std::mt19937 random(20261213);
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  for (int round = 0; round < 12; ++round) {
    // The same view shows every round, so what earlier games left on it is seen too.
    const PresetCells crosses = RandomCrosses(random);
    game.StartGameOn(view, crosses);
    const std::vector<CellIndex> walls = PlayToTheEnd(game, view, random);
    const std::vector<Message> endBox = view.Messages();
    const TurnReport lastTurn = game.LastTurn();
    ASSERT_FALSE(game.CanRedo());

    for (std::size_t turns = walls.size(); turns-- > 0;) {
      const std::string where =
          "round " + std::to_string(round) + ", back to turn " + std::to_string(turns);
      ASSERT_TRUE(game.CanUndo()) << where;
      const TurnReport undone = game.Undo(view);
      ASSERT_EQ(undone.wall, walls[turns]) << where;
      Replay replay(crosses, walls, turns);
      ExpectSameGame(game, view, replay, where);
      ASSERT_EQ(game.State(), GameState::Playing) << where;
    }
    EXPECT_FALSE(game.CanUndo());
    EXPECT_EQ(game.Undo(view).outcome, TurnOutcome::Refused);

    view.ForgetCalls();
    for (std::size_t turns = 1; turns <= walls.size(); ++turns) {
      const std::string where =
          "round " + std::to_string(round) + ", again to turn " + std::to_string(turns);
      ASSERT_TRUE(game.CanRedo()) << where;
      ASSERT_EQ(game.Redo(view).wall, walls[turns - 1]) << where;
      Replay replay(crosses, walls, turns);
      ExpectSameGame(game, view, replay, where);
    }
    // Played again to its end, the game ends as it did, with the same box.
    EXPECT_EQ(game.LastTurn(), lastTurn);
    EXPECT_EQ(view.Messages(), std::vector<Message>{endBox.back()});
    EXPECT_FALSE(game.CanRedo());
    EXPECT_EQ(game.Redo(view).outcome, TurnOutcome::Refused);
    view.ForgetCalls();
  }
}

TEST(GameHistory, UndoDrawsOnlyTheCellsTheTurnChanged) {
  std::mt19937 random(5);
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  game.StartGameOn(view, RandomCrosses(random));
  TurnReport turn;
  while (!turn.CatStepped() || turn.EndsGame()) {
    game.StartGameOn(view, RandomCrosses(random));
    turn = game.WallCell(view, std::uniform_int_distribution<CellIndex>(1, CellCount)(random));
  }
  view.ForgetCalls();
  game.Undo(view);
  const std::vector<DrawCall> expected = {{EmptyCellImage, turn.wall, true},
                                          {EmptyCellImage, turn.catTo, true},
                                          {CatImage, turn.catFrom, true}};
  EXPECT_EQ(view.Draws(), expected);
  EXPECT_TRUE(view.Messages().empty());
}

TEST(GameHistory, ANewWallAfterUndoDropsTheTurnsThatCouldHaveBeenPlayedAgain) {
  std::mt19937 random(11);
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  PresetCells crosses{};
  std::vector<CellIndex> walls;
  while (walls.size() < 3) {
    crosses = RandomCrosses(random);
    game.StartGameOn(view, crosses);
    walls = PlayToTheEnd(game, view, random);
  }
  game.Undo(view);
  game.Undo(view);
  ASSERT_TRUE(game.CanRedo());
  // Another wall than the one taken back: any open cell but the cat's.
  CellIndex other = NoCell;
  for (CellIndex cell = 1; cell <= CellCount && other == NoCell; ++cell)
    if (game.Cells()[cell] == OpenCell && cell != game.CatCell() && cell != walls[walls.size() - 2])
      other = cell;
  const TurnReport played = game.WallCell(view, other);
  ASSERT_NE(played.outcome, TurnOutcome::Refused);
  EXPECT_FALSE(game.CanRedo());
  EXPECT_EQ(game.Redo(view).outcome, TurnOutcome::Refused);
  // Taking it back leads to the turns before it, not to the dropped ones.
  EXPECT_EQ(game.Undo(view).wall, other);
  EXPECT_EQ(game.Undo(view).wall, walls[walls.size() - 3]);
  // A refused press is no turn and drops nothing.
  EXPECT_TRUE(game.CanRedo());
  EXPECT_EQ(game.WallCell(view, game.CatCell()).outcome, TurnOutcome::Refused);
  EXPECT_TRUE(game.CanRedo());
}

TEST(GameHistory, RestartDealsTheSameCrossesAgainAsANewGameDrawsThem) {
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  const std::vector<CellIndex> dealt = {40, 7, 99, 1, 121, 45, 88, 100, 5};
  clock.ScriptRolls(dealt);
  game.StartNewGame(view);
  const std::vector<DrawCall> newGameDraws = view.Draws();
  EXPECT_EQ(std::vector<CellIndex>(game.Crosses().begin(), game.Crosses().end()), dealt);

  std::mt19937 random(3);
  PlayToTheEnd(game, view, random);
  view.ForgetCalls();
  game.Restart(view);
  EXPECT_EQ(view.Draws(), newGameDraws);
  EXPECT_EQ(game.State(), GameState::Playing);
  EXPECT_EQ(game.CatCell(), StartCell);
  EXPECT_EQ(game.PlayerStepCount(), 0);
  EXPECT_FALSE(game.CanUndo());
  EXPECT_FALSE(game.CanRedo());
  Replay replay(game.Crosses(), {}, 0);
  ExpectSameGame(game, view, replay, "restarted");
}

TEST(GameHistory, ABoardCodeStartsTheBoardItNames) {
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  clock.ScriptRolls({40, 7, 99, 1, 121, 45, 88, 100, 5});
  game.StartNewGame(view);
  const std::string code = BoardCodeOf(game.Cells());
  const BoardCodeReading reading = ReadBoardCode(code);
  ASSERT_FALSE(reading.fault);

  GameController other{clock};
  PixelModelView otherView;
  other.StartGameOn(otherView, reading.crosses);
  EXPECT_EQ(other.Cells(), game.Cells());
  EXPECT_EQ(BoardCodeOf(other.Cells()), code);
}

TEST(GameHistory, BeforeTheFirstGameThereIsNothingToTakeBackOrRestart) {
  ScriptedClock clock;
  GameController game{clock};
  PixelModelView view;
  EXPECT_FALSE(game.CanUndo());
  EXPECT_FALSE(game.CanRedo());
  EXPECT_EQ(game.Undo(view).outcome, TurnOutcome::Refused);
  EXPECT_EQ(game.Redo(view).outcome, TurnOutcome::Refused);
  game.Restart(view);
  EXPECT_EQ(game.State(), GameState::Idle);
  EXPECT_TRUE(view.Calls().empty());
}

}  // namespace
}  // namespace morlune
