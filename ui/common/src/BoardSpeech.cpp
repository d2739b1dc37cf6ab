#include "morlune/BoardSpeech.h"

#include <string_view>

#include "morlune/BoardGeometry.h"
#include "morlune/GameTexts.h"

namespace morlune {
namespace {

// TRANSLATORS: a cell of the board as a screen reader names it: %1$d is its row, %2$d its
// column, both counted from 1 at the top left; nothing may stand before the row's number. The
// four names of a cell differ only in what stands on it: nothing, the cat, a wall the player
// placed, or one of the crosses the game placed at the start.
constexpr std::string_view OpenCellName = Translatable("第%1$d行第%2$d列，空位");
constexpr std::string_view CatCellName = Translatable("第%1$d行第%2$d列，猫");
constexpr std::string_view FenceCellName = Translatable("第%1$d行第%2$d列，栅栏");
constexpr std::string_view CrossCellName = Translatable("第%1$d行第%2$d列，叉号");

// TRANSLATORS: spoken when a game starts: the cat's row and column, counted from 1.
constexpr std::string_view NewGameText = Translatable("新游戏：猫在第%1$d行第%2$d列。");
constexpr std::string_view TurnText =
    // TRANSLATORS: spoken after a turn: the row and column of the wall the player placed,
    // then those of the cell the cat stepped to, counted from 1.
    Translatable("第%1$d行第%2$d列放了栅栏，猫走到第%3$d行第%4$d列。");
// TRANSLATORS: spoken after a turn in which the cat did not step (as when the wall trapped
// it, before the game's end message): the row and column of the wall placed, counted from 1.
constexpr std::string_view LastWallText = Translatable("第%1$d行第%2$d列放了栅栏。");
// TRANSLATORS: spoken when the same board starts again: the cat's row and column, counted
// from 1.
constexpr std::string_view RestartText = Translatable("重新开始：猫在第%1$d行第%2$d列。");
constexpr std::string_view UndoText =
    // TRANSLATORS: spoken when a turn is taken back: the row and column of the wall taken
    // away, then those of the cell the cat went back to, counted from 1.
    Translatable("撤销：拿走第%1$d行第%2$d列的栅栏，猫回到第%3$d行第%4$d列。");
// TRANSLATORS: spoken when a turn in which the cat did not step is taken back: the row and
// column of the wall taken away, counted from 1.
constexpr std::string_view UndoLastWallText = Translatable("撤销：拿走第%1$d行第%2$d列的栅栏。");
constexpr std::string_view RedoText =
    // TRANSLATORS: spoken when a turn taken back is played again: the row and column of the
    // wall placed again, then those of the cell the cat stepped to, counted from 1.
    Translatable("重做：第%1$d行第%2$d列放了栅栏，猫走到第%3$d行第%4$d列。");
// TRANSLATORS: spoken when a turn in which the cat did not step is played again (before the
// game's end message): the row and column of the wall placed again, counted from 1.
constexpr std::string_view RedoLastWallText = Translatable("重做：第%1$d行第%2$d列放了栅栏。");
// TRANSLATORS: spoken when the cursor shows a hint: the row and column of the cell to wall
// next, counted from 1.
constexpr std::string_view HintText = Translatable("提示：第%1$d行第%2$d列");
// TRANSLATORS: the board as a whole, as a screen reader names it.
constexpr std::string_view BoardText = Translatable("棋盘");

std::string AtCell(std::string_view pattern, CellIndex cell, const TextCatalog& texts) {
  return FillNumbers(texts.Text(pattern), {RowOf(cell) + 1, ColumnOf(cell) + 1});
}

// A cell's name says in words what its picture shows.
std::string_view NamePattern(CellImage shown) {
  switch (shown) {
    case CatImage:
      return CatCellName;
    case FenceImage:
      return FenceCellName;
    case CrossImage:
      return CrossCellName;
    case EmptyCellImage:
      break;
  }
  return OpenCellName;
}

// The wall and where the cat went to (or back to) in a turn, in the pattern for a step or the
// one for none.
std::string WallAndCat(std::string_view stepped, std::string_view stayed, CellIndex wall,
                       CellIndex cat, bool catStepped, const TextCatalog& texts) {
  if (!catStepped) return AtCell(stayed, wall, texts);
  return FillNumbers(texts.Text(stepped),
                     {RowOf(wall) + 1, ColumnOf(wall) + 1, RowOf(cat) + 1, ColumnOf(cat) + 1});
}

// A turn played, first or again, with the game's end message when it ends the game.
std::string PlayedTurn(std::string_view stepped, std::string_view stayed, const TurnReport& turn,
                       const TextCatalog& texts) {
  if (turn.outcome == TurnOutcome::Refused) return {};
  std::string told = WallAndCat(stepped, stayed, turn.wall, turn.catTo, turn.CatStepped(), texts);
  if (turn.EndsGame()) {
    told += ' ';
    told += GameEndText(turn, texts);
  }
  return told;
}

}  // namespace

std::string CellName(const GameController& game, CellIndex cell, const TextCatalog& texts) {
  return AtCell(NamePattern(game.ImageOf(cell)), cell, texts);
}

std::string NewGameAnnouncement(const GameController& game, const TextCatalog& texts) {
  return AtCell(NewGameText, game.CatCell(), texts);
}

std::string TurnAnnouncement(const TurnReport& turn, const TextCatalog& texts) {
  return PlayedTurn(TurnText, LastWallText, turn, texts);
}

std::string RedoAnnouncement(const TurnReport& redone, const TextCatalog& texts) {
  return PlayedTurn(RedoText, RedoLastWallText, redone, texts);
}

std::string UndoAnnouncement(const TurnReport& undone, const TextCatalog& texts) {
  if (undone.outcome == TurnOutcome::Refused) return {};
  return WallAndCat(UndoText, UndoLastWallText, undone.wall, undone.catFrom, undone.CatStepped(),
                    texts);
}

std::string RestartAnnouncement(const GameController& game, const TextCatalog& texts) {
  return AtCell(RestartText, game.CatCell(), texts);
}

std::string HintAnnouncement(CellIndex cell, const TextCatalog& texts) {
  return AtCell(HintText, cell, texts);
}

std::string BoardName(const TextCatalog& texts) {
  return std::string(texts.Text(BoardText));
}

}  // namespace morlune
