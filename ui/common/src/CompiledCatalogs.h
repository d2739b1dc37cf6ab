// The tables cmake/catalog_tables.py writes from the compiled catalogs.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace morlune {

// One message a catalog may translate, found by its context (empty where it has none) and its
// text as written; counted where its translation holds plural forms, separated by NUL bytes.
struct CatalogMessage {
  std::string_view context;
  std::string_view text;
  bool counted;
};

// Every message any catalog translates, sorted by context, then text. The catalogs share it,
// so that each holds only its translations, in the same order.
extern const std::span<const CatalogMessage> CatalogMessages;

struct CompiledCatalog {
  std::string_view name;
  // One for each of CatalogMessages, empty where this catalog has none.
  const std::string_view* translations;
  unsigned long pluralForms;
  unsigned long (*pluralForm)(unsigned long count);
};

class Catalog;
// Every catalog the program carries, one for each PO file in po/ but the source language's,
// sorted by language code.
extern const Catalog CompiledCatalogList[];
extern const std::size_t CompiledCatalogCount;
// The name of the language the program's texts are written in (po/source-language).
extern const std::string_view SourceCatalogName;

}  // namespace morlune
