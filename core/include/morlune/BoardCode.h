// A dealt board written as a short code that a player can read out, type and send: the nine
// crosses' cells, in any order, as ten letters and digits, the last a check character, so that a
// code typed with one wrong or two swapped characters is refused rather than opening another board.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "morlune/CoreTypes.h"

namespace morlune {

// Digits and capital letters less those read alike (0 and O, 1, I and L): 31 of them, a prime,
// which is what lets the check character catch every single change and every adjacent swap.
inline constexpr std::string_view BoardCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int BoardCodeLength = 10;

// The code of the board whose crosses stand on these cells: nine different cells of the board,
// none of them the cat's start, in any order. Empty for anything else.
std::string BoardCodeOf(const PresetCells& crosses);

// The code of a dealt board: the cells that hold PresetWall. Empty unless there are nine.
std::string BoardCodeOf(const Board& board);

enum class BoardCodeFault {
  WrongLength,       // not ten characters, once spaces around it are dropped
  UnknownCharacter,  // a character outside the alphabet, whatever its case
  FailedCheck,       // the check character does not match: a typo or a swap
  NoSuchBoard,       // passes the check, yet names no board
};

struct BoardCodeReading {
  PresetCells crosses{};                // in increasing order, when the code is good
  std::optional<BoardCodeFault> fault;  // why it is not, when it is not
};

// The crosses a code names. Case does not matter, nor spaces before or after it.
BoardCodeReading ReadBoardCode(std::string_view code);

}  // namespace morlune
