#include "PageTextTable.h"

#include "morlune/BoardSpeech.h"
#include "morlune/MenuTexts.h"
#include "morlune/PageTexts.h"

namespace morlune {

std::string PageTextIn(const Catalog& texts, PageText which) {
  switch (which) {
    case PageText::GameMenu:
      return std::string(texts.Text(GameMenuText));
    case PageText::StartGameItem:
      return std::string(texts.Text(StartGameItemText));
    case PageText::HelpMenu:
      return std::string(texts.Text(HelpMenuText));
    case PageText::AboutItem:
      return std::string(texts.Text(AboutItemText));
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
      return texts.LanguageTag();
    case PageText::BoardName:
      return BoardName(texts);
  }
  return {};
}

}  // namespace morlune
