// The menu bar: the game menu with its one item, starting a game, and the help menu with
// its one item, About; nothing else. Written "游戏(&F)", "开始游戏(&S)", "帮助(&H)" and
// "关于(&A)", and read in the player's language.
#pragma once

#include <windows.h>

#include "morlune/TextCatalog.h"

namespace morlune {

// The WM_COMMAND identifiers of the two items.
inline constexpr UINT StartGameCommand = 40001;
inline constexpr UINT AboutCommand = 40002;

// A new menu bar; the window it is given to destroys it.
HMENU CreateMainMenu(const TextCatalog& texts = SourceTexts());

}  // namespace morlune
