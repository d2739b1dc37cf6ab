#include "MainMenu.h"

#include "WideText.h"
#include "morlune/MenuTexts.h"

namespace morlune {

UINT CommandId(MenuCommand command) {
  switch (command) {
    case MenuCommand::StartGame:
      return StartGameCommand;
    case MenuCommand::About:
      return AboutCommand;
  }
  return 0;
}

HMENU CreateMainMenu(const TextCatalog& texts) {
  HMENU menuBar = CreateMenu();
  for (const Menu& menu : MenuBar) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items) {
      AppendMenuW(popup, MF_STRING, CommandId(item.command), ToWide(texts.Text(item.text)).c_str());
    }
    AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                ToWide(texts.Text(menu.title)).c_str());
  }
  return menuBar;
}

}  // namespace morlune
