// The menus every front end shows, as one table of their titles, items and commands, with the
// texts of the window's caption and of the About box. A menu text marks its access key after
// "&" (AccessKey.h). Front ends ask the player's catalog for each text.
#pragma once

#include <span>
#include <string_view>

#include "morlune/TextCatalog.h"

namespace morlune {

// The game's name, the same in every language.
inline constexpr std::string_view WindowCaption = "Morlune";
// TRANSLATORS: menu titles and items carry their access key after "&", unique within each
// menu and on the menu bar.
inline constexpr std::string_view GameMenuText = Translatable("游戏(&F)");
inline constexpr std::string_view StartGameItemText = Translatable("开始游戏(&S)");
inline constexpr std::string_view HelpMenuText = Translatable("帮助(&H)");
inline constexpr std::string_view AboutItemText = Translatable("关于(&A)");
// TRANSLATORS: the game's name as the About box shows it.
inline constexpr std::string_view AboutApplicationName = Translatable("Morlune游戏");
inline constexpr std::string_view AboutCreditLine = Translatable("由 Velko 制作");

// What choosing a menu item does.
enum class MenuCommand { StartGame, About };

struct MenuItem {
  std::string_view text;
  MenuCommand command;
};

struct Menu {
  // What a front end may know the menu by apart from its text (the page's element ids).
  std::string_view name;
  std::string_view title;
  std::span<const MenuItem> items;
};

inline constexpr MenuItem GameMenuItems[] = {{StartGameItemText, MenuCommand::StartGame}};
inline constexpr MenuItem HelpMenuItems[] = {{AboutItemText, MenuCommand::About}};
// The menu bar, left to right.
inline constexpr Menu MenuBar[] = {{"game", GameMenuText, GameMenuItems},
                                   {"help", HelpMenuText, HelpMenuItems}};

}  // namespace morlune
