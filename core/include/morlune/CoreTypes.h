// The small vocabulary every part of the game speaks: cells, wall codes, states, colors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace morlune {

// A cell's number, row * 11 + column + 1; 0 means "no cell".
using CellIndex = int;

inline constexpr int BoardSide = 11;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr CellIndex NoCell = 0;
inline constexpr CellIndex StartCell = 61;
inline constexpr int PresetWallCount = 9;

// What stands on a cell. Any code above OpenCell is a wall.
enum CellCode : int {
  OpenCell = 0,
  PlayerWall = 1,
  PresetWall = 2,
};

enum class GameState : int {
  Idle = 0,
  Playing = 1,
  Over = 2,
};

enum class RouteOutcome {
  RouteReady,
  NoTarget,
  Enclosed,
};

// The four pictures a cell can show.
enum class CellImage {
  EmptyCellImage,
  CatImage,
  CrossImage,
  FenceImage,
};
using enum CellImage;

inline constexpr std::array AllCellImages{EmptyCellImage, CatImage, CrossImage, FenceImage};
inline constexpr std::size_t CellImageCount = AllCellImages.size();

// Where a picture sits in a table of one entry per picture, in the order of AllCellImages.
constexpr std::size_t CellImageSlot(CellImage image) {
  return static_cast<std::size_t>(image);
}

// The picture's name, which is also its file's: pictures/<name>.png.
constexpr std::string_view CellImageName(CellImage image) {
  constexpr std::array<std::string_view, CellImageCount> names{"empty", "cat", "cross", "fence"};
  return names[CellImageSlot(image)];
}

static_assert(
    [] {
      for (std::size_t slot = 0; slot < CellImageCount; ++slot) {
        if (CellImageSlot(AllCellImages[slot]) != slot) return false;
      }
      return true;
    }(),
    "AllCellImages lists every picture once, in the order of their slots");

// Per-cell arrays are indexed by CellIndex directly; slot 0 stays unused so that no code
// has to translate between cell numbers and array positions.
template <typename T>
using PerCell = std::array<T, CellCount + 1>;

using Board = PerCell<CellCode>;
// The cells of a game's preset crosses, in the order they were placed.
using PresetCells = std::array<CellIndex, PresetWallCount>;

// What stands on a cell, as the cell's picture shows it and a screen reader's name says it:
// the cat on its cell, a cross on a preset wall, a fence on the player's, else an empty disc.
constexpr CellImage ImageOfCell(const Board& board, CellIndex cat, CellIndex cell) {
  if (cell == cat) return CatImage;
  if (board[static_cast<std::size_t>(cell)] == PresetWall) return CrossImage;
  if (board[static_cast<std::size_t>(cell)] == PlayerWall) return FenceImage;
  return EmptyCellImage;
}

using DistanceMap = PerCell<int>;
using CatRoute = std::vector<CellIndex>;

// Colors travel as 0x00BBGGRR: red in the lowest byte.
using Color = std::uint32_t;
inline constexpr Color BackgroundGray = 0x00808080;
// What reading a pixel off the board yields; it never equals the background.
inline constexpr Color UnreadableColor = 0xFFFFFFFF;

}  // namespace morlune
