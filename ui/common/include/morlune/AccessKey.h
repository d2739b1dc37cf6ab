// How a menu text marks its access key: "&" before the key ("&Game", "游戏(&F)"), as Qt and
// Windows read it. Each menu text has exactly one mark (the catalogs' tests hold every
// language to that). The page shows menu texts itself and reads them by this rule.
#pragma once

#include <string_view>

namespace morlune {

// A menu text as shown: the text before its access key, the key (one character, UTF-8), and
// the text after it, each a part of the text it was split from. A text with no mark has it
// all before and no key.
struct AccessKeyText {
  std::string_view before;
  std::string_view key;
  std::string_view after;

  bool operator==(const AccessKeyText&) const = default;
};

AccessKeyText SplitAccessKey(std::string_view menuText);

}  // namespace morlune
