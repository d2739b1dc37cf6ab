#include "MainMenu.h"

#include "WideText.h"
#include "morlune/GameTexts.h"

namespace morlune {

HMENU CreateMainMenu(const TextCatalog& texts) {
  HMENU gameMenu = CreatePopupMenu();
  AppendMenuW(gameMenu, MF_STRING, StartGameCommand, ToWide(texts.Text(StartGameItemText)).c_str());
  HMENU helpMenu = CreatePopupMenu();
  AppendMenuW(helpMenu, MF_STRING, AboutCommand, ToWide(texts.Text(AboutItemText)).c_str());

  HMENU menuBar = CreateMenu();
  AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(gameMenu),
              ToWide(texts.Text(GameMenuText)).c_str());
  AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(helpMenu),
              ToWide(texts.Text(HelpMenuText)).c_str());
  return menuBar;
}

}  // namespace morlune
