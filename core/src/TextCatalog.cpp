#include "morlune/TextCatalog.h"

namespace morlune {
namespace {

class WrittenTexts final : public TextCatalog {
 public:
  std::string_view Text(std::string_view /*context*/, std::string_view text) const override {
    return text;
  }
  std::string_view CountedText(std::string_view /*context*/, std::string_view singular,
                               std::string_view plural, unsigned long count) const override {
    return count == 1 ? singular : plural;
  }
};

}  // namespace

std::string TextCatalog::Count(const CountText& text, int count) const {
  const unsigned long form = count < 0 ? 0UL : static_cast<unsigned long>(count);
  const std::string_view pattern = CountedText({}, text.singular, text.plural, form);
  const std::string digits = std::to_string(count);
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern.compare(at, 2, "%d") == 0) {
      result += digits;
      ++at;
    } else if (pattern.compare(at, 2, "%%") == 0) {
      result += '%';
      ++at;
    } else {
      result += pattern[at];
    }
  }
  return result;
}

const TextCatalog& SourceTexts() {
  static const WrittenTexts texts;
  return texts;
}

}  // namespace morlune
