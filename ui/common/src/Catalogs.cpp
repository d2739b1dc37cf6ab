#include "morlune/Catalogs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "CompiledCatalogs.h"

namespace morlune {
namespace {

// The message's translation in the catalog, and whether it is counted; nothing where the
// catalog has none.
struct Found {
  std::string_view translation;
  bool counted = false;
};

std::optional<Found> Find(const CompiledCatalog* compiled, std::string_view context,
                          std::string_view text) {
  if (compiled == nullptr) return std::nullopt;
  const auto messages = CatalogMessages;
  const auto found = std::lower_bound(messages.begin(), messages.end(), std::tie(context, text),
                                      [](const CatalogMessage& message, const auto& wanted) {
                                        return std::tie(message.context, message.text) < wanted;
                                      });
  if (found == messages.end() || found->context != context || found->text != text)
    return std::nullopt;
  const std::string_view translation = compiled->translations[found - messages.begin()];
  if (translation.empty()) return std::nullopt;
  return Found{translation, found->counted};
}

// The index-th of a translation's NUL-separated plural forms; false where there are fewer.
bool FindPluralForm(std::string_view forms, unsigned long index, std::string_view& form) {
  for (unsigned long at = 0; at < index; ++at) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) return false;
    forms.remove_prefix(end + 1);
  }
  form = forms.substr(0, forms.find('\0'));
  return true;
}

char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool IsLetter(char letter) {
  return Lower(letter) >= 'a' && Lower(letter) <= 'z';
}

bool IsDigit(char letter) {
  return letter >= '0' && letter <= '9';
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// A preferred language split into its subtags: "zh_TW.UTF-8@x" and "zh-tw" both give "zh" and
// "tw". Nothing where the entry names no language: empty, malformed, or the locales C and
// POSIX, whose names are no language's (one letter, five).
struct Subtags {
  std::array<std::string_view, 8> parts{};
  std::size_t count = 0;

  bool Has(std::string_view subtag) const {
    return std::any_of(parts.begin() + 1, parts.begin() + static_cast<std::ptrdiff_t>(count),
                       [&](std::string_view part) { return SameLetters(part, subtag); });
  }
};

Subtags Split(std::string_view preferred) {
  preferred = preferred.substr(0, preferred.find_first_of(".@"));
  Subtags subtags;
  while (true) {
    const std::size_t end = std::min(preferred.find_first_of("-_"), preferred.size());
    const std::string_view part = preferred.substr(0, end);
    if (part.empty() || subtags.count == subtags.parts.size() ||
        !std::all_of(part.begin(), part.end(), [](char c) { return IsLetter(c) || IsDigit(c); }))
      return {};
    subtags.parts[subtags.count++] = part;
    if (end == preferred.size()) break;
    preferred.remove_prefix(end + 1);
  }
  const std::string_view language = subtags.parts[0];
  if (language.size() < 2 || language.size() > 3 ||
      !std::all_of(language.begin(), language.end(), IsLetter))
    return {};
  return subtags;
}

// The catalog named language, or language_REGION with a region.
const Catalog* CatalogNamed(std::string_view language, std::string_view region = {}) {
  for (const Catalog& catalog : TranslatedCatalogs()) {
    const std::string_view name = catalog.Name();
    if (region.empty() ? SameLetters(name, language)
                       : name.size() == language.size() + 1 + region.size() &&
                             SameLetters(name.substr(0, language.size()), language) &&
                             name[language.size()] == '_' &&
                             SameLetters(name.substr(language.size() + 1), region))
      return &catalog;
  }
  return nullptr;
}

const Catalog* CatalogFor(const Subtags& subtags) {
  const std::string_view language = subtags.parts[0];
  if (SameLetters(language, "zh")) {
    // The script decides before the region: zh-Hans-TW is written in simplified characters.
    if (subtags.Has("hant")) return CatalogNamed("zh", "TW");
    if (subtags.Has("hans")) return &SourceCatalog();
    if (subtags.Has("tw") || subtags.Has("hk") || subtags.Has("mo"))
      return CatalogNamed("zh", "TW");
    return &SourceCatalog();
  }
  // The language in the player's region, then the language alone, then the language in any
  // region the program has. A region is two letters; a script is four, a numeric region three.
  for (std::size_t at = 1; at < subtags.count; ++at)
    if (subtags.parts[at].size() == 2)
      if (const Catalog* regional = CatalogNamed(language, subtags.parts[at])) return regional;
  if (const Catalog* plain = CatalogNamed(language)) return plain;
  for (const Catalog& catalog : TranslatedCatalogs()) {
    const std::string_view name = catalog.Name();
    if (name.size() > language.size() && name[language.size()] == '_' &&
        SameLetters(name.substr(0, language.size()), language))
      return &catalog;
  }
  return nullptr;
}

}  // namespace

std::string_view Catalog::Text(std::string_view context, std::string_view text) const {
  const std::optional<Found> found = Find(compiled_, context, text);
  if (!found || found->counted) return text;
  return found->translation;
}

std::string_view Catalog::CountedText(std::string_view context, std::string_view singular,
                                      std::string_view plural, unsigned long count) const {
  if (const std::optional<Found> found = Find(compiled_, context, singular);
      found && found->counted) {
    const unsigned long index = compiled_->pluralForm(count);
    std::string_view form;
    if (index < compiled_->pluralForms && FindPluralForm(found->translation, index, form))
      return form;
  }
  return count == 1 ? singular : plural;
}

std::string_view Catalog::Name() const {
  return compiled_ == nullptr ? SourceCatalogName : compiled_->name;
}

std::string Catalog::LanguageTag() const {
  std::string tag(Name());
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

const Catalog& SourceCatalog() {
  static constinit const Catalog source;
  return source;
}

std::span<const Catalog> TranslatedCatalogs() {
  return {CompiledCatalogList, CompiledCatalogCount};
}

const Catalog& ChooseCatalog(std::span<const std::string> preferredLanguages) {
  for (const std::string& preferred : preferredLanguages) {
    const Subtags subtags = Split(preferred);
    if (subtags.count == 0) continue;
    if (const Catalog* catalog = CatalogFor(subtags)) return *catalog;
  }
  return SourceCatalog();
}

}  // namespace morlune
