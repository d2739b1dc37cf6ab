/*
 * Gives each of the page's texts by number in a chosen catalog: numbers below MenuTextCount walk
 * the menu table, and the rest go through the PageText switch to a catalog lookup or to a text
 * built from the catalog. PageTextHasAccessKey sorts the same numbers by whether the text marks an
 * access key.
 */
#include "PageTextTable.h"

#include "morlune/BoardSpeech.h"
#include "morlune/BoxTexts.h"
#include "morlune/MenuTexts.h"
#include "morlune/PageTexts.h"

namespace morlune {

namespace {

// The menu text numbered `number`, counting each menu's title and then its items.
std::string_view MenuTextNumbered(int number) {
  // With a first menu of three items, number 0 is its title, 1 to 3 its items, and 4 the second
  // menu's title.
  for (const Menu& menu : MenuBar) {
    if (number == 0) return menu.title;
    --number;
    for (const MenuItem& item : menu.items) {
      if (number == 0) return item.text;
      --number;
    }
  }
  // Reached only by a number at or past the menus' count.
  return {};
}

}  // namespace

std::string PageTextIn(const Catalog& texts, int number) {
  // A negative number returns empty here rather than falling through to the switch below.
  if (number < 0) return {};
  if (number < MenuTextCount) return std::string(texts.Text(MenuTextNumbered(number)));
  switch (static_cast<PageText>(number)) {
    case PageText::AboutCaption:
      return std::string(texts.Text(AboutCaption));
    case PageText::AboutName:
      return std::string(texts.Text(AboutApplicationName));
    case PageText::AboutCredit:
      return std::string(texts.Text(AboutCreditLine));
    case PageText::OkButton:
      return std::string(texts.Text(OkButtonText));
    case PageText::AppDescription:
      return std::string(texts.Text(WebAppDescription));
    case PageText::Language:
      // The tag is returned as the catalog gives it, not looked up as a text.
      return texts.LanguageTag();
    case PageText::BoardName:
      return BoardName(texts);
    case PageText::CodeCaption:
      return std::string(texts.Text(BoardCodeCaption));
    case PageText::CodeExplanation:
      return std::string(texts.Text(BoardCodeExplanation));
    case PageText::CodeFieldLabel:
      return std::string(texts.Text(BoardCodeFieldLabel));
    case PageText::CopyCodeButton:
      return std::string(texts.Text(CopyCodeButton));
    case PageText::PlayCodeButton:
      return std::string(texts.Text(PlayCodeButton));
    case PageText::CloseButton:
      return std::string(texts.Text(CloseButton));
    case PageText::HowToPlayCaption:
      return std::string(texts.Text(HowToPlayCaption));
    case PageText::HowToPlayText:
      return HowToPlayText(texts);
  }
  // Numbers past the last PageText match no case and end here, empty.
  return {};
}

bool PageTextHasAccessKey(int number) {
  // Every menu text has an access key; after the menus, only the three below do.
  if (number >= 0 && number < MenuTextCount) return true;
  switch (static_cast<PageText>(number)) {
    case PageText::CodeFieldLabel:
    case PageText::CopyCodeButton:
    case PageText::PlayCodeButton:
      return true;
    default:
      return false;
  }
}

}  // namespace morlune
