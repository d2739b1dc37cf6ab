#include "PageLanguage.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "PageTextTable.h"
#include "morlune/AccessKey.h"
#include "morlune/Catalogs.h"

namespace morlune {
namespace {

const Catalog* chosen = &SourceCatalog();

class ChosenCatalog final : public TextCatalog {
 public:
  std::string_view Text(std::string_view context, std::string_view text) const override {
    return chosen->Text(context, text);
  }
  std::string_view CountedText(std::string_view context, std::string_view singular,
                               std::string_view plural, unsigned long count) const override {
    return chosen->CountedText(context, singular, plural, count);
  }
};

}  // namespace

const TextCatalog& PageCatalog() {
  static const ChosenCatalog catalog;
  return catalog;
}

}  // namespace morlune

extern "C" {

// The browser's preferred languages, most preferred first, one a line (navigator.languages).
EMSCRIPTEN_KEEPALIVE void morlune_choose_language(const char* languages) {
  std::vector<std::string> preferred;
  const std::string_view lines = languages == nullptr ? "" : languages;
  std::size_t start = 0;
  while (start <= lines.size()) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    preferred.emplace_back(lines.substr(start, end - start));
    start = end + 1;
  }
  morlune::chosen = &morlune::ChooseCatalog(preferred);
}

// One of the page's texts in the chosen language, by its number (PageTextTable.h); a text with
// an access key, a menu's one among them, as three lines: the text before the key, the key,
// and the text after it. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morlune_page_text(int which) {
  static std::string text;
  text = morlune::PageTextIn(*morlune::chosen, which);
  if (morlune::PageTextHasAccessKey(which)) {
    const morlune::AccessKeyText split = morlune::SplitAccessKey(text);
    text = std::string(split.before)
               .append(1, '\n')
               .append(split.key)
               .append(1, '\n')
               .append(split.after);
  }
  return text.c_str();
}

}  // extern "C"
