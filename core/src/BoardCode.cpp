#include "morlune/BoardCode.h"

#include <algorithm>
#include <cstdint>

namespace morlune {
namespace {

constexpr int Radix = static_cast<int>(BoardCodeAlphabet.size());
constexpr int DataLength = BoardCodeLength - 1;
// Every cell but the cat's start may hold a cross; they are numbered 0 to 119 as slots.
constexpr int SlotCount = CellCount - 1;

static_assert(Radix == 31);

// C(n, k) for every n and k a code needs, worked out once: Pascal's triangle.
constexpr auto BinomialTable = [] {
  std::array<std::array<std::uint64_t, PresetWallCount + 1>, SlotCount + 1> table{};
  for (int n = 0; n <= SlotCount; ++n) {
    table[static_cast<std::size_t>(n)][0] = 1;
    for (int k = 1; k <= std::min(n, PresetWallCount); ++k)
      table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
          table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
  }
  return table;
}();

constexpr std::uint64_t Choose(int n, int k) {
  return BinomialTable[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Each set of nine slots has one rank below this; nine base-31 digits hold every rank.
constexpr std::uint64_t BoardCount = Choose(SlotCount, PresetWallCount);
static_assert([] {
  std::uint64_t capacity = 1;
  for (int digit = 0; digit < DataLength; ++digit)
    capacity *= Radix;
  return capacity >= BoardCount;
}());

constexpr int SlotOf(CellIndex cell) {
  return cell < StartCell ? cell - 1 : cell - 2;
}
constexpr CellIndex CellOfSlot(int slot) {
  return slot < StartCell - 1 ? slot + 1 : slot + 2;
}

// Weights 1 to 10 are distinct and not zero modulo 31, and neighbours' differ by one, so a
// changed character or two swapped neighbours always change the weighted sum modulo 31.
int WeightedSum(const std::array<int, BoardCodeLength>& digits, int length) {
  int sum = 0;
  for (int position = 0; position < length; ++position)
    sum = (sum + (position + 1) * digits[static_cast<std::size_t>(position)]) % Radix;
  return sum;
}

// The check digit that brings the weighted sum of all ten to zero modulo 31.
int CheckDigit(const std::array<int, BoardCodeLength>& digits) {
  for (int check = 0; check < Radix; ++check)
    if ((WeightedSum(digits, DataLength) + BoardCodeLength * check) % Radix == 0) return check;
  return 0;  // unreachable: 10 has an inverse modulo the prime 31
}

int DigitOf(char character) {
  if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  const std::size_t at = BoardCodeAlphabet.find(character);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string BoardCodeOf(const PresetCells& crosses) {
  std::array<int, PresetWallCount> slots{};
  for (std::size_t i = 0; i < crosses.size(); ++i) {
    if (!(crosses[i] >= 1 && crosses[i] <= CellCount) || crosses[i] == StartCell) return {};
    slots[i] = SlotOf(crosses[i]);
  }
  std::sort(slots.begin(), slots.end());
  if (std::adjacent_find(slots.begin(), slots.end()) != slots.end()) return {};

  // The set's rank in the combinatorial number system: the same for the cells in any order.
  std::uint64_t rank = 0;
  for (int i = 0; i < PresetWallCount; ++i)
    rank += Choose(slots[static_cast<std::size_t>(i)], i + 1);

  std::array<int, BoardCodeLength> digits{};
  for (int position = DataLength - 1; position >= 0; --position) {
    digits[static_cast<std::size_t>(position)] = static_cast<int>(rank % Radix);
    rank /= Radix;
  }
  digits[DataLength] = CheckDigit(digits);

  std::string code;
  for (const int digit : digits)
    code += BoardCodeAlphabet[static_cast<std::size_t>(digit)];
  return code;
}

std::string BoardCodeOf(const Board& board) {
  PresetCells crosses{};
  std::size_t found = 0;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    if (board[static_cast<std::size_t>(cell)] != PresetWall) continue;
    if (found == crosses.size()) return {};
    crosses[found++] = cell;
  }
  return found == crosses.size() ? BoardCodeOf(crosses) : std::string();
}

BoardCodeReading ReadBoardCode(std::string_view code) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!code.empty() && isSpace(code.front()))
    code.remove_prefix(1);
  while (!code.empty() && isSpace(code.back()))
    code.remove_suffix(1);
  if (code.size() != BoardCodeLength) return {{}, BoardCodeFault::WrongLength};

  std::array<int, BoardCodeLength> digits{};
  for (std::size_t position = 0; position < code.size(); ++position) {
    digits[position] = DigitOf(code[position]);
    if (digits[position] < 0) return {{}, BoardCodeFault::UnknownCharacter};
  }
  if (WeightedSum(digits, BoardCodeLength) != 0) return {{}, BoardCodeFault::FailedCheck};

  std::uint64_t rank = 0;
  for (int position = 0; position < DataLength; ++position)
    rank = rank * Radix + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(position)]);
  if (rank >= BoardCount) return {{}, BoardCodeFault::NoSuchBoard};

  // Undo the rank from the largest slot down: each is the largest whose count still fits.
  PresetCells crosses{};
  int below = SlotCount;
  for (int i = PresetWallCount; i >= 1; --i) {
    int slot = below - 1;
    while (Choose(slot, i) > rank)
      --slot;
    rank -= Choose(slot, i);
    crosses[static_cast<std::size_t>(i - 1)] = CellOfSlot(slot);
    below = slot;
  }
  return {crosses, std::nullopt};
}

}  // namespace morlune
