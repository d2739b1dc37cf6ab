// The texts the page shows once its program is in, by number: the program answers each
// number in the player's language (PageLanguage.cpp), and the site is laid out with each in
// the source language and with the numbers written into the page's script (BoardFacts.cpp).
// The menus' texts come first, in the menu table's reading order (each menu's title, then its
// items), so that a menu or an item added to the table is on the page with nothing added here.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "morlune/Catalogs.h"
#include "morlune/MenuTexts.h"

namespace morlune {

// The menus' titles and items together, the page's texts numbered from 0.
inline constexpr int MenuTextCount = [] {
  int count = 0;
  for (const Menu& menu : MenuBar)
    count += 1 + static_cast<int>(menu.items.size());
  return count;
}();

// The texts after the menus', numbered on from them.
enum class PageText {
  AboutCaption = MenuTextCount,
  AboutName,
  AboutCredit,
  OkButton,
  AppDescription,
  Language,
  BoardName,
  CodeCaption,
  CodeExplanation,
  CodeFieldLabel,
  CopyCodeButton,
  PlayCodeButton,
  CloseButton,
  HowToPlayCaption,
  HowToPlayText,
};

// Each text after the menus' with the name the site's assembly and the page's script know it
// by, in the order of their numbers.
struct PageTextEntry {
  PageText text;
  std::string_view name;
};

inline constexpr PageTextEntry PageTextEntries[] = {
    {PageText::AboutCaption, "about-caption"},
    {PageText::AboutName, "about-name"},
    {PageText::AboutCredit, "about-credit"},
    {PageText::OkButton, "ok-button"},
    {PageText::AppDescription, "app-description"},
    {PageText::Language, "language"},
    {PageText::BoardName, "board-name"},
    {PageText::CodeCaption, "code-caption"},
    {PageText::CodeExplanation, "code-explanation"},
    {PageText::CodeFieldLabel, "code-field-label"},
    {PageText::CopyCodeButton, "copy-code-button"},
    {PageText::PlayCodeButton, "play-code-button"},
    {PageText::CloseButton, "close-button"},
    {PageText::HowToPlayCaption, "how-to-play-caption"},
    {PageText::HowToPlayText, "how-to-play-text"},
};

static_assert([] {
  for (std::size_t at = 0; at < std::size(PageTextEntries); ++at)
    if (static_cast<std::size_t>(PageTextEntries[at].text) != MenuTextCount + at) return false;
  return true;
}());

// The text numbered `number` as `texts` has it, a menu text with its access key marked; the
// language as a page's lang attribute wants it; empty for a number the page has no text for.
std::string PageTextIn(const Catalog& texts, int number);

// Whether the text marks an access key: the menus' texts, and the board code box's field label
// and the buttons that have one.
bool PageTextHasAccessKey(int number);

}  // namespace morlune
