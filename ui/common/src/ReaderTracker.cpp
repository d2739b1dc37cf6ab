/*
 * Remembers what a screen reader was last told: each cell's name and the focused cell. Acquaint
 * records the board as it stands; each Update returns the renamed cells and whether focus moved
 * since, then remembers the new state.
 */
#include "morlune/ReaderTracker.h"

#include <utility>

#include "morlune/BoardSpeech.h"

namespace morlune {

CellIndex ReaderTracker::FocusedCell() const {
  const BoardCursor& cursor = input_.Cursor();
  return cursor.Exists() ? cursor.Cell() : NoCell;
}

void ReaderTracker::Acquaint() {
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    toldNames_[static_cast<std::size_t>(cell)] = CellName(input_.Game(), cell, input_.Texts());
  toldFocus_ = FocusedCell();
}

ReaderNews ReaderTracker::Update() {
  ReaderNews news;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    std::string name = CellName(input_.Game(), cell, input_.Texts());
    std::string& told = toldNames_[static_cast<std::size_t>(cell)];
    if (name == told) continue;
    // std::exchange stores the new name as told and hands back the old one, so the news carries
    // both.
    news.renamed.push_back({cell, std::exchange(told, name), std::move(name)});
  }
  news.focus = FocusedCell();
  news.focusMoved = news.focus != toldFocus_;
  toldFocus_ = news.focus;
  return news;
}

}  // namespace morlune
