// What a screen reader says of the board, in the player's language: each cell's name, and
// what each turn did. Every front end builds its accessible board and its announcements from
// these, so the board reads alike everywhere.
#pragma once

#include <string>

#include "morlune/CoreTypes.h"
#include "morlune/GameController.h"
#include "morlune/TextCatalog.h"

namespace morlune {

// The cell by its row and column, counted from 1 with the row first, and what stands on it:
// "Row 3, column 5, open" in English.
std::string CellName(const GameController& game, CellIndex cell, const TextCatalog& texts);

// A new game: where the cat starts.
std::string NewGameAnnouncement(const GameController& game, const TextCatalog& texts);

// What the turn did: the wall placed, then where the cat went, then the game's end message if
// the turn ended it. Empty for a refused turn.
std::string TurnAnnouncement(const TurnReport& turn, const TextCatalog& texts);

// A turn taken back: the wall taken away, then where the cat went back to. Empty when nothing
// was taken back.
std::string UndoAnnouncement(const TurnReport& undone, const TextCatalog& texts);

// A turn played again: said as the turn was, after a word that it is played again, with the
// game's end message if it ends the game again. Empty when nothing was played.
std::string RedoAnnouncement(const TurnReport& redone, const TextCatalog& texts);

// The same board again from its start: where the cat starts.
std::string RestartAnnouncement(const GameController& game, const TextCatalog& texts);

// A hint shown by the cursor: the cell to wall next.
std::string HintAnnouncement(CellIndex cell, const TextCatalog& texts);

// The accessible name of the board as a whole.
std::string BoardName(const TextCatalog& texts);

}  // namespace morlune
