// The texts of the boxes the menus open beyond About: the board code box, with what it says
// of a code it refuses, and How to play. Every front end shows these boxes from these texts,
// asking the player's catalog for each.
#pragma once

#include <string>
#include <string_view>

#include "morlune/BoardCode.h"
#include "morlune/TextCatalog.h"

namespace morlune {

// TRANSLATORS: the caption of the box that shows the board's code and takes a code to play.
inline constexpr std::string_view BoardCodeCaption = Translatable("棋盘编号");
// TRANSLATORS: the board code box's one line of explanation above its field.
inline constexpr std::string_view BoardCodeExplanation =
    Translatable("同一个编号在每台设备上都是同一个棋盘。输入一个编号，就能玩那个棋盘。");
// TRANSLATORS: the label of the board code box's field, which holds the board's code and
// takes another; its access key is unique among the box's labels and buttons.
inline constexpr std::string_view BoardCodeFieldLabel = Translatable("编号(&N)：");
// TRANSLATORS: copies the code in the field to the clipboard.
inline constexpr ContextText CopyCodeButton = TranslatableIn("button", "复制(&C)");
// TRANSLATORS: starts a game on the board whose code is in the field.
inline constexpr ContextText PlayCodeButton = TranslatableIn("button", "玩这个棋盘(&P)");
// TRANSLATORS: closes a box without doing anything more.
inline constexpr ContextText CloseButton = TranslatableIn("button", "关闭");

// TRANSLATORS: a board code that is too short or too long; %1$d is its length.
inline constexpr std::string_view CodeLengthFault = Translatable("棋盘编号应有%1$d个字符。");
inline constexpr std::string_view CodeCharacterFault =
    // TRANSLATORS: a board code with a character no code has.
    Translatable("棋盘编号里有无效的字符：只用数字2到9和字母，没有I、L、O。");
inline constexpr std::string_view CodeCheckFault =
    // TRANSLATORS: a board code whose check character does not match.
    Translatable("这个棋盘编号不对：可能有一个字符打错了，或者两个字符颠倒了。");
// TRANSLATORS: a board code that passes its check, yet names no board.
inline constexpr std::string_view CodeBoardFault = Translatable("没有这个编号的棋盘。");

// Why a board code was refused, in the player's language.
std::string BoardCodeFaultText(BoardCodeFault fault, const TextCatalog& texts = SourceTexts());

// TRANSLATORS: the caption of the box that tells how the game is played.
inline constexpr std::string_view HowToPlayCaption = Translatable("玩法");
// TRANSLATORS: the paragraphs of the How to play box, in order.
inline constexpr std::string_view HowToPlayParagraphs[] = {
    Translatable("目标：用栅栏把猫围住，别让它逃到棋盘边上。"),
    Translatable("每回合你在一个空格子上放一道栅栏，然后猫走一步。开局时的叉号和栅栏一样挡路。"),
    Translatable("猫总是沿着一条最短的路线走向棋盘边缘。"),
    Translatable("猫无路可走时你就赢了；猫走到边上的格子时你就输了。"),
    Translatable("键盘：方向键移动光标，回车或空格放栅栏，Ctrl+Z撤销，Ctrl+Y重做。"),
    Translatable(
        "读屏软件：棋盘是一张表格，每个格子读出行、列和上面的东西；在格子上按回车放栅栏。"),
};

// The How to play box's text: its paragraphs, a blank line apart.
std::string HowToPlayText(const TextCatalog& texts = SourceTexts());

}  // namespace morlune
