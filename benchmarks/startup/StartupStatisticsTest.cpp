#include "StartupStatistics.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morlune {
namespace {

struct SpreadCase {
  std::vector<double> values;
  Spread expected;
};

TEST(StartupStatistics, SpreadSortsAndInterpolatesBetweenNeighbours) {
  const std::vector<SpreadCase> cases = {
      {{5}, {5, 5, 5, 5, 5}},
      {{3, 1, 2}, {1, 1.5, 2, 2.5, 3}},
      // An even count: the median lies between the middle two.
      {{4, 1, 3, 2}, {1, 1.75, 2.5, 3.25, 4}},
      {{10, 1, 7, 3, 5}, {1, 3, 5, 7, 10}},
  };
  for (const SpreadCase& c : cases) {
    const Spread s = SpreadOf(c.values);
    SCOPED_TRACE(::testing::PrintToString(c.values));
    EXPECT_DOUBLE_EQ(s.minimum, c.expected.minimum);
    EXPECT_DOUBLE_EQ(s.lowerQuartile, c.expected.lowerQuartile);
    EXPECT_DOUBLE_EQ(s.median, c.expected.median);
    EXPECT_DOUBLE_EQ(s.upperQuartile, c.expected.upperQuartile);
    EXPECT_DOUBLE_EQ(s.maximum, c.expected.maximum);
  }
  EXPECT_THROW(SpreadOf({}), std::invalid_argument);
}

TEST(StartupStatistics, RatiosPairEachRunWithTheRunBesideIt) {
  // Load that slows one round slows both programs in it. The ratio of the two medians
  // (40 / 50 = 0.8) would compare runs from different rounds; the paired ratios do not.
  const std::vector<double> game = {30, 60, 40};
  const std::vector<double> floor = {20, 60, 50};
  const std::vector<double> ratios = PairedRatios(game, floor);
  ASSERT_EQ(ratios.size(), 3u);
  EXPECT_DOUBLE_EQ(ratios[0], 1.5);
  EXPECT_DOUBLE_EQ(ratios[1], 1.0);
  EXPECT_DOUBLE_EQ(ratios[2], 0.8);
  EXPECT_DOUBLE_EQ(SpreadOf(ratios).median, 1.0);

  EXPECT_THROW(PairedRatios({1, 2}, {1}), std::invalid_argument);
  EXPECT_THROW(PairedRatios({1, 2}, {1, 0}), std::invalid_argument);
}

TEST(StartupStatistics, CallgrindTotalReadsTheSummaryOrElseTheTotals) {
  const std::string file =
      "version: 1\n"
      "creator: callgrind-3.19.0\n"
      "cmd:  /usr/bin/morlune\n"
      "events: Ir\n"
      "fl=(1) main.cpp\n"
      "fn=(1) main\n"
      "15 4200\n"
      "summary: 127588\n"
      "totals: 127588\n";
  const struct {
    std::string text;
    std::optional<std::uint64_t> expected;
  } cases[] = {
      {file, 127588},
      {"events: Ir\ntotals: 99\n", 99},
      {"events: Ir Dr\nsummary:   314 15\ntotals: 1 1\n", 314},
      // Only a line that starts with the key counts.
      {"fn=(2) summary: 5\nsummaryx: 6\n", std::nullopt},
      {"summary: many\n", std::nullopt},
      {"summary:\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CallgrindTotal(c.text), c.expected);
  }
}

}  // namespace
}  // namespace morlune
