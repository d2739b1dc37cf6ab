#include "morlune/BoardCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace morlune {
namespace {

// Nine different cells other than the start, drawn at random.
PresetCells RandomCrosses(std::mt19937& random) {
  std::set<CellIndex> cells;
  std::uniform_int_distribution<CellIndex> anyCell(1, CellCount);
  while (cells.size() < PresetWallCount) {
    const CellIndex cell = anyCell(random);
    if (cell != StartCell) cells.insert(cell);
  }
  PresetCells crosses{};
  std::copy(cells.begin(), cells.end(), crosses.begin());
  return crosses;
}

// Codes worked out by hand from the alphabet and the combinatorial numbering, so that a change
// of the format, which would break every code already shared, is seen.
TEST(BoardCode, KnownBoardsHaveTheirCodes) {
  EXPECT_EQ(BoardCodeOf(PresetCells{1, 2, 3, 4, 5, 6, 7, 8, 9}), "2222222222");
  EXPECT_EQ(BoardCodeOf(PresetCells{113, 114, 115, 116, 117, 118, 119, 120, 121}), "EA42VBQTWF");
  EXPECT_EQ(BoardCodeOf(PresetCells{5, 17, 30, 44, 78, 90, 101, 110, 60}), "6TNHCSN8VR");
}

TEST(BoardCode, EveryBoardReadsBackFromItsCodeWhateverTheOrderAndCase) {
  std::mt19937 random(20261213);
  for (int sample = 0; sample < 5000; ++sample) {
    PresetCells crosses = RandomCrosses(random);
    const std::string code = BoardCodeOf(crosses);
    ASSERT_EQ(code.size(), static_cast<std::size_t>(BoardCodeLength));
    std::shuffle(crosses.begin(), crosses.end(), random);
    ASSERT_EQ(BoardCodeOf(crosses), code);

    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    for (const std::string& typed : {code, lower, " " + code + "\n"}) {
      const BoardCodeReading reading = ReadBoardCode(typed);
      ASSERT_FALSE(reading.fault) << typed;
      PresetCells sorted = crosses;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(reading.crosses, sorted) << typed;
    }
  }
}

TEST(BoardCode, EveryChangedCharacterAndEverySwapOfNeighboursIsCaught) {
  std::mt19937 random(7);
  for (int sample = 0; sample < 300; ++sample) {
    const std::string code = BoardCodeOf(RandomCrosses(random));
    for (std::size_t at = 0; at < code.size(); ++at) {
      for (const char other : BoardCodeAlphabet) {
        if (other == code[at]) continue;
        std::string typo = code;
        typo[at] = other;
        ASSERT_EQ(ReadBoardCode(typo).fault, BoardCodeFault::FailedCheck) << code << " " << typo;
      }
      if (at + 1 < code.size() && code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        ASSERT_EQ(ReadBoardCode(swapped).fault, BoardCodeFault::FailedCheck)
            << code << " " << swapped;
      }
    }
  }
}

TEST(BoardCode, BadCodesAreRefusedWithTheirFault) {
  struct Case {
    std::string_view code;
    BoardCodeFault fault;
  };
  const Case cases[] = {
      {"", BoardCodeFault::WrongLength},
      {"222222222", BoardCodeFault::WrongLength},
      {"22222222222", BoardCodeFault::WrongLength},
      {"22222 22222", BoardCodeFault::WrongLength},
      {"2222222220", BoardCodeFault::UnknownCharacter},  // 0, O, 1, I and L are left out
      {"O222222222", BoardCodeFault::UnknownCharacter},
      {"2222I22222", BoardCodeFault::UnknownCharacter},
      {"22222l2222", BoardCodeFault::UnknownCharacter},
      {"22221-2222", BoardCodeFault::UnknownCharacter},
      {"22222\xC3\xA9"
       "2222",
       BoardCodeFault::WrongLength},  // é is two bytes: eleven in all
      {"2222\xC3\xA9"
       "2222",
       BoardCodeFault::UnknownCharacter},
      {"2222222223", BoardCodeFault::FailedCheck},
      // Passes the check but numbers more boards than there are: nine different cells that are
      // not the start are all a code can name, so no code names a cell twice or the start.
      {"ZZZZZZZZZP", BoardCodeFault::NoSuchBoard},
  };
  for (const Case& c : cases) {
    const BoardCodeReading reading = ReadBoardCode(c.code);
    EXPECT_EQ(reading.fault, c.fault) << c.code;
  }
}

TEST(BoardCode, OnlyNineDifferentCellsBesideTheStartHaveACode) {
  const PresetCells withTheStart{1, 2, 3, 4, 5, 6, 7, 8, StartCell};
  const PresetCells withACellTwice{1, 2, 3, 4, 5, 6, 7, 8, 8};
  const PresetCells offTheBoard{0, 2, 3, 4, 5, 6, 7, 8, 9};
  const PresetCells pastTheBoard{1, 2, 3, 4, 5, 6, 7, 8, CellCount + 1};
  for (const PresetCells& crosses : {withTheStart, withACellTwice, offTheBoard, pastTheBoard})
    EXPECT_EQ(BoardCodeOf(crosses), "");

  Board board{};
  for (const CellIndex cell : {5, 17, 30, 44, 78, 90, 101, 110, 60})
    board[static_cast<std::size_t>(cell)] = PresetWall;
  board[20] = PlayerWall;  // the player's fences are not part of the dealt board
  EXPECT_EQ(BoardCodeOf(board), "6TNHCSN8VR");
  board[21] = PresetWall;
  EXPECT_EQ(BoardCodeOf(board), "");
  EXPECT_EQ(BoardCodeOf(Board{}), "");
}

}  // namespace
}  // namespace morlune
