// The texts only the browser page shows, beside the menus and the About box every front end
// shows (MenuTexts.h): the page asks its program for each in the player's language.
#pragma once

#include <string_view>

#include "morlune/TextCatalog.h"

namespace morlune {

// TRANSLATORS: the button that closes a message box.
inline constexpr ContextText OkButtonText = TranslatableIn("button", "确定");
// TRANSLATORS: the caption of the About box in the browser.
inline constexpr std::string_view AboutCaption = Translatable("关于 Morlune游戏");
// TRANSLATORS: shown instead of the game by a browser that runs no scripts.
inline constexpr std::string_view NoScriptText = Translatable("Morlune 需要启用 JavaScript。");
inline constexpr std::string_view WebAppDescription =
    // TRANSLATORS: the one-line description an installed web app shows.
    Translatable("围住猫：每回合堵住一个格子，别让猫跑到棋盘边上。");

}  // namespace morlune
