// The texts the game itself tells the player: how a game ended, in the box that ends it. In
// UTF-8, as written in the source language; front ends ask the player's catalog for each. The
// texts around the game are with the parts that show them: the menus and the About box in
// ui/common's MenuTexts.h, what a screen reader hears in BoardSpeech.cpp, and the browser
// page's own in PageTexts.h.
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

}  // namespace morlune
