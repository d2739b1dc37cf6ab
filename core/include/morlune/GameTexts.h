// Every text the player reads, in UTF-8, as written in the source language; front ends ask
// the player's catalog for each and convert the answer to their platform's strings.
#pragma once

#include <string>
#include <string_view>

#include "morlune/TextCatalog.h"

namespace morlune {

// TRANSLATORS: the caption of the box that ends a game, won or lost.
inline constexpr std::string_view GameOverCaption = Translatable("游戏结束");
// TRANSLATORS: the cat has reached the rim of the board: the player has lost.
inline constexpr std::string_view CatEscapedText = Translatable("猫逃跑了！");
inline constexpr CountText CatSurroundedCount =
    // TRANSLATORS: the player has won; %d is the number of walls they placed in this game.
    TranslatableCount("猫被围住了！一共用了%d步。", "猫被围住了！一共用了%d步。");

inline std::string CatSurroundedText(int stepCount, const TextCatalog& texts = SourceTexts()) {
  return texts.Count(CatSurroundedCount, stepCount);
}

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

}  // namespace morlune
