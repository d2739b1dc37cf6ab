#include "PlayerLanguage.h"

#include <windows.h>

#include <string>
#include <vector>

namespace morlune {
namespace {

// The user's preferred UI languages as names ("de-DE"), most preferred first; Windows ends
// each with a NUL and the list with another.
std::vector<std::string> PreferredUiLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  std::vector<std::string> languages;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
    return languages;
  std::wstring names(length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length))
    return languages;
  for (const wchar_t* name = names.c_str(); *name != L'\0'; name += wcslen(name) + 1) {
    // Language names are ASCII; any other character makes the name one no catalog matches.
    std::string ascii;
    for (const wchar_t* letter = name; *letter != L'\0'; ++letter)
      ascii += *letter < 0x80 ? static_cast<char>(*letter) : '?';
    languages.push_back(ascii);
  }
  return languages;
}

}  // namespace

const Catalog& PlayersCatalog() {
  return ChooseCatalog(PreferredUiLanguages());
}

}  // namespace morlune
