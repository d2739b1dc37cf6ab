// The tables cmake/catalog_tables.py writes from the compiled catalogs.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace morlune {

// One message: its key is the text as written, after its context and a 0x04 byte where it
// has one; its translation holds the plural forms separated by NUL bytes.
struct CatalogEntry {
  std::string_view key;
  std::string_view translation;
  bool counted;
};

struct CompiledCatalog {
  std::string_view name;
  std::span<const CatalogEntry> entries;  // sorted by key
  unsigned long pluralForms;
  unsigned long (*pluralForm)(unsigned long count);
};

extern const CompiledCatalog CompiledCatalogs[];
extern const std::size_t CompiledCatalogCount;

}  // namespace morlune
