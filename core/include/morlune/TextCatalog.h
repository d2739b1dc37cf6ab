// Where the texts the player reads are put into the player's language. Every text is written
// in the source language, Simplified Chinese, and marked with one of the Translatable calls
// below, which is where xgettext collects the catalog template from. A catalog answers with
// its translation; the source catalog answers with the text as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace morlune {

// A text whose meaning depends on where it stands ("确定" on a button), told apart in the
// catalogs by its context.
struct ContextText {
  std::string_view context;
  std::string_view text;
};

// A text with a count in it: the catalog picks the form the count needs. The count is
// written where the pattern says %d.
struct CountText {
  std::string_view singular;
  std::string_view plural;
};

constexpr std::string_view Translatable(std::string_view text) {
  return text;
}
constexpr ContextText TranslatableIn(std::string_view context, std::string_view text) {
  return {context, text};
}
constexpr CountText TranslatableCount(std::string_view singular, std::string_view plural) {
  return {singular, plural};
}

// gettext's two questions, asked of one language's catalog. A text the catalog lacks comes
// back as written (for a count, the singular for 1 and the plural otherwise).
class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  virtual std::string_view Text(std::string_view context, std::string_view text) const = 0;
  virtual std::string_view CountedText(std::string_view context, std::string_view singular,
                                       std::string_view plural, unsigned long count) const = 0;

  std::string_view Text(std::string_view text) const { return Text({}, text); }
  std::string_view Text(const ContextText& text) const { return Text(text.context, text.text); }
  // The count's form with every %d replaced by the count in plain decimal digits.
  std::string Count(const CountText& text, int count) const;
};

// A translated pattern with its numbers written in, in plain decimal digits: %d takes the
// first number, %1$d, %2$d and so on the one they name, so that a translation may put them in
// its own order; %% is a percent sign.
std::string FillNumbers(std::string_view pattern, std::initializer_list<int> numbers);

// The texts as written in the source: what the game shows where the player's language has no
// catalog, and in every test that does not choose one.
const TextCatalog& SourceTexts();

}  // namespace morlune
