// Numbers written into translated patterns, as every text with a count or a cell uses them.
#include "morlune/TextCatalog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace morlune {
namespace {

TEST(FillNumbers, WritesEachNumberWhereItsPatternNamesIt) {
  const struct {
    std::string_view pattern;
    std::initializer_list<int> numbers;
    std::string expected;
  } cases[] = {
      {"用了%d步。", {12}, "用了12步。"},
      {"%d and %d", {3, 4}, "3 and 3"},  // a plain %d is always the first number
      {"Row %1$d, column %2$d", {3, 5}, "Row 3, column 5"},
      {"%2$d列%1$d行", {3, 5}, "5列3行"},
      {"%1$d, %2$d to %3$d, %4$d", {1, 2, 10, 11}, "1, 2 to 10, 11"},
      {"%1$d%1$d", {7}, "77"},
      {"100%% of %d", {-2}, "100% of -2"},
      // What names no number given is left as written.
      {"%3$d %2$d", {1, 2}, "%3$d 2"},
      {"%d", {}, "%d"},
      {"50%", {1}, "50%"},
      {"%1$", {1}, "%1$"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillNumbers(c.pattern, c.numbers), c.expected) << c.pattern;
  }
}

}  // namespace
}  // namespace morlune
