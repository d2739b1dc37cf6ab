// What a screen reader hears of the board: cell names in every catalog, and each turn's
// announcement, made through the one door every front end sends the board's input to.
#include "morlune/BoardSpeech.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardInput.h"
#include "morlune/Catalogs.h"

namespace morlune {
namespace {

using enum BoardKey;
using testing::CenterOf;
using testing::PixelModelView;
using testing::ScriptedClock;

const std::vector<CellIndex> FarCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};

const Catalog& English() {
  static const std::vector<std::string> preferred{"en"};
  return ChooseCatalog(preferred);
}

// The numbers in a text, in order, and the text with each run of digits replaced by "#".
std::vector<int> NumbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
      ++end;
    numbers.push_back(std::stoi(text.substr(at, end - at)));
    at = end;
  }
  return numbers;
}
std::string WithoutNumbers(const std::string& text) {
  std::string shape;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      shape += c;
    else if (shape.empty() || shape.back() != '#')
      shape += '#';
  }
  return shape;
}

class BoardSpeechTest : public ::testing::Test {
 protected:
  void StartGame(const std::vector<CellIndex>& crosses = FarCrosses) {
    clock_.ScriptRolls(crosses);
    input_.StartNewGame();
  }
  void PressOn(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    input_.Press(center.x, center.y);
  }

  ScriptedClock clock_;
  GameController game_{clock_};
  PixelModelView view_;
  BoardInput input_{game_, view_, English()};
  // What was announced, each with the number of boxes shown before it.
  std::vector<std::pair<std::string, std::size_t>> announced_;
  void Listen() {
    input_.SetAnnouncer([this](const std::string& text) {
      announced_.emplace_back(text, view_.Messages().size());
    });
  }
};

TEST_F(BoardSpeechTest, CellsAreNamedByRowColumnAndWhatStandsOnThem) {
  StartGame();
  PressOn(111);  // the cat steps from 61 to 50
  const struct {
    CellIndex cell;
    CellImage shown;
    std::string english;
    std::string source;
  } cases[] = {
      {1, EmptyCellImage, "Row 1, column 1, open", "第1行第1列，空位"},
      {50, CatImage, "Row 5, column 6, cat", "第5行第6列，猫"},
      {61, EmptyCellImage, "Row 6, column 6, open", "第6行第6列，空位"},
      {111, FenceImage, "Row 11, column 1, wall", "第11行第1列，栅栏"},
      {121, EmptyCellImage, "Row 11, column 11, open", "第11行第11列，空位"},
      {120, CrossImage, "Row 11, column 10, cross", "第11行第10列，叉号"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(game_.ImageOf(c.cell), c.shown);
    EXPECT_EQ(CellName(game_, c.cell, English()), c.english);
    EXPECT_EQ(CellName(game_, c.cell, SourceTexts()), c.source);
  }
}

TEST_F(BoardSpeechTest, InEveryLanguageTheNumbersAreRowThenColumnAndKindsReadApart) {
  StartGame();
  PressOn(111);
  std::vector<const TextCatalog*> catalogs{&SourceCatalog()};
  for (const Catalog& catalog : TranslatedCatalogs())
    catalogs.push_back(&catalog);
  for (const TextCatalog* texts : catalogs) {
    // One shape of name per kind, and four kinds: they differ only in their numbers.
    std::set<std::pair<CellImage, std::string>> shapes;
    std::set<std::string> names;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      const std::string name = CellName(game_, cell, *texts);
      SCOPED_TRACE(name);
      EXPECT_EQ(NumbersIn(name), (std::vector<int>{RowOf(cell) + 1, ColumnOf(cell) + 1}));
      shapes.emplace(game_.ImageOf(cell), WithoutNumbers(name));
      names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size_t{CellCount});
    std::set<std::string> distinctShapes;
    for (const auto& [content, shape] : shapes)
      distinctShapes.insert(shape);
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_EQ(distinctShapes.size(), 4u);
  }
}

TEST_F(BoardSpeechTest, ATranslationMayPutTheColumnFirst) {
  class ColumnFirst final : public TextCatalog {
   public:
    std::string_view Text(std::string_view, std::string_view) const override {
      return "%2$d/%1$d, 100%%";
    }
    std::string_view CountedText(std::string_view, std::string_view singular, std::string_view,
                                 unsigned long) const override {
      return singular;
    }
  } columnFirst;
  StartGame();
  PressOn(111);
  EXPECT_EQ(CellName(game_, 50, columnFirst), "6/5, 100%");
}

// The words follow the report alone: whether the cat stepped, and how the turn ended.
TEST(TurnAnnouncementTest, SaysTheWallTheCatsStepAndTheEnd) {
  const struct {
    TurnReport turn;
    const char* said;
  } cases[] = {
      {{TurnOutcome::PlayedOn, 111, 61, 50, 1},
       "Wall at row 11, column 1. The cat moves to row 5, column 6."},
      {{TurnOutcome::Escaped, 99, 15, 4, 5},
       "Wall at row 9, column 11. The cat moves to row 1, column 4. The cat got away!"},
      {{TurnOutcome::Trapped, 84, 73, 73, 3},
       "Wall at row 8, column 7. The cat is trapped! You used 3 walls."},
      {{TurnOutcome::Refused, NoCell, 61, 61, 0}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TurnAnnouncement(c.turn, English()), c.said);
  }
}

// What was taken back, or played again, follows the report alone, as a turn's words do.
TEST(HistoryAnnouncementTest, SaysTheWallAndWhereTheCatWentBackOrOnTo) {
  const struct {
    TurnReport turn;
    const char* undone;
    const char* redone;
  } cases[] = {
      {{TurnOutcome::PlayedOn, 111, 61, 50, 1},
       "Undone: the wall at row 11, column 1 is taken away. The cat is back at row 6, column 6.",
       "Redone: wall at row 11, column 1. The cat moves to row 5, column 6."},
      {{TurnOutcome::Escaped, 99, 15, 4, 5},
       "Undone: the wall at row 9, column 11 is taken away. The cat is back at row 2, column 4.",
       "Redone: wall at row 9, column 11. The cat moves to row 1, column 4. The cat got away!"},
      {{TurnOutcome::Trapped, 84, 73, 73, 3},
       "Undone: the wall at row 8, column 7 is taken away.",
       "Redone: wall at row 8, column 7. The cat is trapped! You used 3 walls."},
      {{TurnOutcome::Refused, NoCell, 61, 61, 0}, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UndoAnnouncement(c.turn, English()), c.undone);
    EXPECT_EQ(RedoAnnouncement(c.turn, English()), c.redone);
  }
}

TEST_F(BoardSpeechTest, UndoRedoAndRestartAreAnnouncedAndARedoneEndBeforeItsBox) {
  // The cat is boxed in by crosses, so the first wall wins.
  Listen();
  StartGame({50, 51, 60, 62, 72, 73, 1, 2, 3});
  input_.Activate(74);
  ASSERT_EQ(view_.Messages().size(), 1u);
  announced_.clear();
  input_.Undo();
  input_.Undo();  // nothing more to take back: nothing said
  input_.Redo();
  input_.Redo();  // nothing more to play again
  input_.Restart();
  EXPECT_EQ(announced_,
            (std::vector<std::pair<std::string, std::size_t>>{
                {"Undone: the wall at row 7, column 8 is taken away.", 1},
                {"Redone: wall at row 7, column 8. The cat is trapped! You used 1 wall.", 1},
                {"Restarted. The cat is at row 6, column 6.", 2}}));
  EXPECT_EQ(view_.Messages().size(), 2u);
}

TEST_F(BoardSpeechTest, EachTurnIsAnnouncedAndARefusedOneIsNot) {
  Listen();
  StartGame();
  PressOn(61);       // the cat
  PressOn(120);      // a cross
  input_.Key(Down);  // only shows the cursor
  PressOn(111);
  input_.Activate(112);  // a cross
  input_.Activate(111);  // already walled
  EXPECT_EQ(announced_, (std::vector<std::pair<std::string, std::size_t>>{
                            {"New game. The cat is at row 6, column 6.", 0},
                            {"Wall at row 11, column 1. The cat moves to row 5, column 6.", 0}}));
}

TEST_F(BoardSpeechTest, TheLastTurnIsAnnouncedBeforeItsBoxOpens) {
  // The cat is boxed in by crosses, so the first wall wins.
  Listen();
  StartGame({50, 51, 60, 62, 72, 73, 1, 2, 3});
  input_.Activate(74);
  ASSERT_EQ(view_.Messages().size(), 1u);
  ASSERT_EQ(announced_.size(), 2u);
  EXPECT_EQ(
      announced_[1],
      std::make_pair(std::string("Wall at row 7, column 8. The cat is trapped! You used 1 wall."),
                     std::size_t{0}));

  // Escaping: wall far cells until the cat reaches the rim.
  announced_.clear();
  StartGame();
  for (CellIndex cell = 1; cell <= 11 && game_.State() == GameState::Playing; ++cell)
    PressOn(cell);
  ASSERT_EQ(game_.State(), GameState::Over);
  const CellIndex cat = game_.CatCell();
  const std::string ending = "The cat moves to row " + std::to_string(RowOf(cat) + 1) +
                             ", column " + std::to_string(ColumnOf(cat) + 1) +
                             ". The cat got away!";
  ASSERT_FALSE(announced_.empty());
  const auto& [last, boxesBefore] = announced_.back();
  EXPECT_EQ(boxesBefore, 1u);  // the win's box above; none of this game's
  EXPECT_TRUE(last.ends_with(ending)) << last;
  EXPECT_EQ(view_.Messages().size(), 2u);
}

TEST_F(BoardSpeechTest, ActivatingACellPlaysAsAPressThereAndTakesTheCursor) {
  StartGame();
  PixelModelView pressed;
  ScriptedClock pressClock;
  GameController pressGame{pressClock};
  BoardInput pressInput{pressGame, pressed};
  pressClock.ScriptRolls(FarCrosses);
  pressInput.StartNewGame();

  input_.Key(Up);  // shows the cursor
  view_.ForgetCalls();
  pressed.ForgetCalls();
  input_.Activate(111);
  const PixelPoint center = CenterOf(111);
  pressInput.Press(center.x, center.y);
  EXPECT_EQ(view_.Draws(), pressed.Draws());
  EXPECT_EQ(game_.Cells(), pressGame.Cells());
  EXPECT_EQ(input_.Cursor().Cell(), 111);
  EXPECT_EQ(view_.CursorCell(), 111);

  // Before the first game there is nothing to activate.
  PixelModelView idleView;
  GameController idleGame{clock_};
  BoardInput idleInput{idleGame, idleView};
  idleInput.Activate(111);
  EXPECT_TRUE(idleView.Calls().empty());
  EXPECT_EQ(idleView.CursorCell(), NoCell);
}

}  // namespace
}  // namespace morlune
