// The menus every front end shows, as one table of their titles, items, commands and shortcut
// keys, with the texts of the window's caption and of the About box, and when each item may be
// chosen. A menu text marks its access key after "&" (AccessKey.h). Front ends ask the
// player's catalog for each text.
#pragma once

#include <span>
#include <string_view>

#include "morlune/GameController.h"
#include "morlune/TextCatalog.h"

namespace morlune {

// The game's name, the same in every language.
inline constexpr std::string_view WindowCaption = "Morlune";
// TRANSLATORS: menu titles and items carry their access key after "&", unique within each
// menu and on the menu bar.
inline constexpr std::string_view GameMenuText = Translatable("游戏(&F)");
inline constexpr std::string_view StartGameItemText = Translatable("开始游戏(&S)");
// TRANSLATORS: takes the last turn (the player's wall and the cat's step) back.
inline constexpr std::string_view UndoItemText = Translatable("撤销(&U)");
// TRANSLATORS: plays the last turn taken back again.
inline constexpr std::string_view RedoItemText = Translatable("重做(&R)");
// TRANSLATORS: plays the same board again from its start: the same crosses, no walls.
inline constexpr std::string_view RestartItemText = Translatable("重新开始(&T)");
// TRANSLATORS: opens the box that shows the board's code and takes a code to play.
inline constexpr std::string_view BoardCodeItemText = Translatable("棋盘编号(&B)…");
// TRANSLATORS: shows the cell to wall next with the keyboard cursor.
inline constexpr std::string_view HintItemText = Translatable("提示(&H)");
// TRANSLATORS: opens a box with the fewest walls that trap the cat from here (after a game,
// from the board's start).
inline constexpr std::string_view FewestWallsItemText = Translatable("最少几道栅栏(&W)…");
inline constexpr std::string_view HelpMenuText = Translatable("帮助(&H)");
inline constexpr std::string_view AboutItemText = Translatable("关于(&A)");
// TRANSLATORS: opens the box that tells the game's rules and keys.
inline constexpr std::string_view HowToPlayItemText = Translatable("玩法(&P)");
// TRANSLATORS: the game's name as the About box shows it.
inline constexpr std::string_view AboutApplicationName = Translatable("Morlune游戏");
inline constexpr std::string_view AboutCreditLine = Translatable("由 Velko 制作");

// What choosing a menu item does.
enum class MenuCommand {
  StartGame,
  About,
  Undo,
  Redo,
  Restart,
  BoardCode,
  HowToPlay,
  Hint,
  FewestWalls
};

// The keys that choose an item from anywhere in the window; each front end binds its
// platform's usual keys for them: Ctrl+Z to undo, Ctrl+Y and Ctrl+Shift+Z to redo, and the
// plain H key for a hint.
enum class MenuShortcut { None, Undo, Redo, Hint };

struct MenuItem {
  std::string_view text;
  MenuCommand command;
  MenuShortcut shortcut = MenuShortcut::None;
};

struct Menu {
  // What a front end may know the menu by apart from its text (the page's element ids).
  std::string_view name;
  std::string_view title;
  std::span<const MenuItem> items;
};

inline constexpr MenuItem GameMenuItems[] = {{StartGameItemText, MenuCommand::StartGame},
                                             {UndoItemText, MenuCommand::Undo, MenuShortcut::Undo},
                                             {RedoItemText, MenuCommand::Redo, MenuShortcut::Redo},
                                             {RestartItemText, MenuCommand::Restart},
                                             {BoardCodeItemText, MenuCommand::BoardCode},
                                             {HintItemText, MenuCommand::Hint, MenuShortcut::Hint},
                                             {FewestWallsItemText, MenuCommand::FewestWalls}};
inline constexpr MenuItem HelpMenuItems[] = {{AboutItemText, MenuCommand::About},
                                             {HowToPlayItemText, MenuCommand::HowToPlay}};
// The menu bar, left to right.
inline constexpr Menu MenuBar[] = {{"game", GameMenuText, GameMenuItems},
                                   {"help", HelpMenuText, HelpMenuItems}};

// Whether the item can be chosen now: undo and redo only with a turn to take back or play
// again, restart and the fewest walls only once there is a board, a hint only while a game
// is in play. A front end asks before it shows
// a menu and after every command, press and key, and refuses a disabled item's shortcut.
inline bool MenuItemEnabled(MenuCommand command, const GameController& game) {
  switch (command) {
    case MenuCommand::Undo:
      return game.CanUndo();
    case MenuCommand::Redo:
      return game.CanRedo();
    case MenuCommand::Restart:
    case MenuCommand::FewestWalls:
      return game.State() != GameState::Idle;
    case MenuCommand::Hint:
      return game.State() == GameState::Playing;
    case MenuCommand::StartGame:
    case MenuCommand::About:
    case MenuCommand::BoardCode:
    case MenuCommand::HowToPlay:
      break;
  }
  return true;
}

}  // namespace morlune
