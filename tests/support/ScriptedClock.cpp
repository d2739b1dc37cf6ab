/*
 * Plays back scripted millisecond readings, found by search. For each wanted cell, the seed is
 * stepped until an mt19937 seeded with it first yields that cell. Then the seed less the tracked
 * dice offset is stored.
 */
#include "ScriptedClock.h"

#include <random>
#include <stdexcept>

namespace morlune::testing {
namespace {

CellIndex CellForSeed(std::uint32_t seed) {
  std::mt19937 generator(seed);
  return 1 + static_cast<CellIndex>(generator() % CellCount);
}

}  // namespace

std::uint32_t ScriptedClock::NowMilliseconds() {
  if (!readings_.empty()) {
    last_ = readings_.front();
    readings_.pop_front();
  }
  return last_;
}

void ScriptedClock::ScriptRolls(const std::vector<CellIndex>& cells) {
  std::uint32_t seed = 1000;
  for (const CellIndex cell : cells) {
    if (cell < 1 || cell > CellCount) throw std::invalid_argument("no such cell");
    while (CellForSeed(seed) != cell)
      ++seed;
    readings_.push_back(seed - expectedOffset_);
    // Advances the offset the same way for every roll, so each later reading must be scripted
    // after this one.
    expectedOffset_ += seed % 256 + 100;
    ++seed;
  }
}

}  // namespace morlune::testing
