#include "morlune/AccessKey.h"

#include <algorithm>
#include <cstddef>

namespace morlune {

AccessKeyText SplitAccessKey(std::string_view menuText) {
  const std::size_t mark = menuText.find('&');
  if (mark == std::string_view::npos || mark + 1 == menuText.size()) return {menuText, {}, {}};
  // The key is one character: its lead byte tells how many bytes it takes in UTF-8.
  const auto lead = static_cast<unsigned char>(menuText[mark + 1]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  const std::size_t key = mark + 1;
  const std::size_t after = std::min(key + length, menuText.size());
  const char* const text = menuText.data();
  return {{text, mark}, {text + key, after - key}, {text + after, menuText.size() - after}};
}

}  // namespace morlune
