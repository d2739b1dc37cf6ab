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

}  // namespace

std::string CellName(const GameController& game, CellIndex cell, const TextCatalog& texts) {
  return AtCell(NamePattern(game.ImageOf(cell)), cell, texts);
}

std::string NewGameAnnouncement(const GameController& game, const TextCatalog& texts) {
  return AtCell(NewGameText, game.CatCell(), texts);
}

std::string TurnAnnouncement(const TurnReport& turn, const TextCatalog& texts) {
  if (turn.outcome == TurnOutcome::Refused) return {};
  const CellIndex wall = turn.wall;
  const CellIndex cat = turn.catTo;
  std::string told = turn.CatStepped()
                         ? FillNumbers(texts.Text(TurnText), {RowOf(wall) + 1, ColumnOf(wall) + 1,
                                                              RowOf(cat) + 1, ColumnOf(cat) + 1})
                         : AtCell(LastWallText, wall, texts);
  if (turn.EndsGame()) {
    told += ' ';
    told += GameEndText(turn, texts);
  }
  return told;
}

std::string BoardName(const TextCatalog& texts) {
  return std::string(texts.Text(BoardText));
}

}  // namespace morlune
