// The catalogs the program carries, one a language, compiled in from po/, and the one rule
// that picks the player's among them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "morlune/TextCatalog.h"

namespace morlune {

struct CompiledCatalog;

// One language's texts, answering as gettext and ngettext would with that catalog loaded.
class Catalog final : public TextCatalog {
 public:
  // The source texts; a catalog made from nothing answers with the texts as written.
  constexpr Catalog() = default;
  constexpr explicit Catalog(const CompiledCatalog& compiled) : compiled_(&compiled) {}

  using TextCatalog::Text;
  std::string_view Text(std::string_view context, std::string_view text) const override;
  std::string_view CountedText(std::string_view context, std::string_view singular,
                               std::string_view plural, unsigned long count) const override;

  // The catalog's name in po/ ("de", "zh_TW"), and its language as a BCP 47 tag ("de",
  // "zh-TW"), as a page's lang attribute wants it. The source texts are "zh_CN", "zh-CN".
  std::string_view Name() const;
  std::string LanguageTag() const;

 private:
  const CompiledCatalog* compiled_ = nullptr;
};

// The Simplified Chinese texts as written.
const Catalog& SourceCatalog();
// Every translation the program carries, in po/'s order, without the source.
std::span<const Catalog> TranslatedCatalogs();

// The catalog for a player whose preferred languages are these, most preferred first, as
// the platform reports them: BCP 47 tags ("de-AT", "zh-Hant-TW") or POSIX locale names
// ("de_AT.UTF-8@euro"). The first language with a catalog wins; Chinese goes by script, then
// region: Hant, TW, HK and MO take Traditional, every other Chinese the source. A language
// whose only catalog is regional takes it (pt takes pt_BR). C, POSIX, empty and malformed
// entries name no language; where none is left, the source texts.
const Catalog& ChooseCatalog(std::span<const std::string> preferredLanguages);

}  // namespace morlune
