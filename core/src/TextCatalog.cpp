/*
 * Supplies texts as written and fills number slots in them. WrittenTexts returns each text
 * unchanged and picks the singular only for a count of 1, and SourceTexts hands out one shared
 * instance of it. Count chooses the form, then FillNumbers puts the count into it.
 */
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
  // A negative count picks its form as if zero, so -1 takes the plural, while the text still shows
  // -1.
  const unsigned long form = count < 0 ? 0UL : static_cast<unsigned long>(count);
  return FillNumbers(CountedText({}, text.singular, text.plural, form), {count});
}

std::string FillNumbers(std::string_view pattern, std::initializer_list<int> numbers) {
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    const bool numbered = rest.size() >= 4 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '9' &&
                          rest.substr(2, 2) == "$d";
    const std::size_t slot = numbered ? static_cast<std::size_t>(rest[1] - '1') : 0;
    // Every plain "%d" takes the first number; "%2$d" takes the second. With {3, 5}, "%d of %2$d"
    // gives "3 of 5", and a slot past the list is copied as written.
    if ((numbered || rest.starts_with("%d")) && slot < numbers.size()) {
      result += std::to_string(numbers.begin()[slot]);
      // Skips the rest of the marker; the loop's own increment passes its last character.
      at += numbered ? 3 : 1;
    } else if (rest.starts_with("%%")) {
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
