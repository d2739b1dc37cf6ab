// The tables cmake/catalog_tables.py writes from the compiled catalogs.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace morlune {

// One message, found by its context (empty where it has none) and its text as written. Its
// translation holds the plural forms separated by NUL bytes where it is counted.
struct CatalogEntry {
  std::string_view context;
  std::string_view text;
  std::string_view translation;
  bool counted;
};

struct CompiledCatalog {
  std::string_view name;
  std::span<const CatalogEntry> entries;  // sorted by context, then text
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
