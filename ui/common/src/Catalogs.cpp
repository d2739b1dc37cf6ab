#include "morlune/Catalogs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "CompiledCatalogs.h"

namespace morlune {
namespace {

constexpr char ContextSeparator = '\x04';

const CatalogEntry* Find(const CompiledCatalog* compiled, std::string_view context,
                         std::string_view text) {
  if (compiled == nullptr) return nullptr;
  std::string key;
  if (!context.empty()) {
    key.append(context);
    key += ContextSeparator;
  }
  key.append(text);
  const auto entries = compiled->entries;
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const CatalogEntry& entry, const std::string& wanted) { return entry.key < wanted; });
  return found != entries.end() && found->key == key ? &*found : nullptr;
}

// The index-th of the NUL-separated forms, or nothing where there are fewer.
std::optional<std::string_view> Form(std::string_view forms, unsigned long index) {
  for (unsigned long at = 0; at < index; ++at) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    forms.remove_prefix(end + 1);
  }
  return forms.substr(0, forms.find('\0'));
}

const std::vector<Catalog>& Translations() {
  static const std::vector<Catalog> catalogs = [] {
    std::vector<Catalog> made;
    for (std::size_t index = 0; index < CompiledCatalogCount; ++index)
      made.emplace_back(CompiledCatalogs[index]);
    return made;
  }();
  return catalogs;
}

// A preferred language as its lower-case subtags: "zh_TW.UTF-8@x" and "zh-tw" both give
// {"zh", "tw"}. Nothing where the entry names no language: empty, malformed, or the locales
// C and POSIX, whose names are no language's (one letter, five).
std::vector<std::string> Subtags(std::string_view preferred) {
  preferred = preferred.substr(0, preferred.find_first_of(".@"));
  std::vector<std::string> subtags(1);
  for (const char letter : preferred) {
    if (letter == '-' || letter == '_') {
      if (subtags.back().empty()) return {};
      subtags.emplace_back();
    } else if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
      subtags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else {
      return {};
    }
  }
  const std::string& language = subtags.front();
  const bool alphabetic = std::all_of(language.begin(), language.end(), [](char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) != 0;
  });
  if (language.size() < 2 || language.size() > 3 || !alphabetic || subtags.back().empty())
    return {};
  return subtags;
}

const Catalog* Named(std::string_view name) {
  for (const Catalog& catalog : Translations())
    if (catalog.Name() == name) return &catalog;
  return nullptr;
}

const Catalog* CatalogFor(const std::vector<std::string>& subtags) {
  const std::string& language = subtags.front();
  const auto has = [&](std::string_view subtag) {
    return std::find(subtags.begin() + 1, subtags.end(), subtag) != subtags.end();
  };
  if (language == "zh") {
    // The script decides before the region: zh-Hans-TW is written in simplified characters.
    if (has("hant")) return Named("zh_TW");
    if (has("hans")) return &SourceCatalog();
    if (has("tw") || has("hk") || has("mo")) return Named("zh_TW");
    return &SourceCatalog();
  }
  // The language in the player's region, then the language alone, then the language in any
  // region the program has.
  for (std::size_t at = 1; at < subtags.size(); ++at) {
    if (subtags[at].size() != 2) continue;  // a script or a numeric region
    std::string name = language + "_";
    for (const char letter : subtags[at])
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (const Catalog* regional = Named(name)) return regional;
  }
  if (const Catalog* plain = Named(language)) return plain;
  for (const Catalog& catalog : Translations())
    if (catalog.Name().starts_with(language + "_")) return &catalog;
  return nullptr;
}

}  // namespace

std::string_view Catalog::Text(std::string_view context, std::string_view text) const {
  const CatalogEntry* entry = Find(compiled_, context, text);
  if (entry == nullptr || entry->counted) return text;
  return entry->translation;
}

std::string_view Catalog::CountedText(std::string_view context, std::string_view singular,
                                      std::string_view plural, unsigned long count) const {
  if (const CatalogEntry* entry = Find(compiled_, context, singular);
      entry != nullptr && entry->counted) {
    const unsigned long index = compiled_->pluralForm(count);
    if (index < compiled_->pluralForms)
      if (const auto form = Form(entry->translation, index)) return *form;
  }
  return count == 1 ? singular : plural;
}

std::string_view Catalog::Name() const {
  return compiled_ == nullptr ? std::string_view("zh_CN") : compiled_->name;
}

std::string Catalog::LanguageTag() const {
  std::string tag(Name());
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

const Catalog& SourceCatalog() {
  static const Catalog source;
  return source;
}

std::span<const Catalog> TranslatedCatalogs() {
  return Translations();
}

const Catalog& ChooseCatalog(std::span<const std::string> preferredLanguages) {
  for (const std::string& preferred : preferredLanguages) {
    const std::vector<std::string> subtags = Subtags(preferred);
    if (subtags.empty()) continue;
    if (const Catalog* catalog = CatalogFor(subtags)) return *catalog;
  }
  return SourceCatalog();
}

}  // namespace morlune
