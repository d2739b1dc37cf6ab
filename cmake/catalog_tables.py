#!/usr/bin/env python3
"""Turns compiled catalogs (msgfmt's .mo files) into the C++ tables the program carries.

  catalog_tables.py OUTPUT.cpp SOURCE_LANGUAGE LANGUAGE=FILE.mo...

The program reads no files when it runs, so every catalog is compiled in, and the name of the
language its texts are written in beside them. The messages the catalogs translate are one
table, sorted by context and source text, that every catalog shares; each catalog is its
translations in that table's order (empty where it has none), each holding its plural forms
separated by NUL bytes, and its plural rule from the Plural-Forms header, written as the C
expression it is.
"""

import re
import struct
import sys

RULE = re.compile(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+);?")
# A plural rule is an expression over n: nothing else may reach the compiler.
RULE_EXPRESSION = re.compile(r"[n0-9%=!<>&|?:()\s]+")


def read_mo(path):
    """The messages of a GNU .mo file as (original, translation) byte strings."""
    data = open(path, "rb").read()
    magic = struct.unpack_from("<I", data)[0]
    order = "<" if magic == 0x950412DE else ">"
    if struct.unpack_from(order + "I", data)[0] != 0x950412DE:
        raise SystemExit(f"{path}: not a compiled gettext catalog")
    _, count, originals, translations = struct.unpack_from(order + "4I", data, 4)

    def string(table, index):
        length, offset = struct.unpack_from(order + "2I", data, table + 8 * index)
        return data[offset:offset + length]

    return [(string(originals, i), string(translations, i)) for i in range(count)]


def literal(data):
    """A C++ string_view of exactly these bytes (NUL and 0x04 included), UTF-8 kept as it is."""
    text = ""
    # A catalog in any other encoding stops the build here.
    for char in data.decode("utf-8"):
        if ord(char) < 0x20 or ord(char) == 0x7F or char in '"\\?':
            text += f"\\{ord(char):03o}"
        else:
            text += char
    return f'std::string_view{{"{text}", {len(data)}}}'


def catalog(language, path):
    messages = read_mo(path)
    headers = dict(messages).get(b"", b"").decode("utf-8")
    forms, rule = 2, "n != 1"
    for line in headers.splitlines():
        if line.lower().startswith("plural-forms:"):
            match = RULE.search(line.split(":", 1)[1])
            if not match or not RULE_EXPRESSION.fullmatch(match.group(2)):
                raise SystemExit(f"{path}: a Plural-Forms header this program cannot use")
            forms, rule = int(match.group(1)), match.group(2).strip()
    entries = []
    for original, translation in messages:
        if not original:
            continue
        # gettext keys a message by its context, a 0x04 byte and its text, and a counted one
        # by its singular, a NUL and its plural; the plural is the source's own fallback.
        context, _, text = original.rpartition(b"\x04")
        entries.append((context, text.split(b"\0")[0], translation, b"\0" in text))
    entries.sort()
    return language, forms, rule, entries


def main():
    output, source_language, specs = sys.argv[1], sys.argv[2], sys.argv[3:]
    catalogs = [catalog(*spec.split("=", 1)) for spec in specs]
    out = ["// Written by cmake/catalog_tables.py from the compiled catalogs in po/; not edited.",
           '#include <iterator>', "", '#include "CompiledCatalogs.h"', '#include "morlune/Catalogs.h"', "",
           "namespace morlune {", "namespace {", ""]
    messages = sorted({(context, text, counted)
                       for _, _, _, entries in catalogs
                       for context, text, _, counted in entries})
    out.append("constexpr CatalogMessage Messages[] = {")
    for context, text, counted in messages:
        out.append(f"    {{{literal(context)}, {literal(text)}, {'true' if counted else 'false'}}},")
    out.append("};")
    out.append("")
    for language, forms, rule, entries in catalogs:
        name = language.replace("-", "_")
        translated = {(context, text, counted): translation
                      for context, text, translation, counted in entries}
        out.append(f"constexpr std::string_view Translations_{name}[] = {{")
        for message in messages:
            translation = translated.get(message)
            out.append(f"    {literal(translation)}," if translation else "    {},")
        out.append("};")
        out.append(f"static_assert(std::size(Translations_{name}) == std::size(Messages));")
        out.append(f"constexpr CompiledCatalog Compiled_{name}{{")
        out.append(f'    "{language}", Translations_{name}, {forms},')
        out.append("    []([[maybe_unused]] unsigned long n) -> unsigned long {")
        out.append(f"      return static_cast<unsigned long>({rule});")
        out.append("    }};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("constinit const std::span<const CatalogMessage> CatalogMessages{Messages};")
    out.append("constinit const Catalog CompiledCatalogList[] = {")
    for language, _, _, _ in catalogs:
        out.append(f"    Catalog(Compiled_{language.replace('-', '_')}),")
    out.append("};")
    out.append(f"const std::size_t CompiledCatalogCount = {len(catalogs)};")
    out.append(f'constinit const std::string_view SourceCatalogName = "{source_language}";')
    out.append("")
    out.append("}  // namespace morlune")
    out.append("")
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main()
