// The menu bar as the menu table has it (MenuTexts.h), in the player's language, with the
// WM_COMMAND identifier of each command its items run, the shortcut keys that run them from
// the window, and which of its items may be chosen as the game stands.
#pragma once

#include <windows.h>

#include <optional>

#include "morlune/GameController.h"
#include "morlune/MenuTexts.h"
#include "morlune/TextCatalog.h"

namespace morlune {

inline constexpr UINT StartGameCommand = 40001;
inline constexpr UINT AboutCommand = 40002;
inline constexpr UINT UndoCommand = 40003;
inline constexpr UINT RedoCommand = 40004;
inline constexpr UINT RestartCommand = 40005;
inline constexpr UINT BoardCodeCommand = 40006;
inline constexpr UINT HowToPlayCommand = 40007;
inline constexpr UINT HintCommand = 40008;
inline constexpr UINT FewestWallsCommand = 40009;
UINT CommandId(MenuCommand command);
// The menu command a WM_COMMAND identifier runs; none for any other identifier.
std::optional<MenuCommand> CommandOf(UINT id);

// A new menu bar; the window it is given to destroys it. An item with a shortcut shows its
// keys after a tab, where Windows lines them up.
HMENU CreateMainMenu(const TextCatalog& texts = SourceTexts());

// The shortcut keys as an accelerator table: Ctrl+Z to undo, Ctrl+Y and Ctrl+Shift+Z to redo,
// the plain H key for a hint. The caller destroys it.
HACCEL CreateMenuShortcuts();

// Grays every item of the menu that cannot be chosen as the game stands and enables the rest.
void EnableMenuItems(HMENU menu, const GameController& game);

}  // namespace morlune
