// The texts the page shows once its program is in, by number: the program answers each
// number in the player's language (PageLanguage.cpp), and the site is laid out with each in
// the source language and with the numbers written into the page's script (BoardFacts.cpp).
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "morlune/Catalogs.h"

namespace morlune {

enum class PageText {
  GameMenu,
  StartGameItem,
  HelpMenu,
  AboutItem,
  AboutCaption,
  AboutName,
  AboutCredit,
  OkButton,
  AppDescription,
  Language,
  BoardName,
};

// Each text with the name the site's assembly and the page's script know it by, in the
// order of their numbers; a menu text marks its access key.
struct PageTextEntry {
  PageText text;
  std::string_view name;
  bool marksAccessKey;
};

inline constexpr PageTextEntry PageTextEntries[] = {
    {PageText::GameMenu, "game-menu", true},
    {PageText::StartGameItem, "start-game-item", true},
    {PageText::HelpMenu, "help-menu", true},
    {PageText::AboutItem, "about-item", true},
    {PageText::AboutCaption, "about-caption", false},
    {PageText::AboutName, "about-name", false},
    {PageText::AboutCredit, "about-credit", false},
    {PageText::OkButton, "ok-button", false},
    {PageText::AppDescription, "app-description", false},
    {PageText::Language, "language", false},
    {PageText::BoardName, "board-name", false},
};

static_assert([] {
  for (std::size_t at = 0; at < std::size(PageTextEntries); ++at)
    if (static_cast<std::size_t>(PageTextEntries[at].text) != at) return false;
  return true;
}());

// The text as `texts` has it, a menu text with its access key marked; the language as a
// page's lang attribute wants it.
std::string PageTextIn(const Catalog& texts, PageText which);

}  // namespace morlune
