// What a screen reader has been told of the board, and what it must be told after a change:
// the cells whose names changed since, and the cell that now has the focus. Every front end
// asks this and only turns the answers into its platform's events (AT-SPI, UI Automation,
// ARIA), so the board is told alike everywhere.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "morlune/BoardInput.h"
#include "morlune/CoreTypes.h"

namespace morlune {

// A cell's name as the reader last had it, and as it reads now.
struct RenamedCell {
  CellIndex cell = NoCell;
  std::string before;  // empty when the reader never had one
  std::string now;
  friend bool operator==(const RenamedCell&, const RenamedCell&) = default;
};

// What is due since the reader was last told.
struct ReaderNews {
  std::vector<RenamedCell> renamed;  // in the order of the cells' numbers
  CellIndex focus = NoCell;          // the cell with the board's focus now, if any
  bool focusMoved = false;           // focus differs from the one the reader was last told
};

class ReaderTracker {
 public:
  // The input must outlive it. Until Acquaint, the reader is taken to know nothing of the board.
  explicit ReaderTracker(const BoardInput& input) : input_(input) {}

  // The cell with the board's focus: the keyboard cursor's, hidden or shown, once a game has
  // given it one. Whether the board itself holds the keyboard is the platform's to say.
  CellIndex FocusedCell() const;

  // The reader has just met the board, as when it first asks for its elements: it knows every
  // name and the focus as they are now, and nothing is due.
  void Acquaint();

  // What has changed since the reader was last told, which it is now taken to have been told.
  ReaderNews Update();

 private:
  const BoardInput& input_;
  std::array<std::string, CellCount + 1> toldNames_;
  CellIndex toldFocus_ = NoCell;
};

}  // namespace morlune
