#include "morlune/AccessKey.h"

#include <gtest/gtest.h>

namespace morlune {
namespace {

TEST(SplitAccessKey, SplitsTheTextAroundTheMarkedCharacter) {
  const struct {
    std::string_view text;
    AccessKeyText expected;
  } cases[] = {
      {"&Game", {"", "G", "ame"}},
      {"游戏(&F)", {"游戏(", "F", ")"}},
      {"Ü&ber Morlune", {"Ü", "b", "er Morlune"}},
      // A key of more than one byte is taken whole.
      {"&Игра", {"", "И", "гра"}},
      {"关(&于)", {"关(", "于", ")"}},
      {"&😀x", {"", "😀", "x"}},
      // No key: all of it before, and an ampersand at the very end stays.
      {"Plain", {"Plain", "", ""}},
      {"End&", {"End&", "", ""}},
      {"", {"", "", ""}},
  };
  for (const auto& [text, expected] : cases) {
    const AccessKeyText split = SplitAccessKey(text);
    EXPECT_EQ(split.before, expected.before) << text;
    EXPECT_EQ(split.key, expected.key) << text;
    EXPECT_EQ(split.after, expected.after) << text;
  }
}

}  // namespace
}  // namespace morlune
