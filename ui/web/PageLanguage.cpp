#include "PageLanguage.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "morlune/BoardSpeech.h"
#include "morlune/Catalogs.h"
#include "morlune/GameTexts.h"
#include "morlune/PageTexts.h"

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

// The page's texts, numbered as site/morlune.js asks for them.
std::string PageText(int which) {
  const Catalog& texts = *chosen;
  switch (which) {
    case 0:
      return std::string(texts.Text(GameMenuText));
    case 1:
      return std::string(texts.Text(StartGameItemText));
    case 2:
      return std::string(texts.Text(HelpMenuText));
    case 3:
      return std::string(texts.Text(AboutItemText));
    case 4:
      return std::string(texts.Text(AboutCaption));
    case 5:
      return std::string(texts.Text(AboutApplicationName));
    case 6:
      return std::string(texts.Text(AboutCreditLine));
    case 7:
      return std::string(texts.Text(OkButtonText));
    case 8:
      return std::string(texts.Text(WebAppDescription));
    case 9:
      return texts.LanguageTag();
    case 10:
      return BoardName(texts);
    default:
      return {};
  }
}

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

// One of the page's texts in the chosen language (numbered in PageText above); valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* morlune_page_text(int which) {
  static std::string text;
  text = morlune::PageText(which);
  return text.c_str();
}

}  // extern "C"
