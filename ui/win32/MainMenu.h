// The menu bar as the menu table has it (MenuTexts.h), in the player's language, and the
// WM_COMMAND identifier of each command its items run.
#pragma once

#include <windows.h>

#include "morlune/MenuTexts.h"
#include "morlune/TextCatalog.h"

namespace morlune {

inline constexpr UINT StartGameCommand = 40001;
inline constexpr UINT AboutCommand = 40002;
UINT CommandId(MenuCommand command);

// A new menu bar; the window it is given to destroys it.
HMENU CreateMainMenu(const TextCatalog& texts = SourceTexts());

}  // namespace morlune
