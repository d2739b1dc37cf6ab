/*
 * Builds the Win32 menu bar from the shared menu table and ties each MenuCommand to a fixed
 * WM_COMMAND identifier in both directions. CommandId gives a command's identifier and CommandOf
 * searches AllCommands to map back. CreateMainMenu numbers its items through the first, and
 * EnableMenuItems finds each item's command through the second. The accelerator table sends the
 * same identifiers as the items, so a shortcut reaches WM_COMMAND like a click.
 */
#include "MainMenu.h"

#include <array>
#include <string>

#include "WideText.h"

namespace morlune {

namespace {

// Each command CommandOf can find; a command missing here could never be found from its
// identifier.
constexpr std::array<MenuCommand, 9> AllCommands = {
    MenuCommand::StartGame, MenuCommand::About,   MenuCommand::Undo,
    MenuCommand::Redo,      MenuCommand::Restart, MenuCommand::BoardCode,
    MenuCommand::HowToPlay, MenuCommand::Hint,    MenuCommand::FewestWalls};

// The keys as Windows menus usually show them; the same in every language.
const wchar_t* ShortcutLabel(MenuShortcut shortcut) {
  switch (shortcut) {
    case MenuShortcut::Undo:
      return L"\tCtrl+Z";
    case MenuShortcut::Redo:
      return L"\tCtrl+Y";
    case MenuShortcut::Hint:
      return L"\tH";
    case MenuShortcut::None:
      break;
  }
  return L"";
}

}  // namespace

UINT CommandId(MenuCommand command) {
  switch (command) {
    case MenuCommand::StartGame:
      return StartGameCommand;
    case MenuCommand::About:
      return AboutCommand;
    case MenuCommand::Undo:
      return UndoCommand;
    case MenuCommand::Redo:
      return RedoCommand;
    case MenuCommand::Restart:
      return RestartCommand;
    case MenuCommand::BoardCode:
      return BoardCodeCommand;
    case MenuCommand::HowToPlay:
      return HowToPlayCommand;
    case MenuCommand::Hint:
      return HintCommand;
    case MenuCommand::FewestWalls:
      return FewestWallsCommand;
  }
  // Reached only for a value outside the enumeration; 0 matches none of the identifiers, so
  // CommandOf never answers with such a value.
  return 0;
}

std::optional<MenuCommand> CommandOf(UINT id) {
  for (const MenuCommand command : AllCommands) {
    if (CommandId(command) == id) return command;
  }
  return std::nullopt;
}

HMENU CreateMainMenu(const TextCatalog& texts) {
  HMENU menuBar = CreateMenu();
  for (const Menu& menu : MenuBar) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items) {
      const std::wstring text = ToWide(texts.Text(item.text)) + ShortcutLabel(item.shortcut);
      AppendMenuW(popup, MF_STRING, CommandId(item.command), text.c_str());
    }
    AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                ToWide(texts.Text(menu.title)).c_str());
  }
  return menuBar;
}

HACCEL CreateMenuShortcuts() {
  ACCEL keys[] = {
      {FVIRTKEY | FCONTROL, 'Z', static_cast<WORD>(UndoCommand)},
      {FVIRTKEY | FCONTROL, 'Y', static_cast<WORD>(RedoCommand)},
      {FVIRTKEY | FCONTROL | FSHIFT, 'Z', static_cast<WORD>(RedoCommand)},
      {FVIRTKEY, 'H', static_cast<WORD>(HintCommand)},
  };
  return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

void EnableMenuItems(HMENU menu, const GameController& game) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    // A submenu's position gives an identifier with all bits set, which names no command and is
    // skipped.
    const std::optional<MenuCommand> command = CommandOf(GetMenuItemID(menu, position));
    if (!command) continue;
    const UINT state = MenuItemEnabled(*command, game) ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION | state);
  }
}

}  // namespace morlune
