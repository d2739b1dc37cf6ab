// Prints what the site is laid out with (AssembleSite.cmake), one "name=value" a line, all from
// the program's own definitions: the board's facts the page needs before its program has
// loaded (the canvas's size, the cells in a row and the rows, the grey it shows first), the
// page's texts as written in the source language, which it shows until the program has put
// them into the player's, the menus from the program's menu table (with each item's shortcut
// keys and whether it is disabled before the first game), and the numbers and names by which
// the page's script and the program speak of the board's keys, the page's texts, the menus'
// commands and the questions for the solver.
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "PageTextTable.h"
#include "morlune/AccessKey.h"
#include "morlune/BoardCursor.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardQuestions.h"
#include "morlune/Catalogs.h"
#include "morlune/CoreTypes.h"
#include "morlune/GameController.h"
#include "morlune/MenuTexts.h"
#include "morlune/MillisecondClock.h"
#include "morlune/PageTexts.h"

namespace {

void Print(std::string_view name, std::string_view value) {
  std::printf("%.*s=%.*s\n", static_cast<int>(name.size()), name.data(),
              static_cast<int>(value.size()), value.data());
}

void PrintNumber(std::string_view name, int value) {
  Print("number-" + std::string(name), std::to_string(value));
}

// A menu text as its three parts: before its access key, the key, and after it.
void PrintMenuText(const std::string& name, int number) {
  const std::string text = morlune::PageTextIn(morlune::SourceCatalog(), number);
  const morlune::AccessKeyText split = morlune::SplitAccessKey(text);
  Print(name + "-before", split.before);
  Print(name + "-key", split.key);
  Print(name + "-after", split.after);
}

// How the page's markup and script name a menu command (its items' data-command).
std::string_view CommandName(morlune::MenuCommand command) {
  switch (command) {
    case morlune::MenuCommand::StartGame:
      return "start";
    case morlune::MenuCommand::About:
      return "about";
    case morlune::MenuCommand::Undo:
      return "undo";
    case morlune::MenuCommand::Redo:
      return "redo";
    case morlune::MenuCommand::Restart:
      return "restart";
    case morlune::MenuCommand::BoardCode:
      return "board-code";
    case morlune::MenuCommand::HowToPlay:
      return "how-to-play";
    case morlune::MenuCommand::Hint:
      return "hint";
    case morlune::MenuCommand::FewestWalls:
      return "fewest-walls";
  }
  return {};
}

// The page's keys for a menu shortcut, as aria-keyshortcuts names them (the page binds what
// its items name there: Cmd stands in for Ctrl on a Mac), and as the item shows them.
struct ShortcutKeys {
  std::string_view names;
  std::string_view shown;
};

ShortcutKeys KeysOf(morlune::MenuShortcut shortcut) {
  switch (shortcut) {
    case morlune::MenuShortcut::Undo:
      return {"Control+Z", "Ctrl+Z"};
    case morlune::MenuShortcut::Redo:
      return {"Control+Y Control+Shift+Z", "Ctrl+Y"};
    case morlune::MenuShortcut::Hint:
      return {"H", "H"};
    case morlune::MenuShortcut::None:
      break;
  }
  return {};
}

}  // namespace

int main() {
  using namespace morlune;
  // A game that has not started, as the page's menus are before the first one.
  SteadyMillisecondClock clock;
  const GameController unstarted(clock);
  // The grey as CSS writes it: red, green, blue.
  const unsigned red = BackgroundGray & 0xFFu;
  const unsigned green = (BackgroundGray >> 8) & 0xFFu;
  const unsigned blue = (BackgroundGray >> 16) & 0xFFu;
  std::printf("board-width=%d\nboard-height=%d\nboard-side=%d\nbackground=#%02x%02x%02x\n",
              BoardWidth, BoardHeight, BoardSide, red, green, blue);

  // The menus, numbered left to right, and each one's items, numbered down it: the page's
  // markup is written from these, and its script asks for their texts by number in the same
  // order, from the first menu text's.
  int menuText = 0;
  PrintNumber("page-text-first-menu", menuText);
  Print("menus", std::to_string(std::size(MenuBar)));
  for (std::size_t at = 0; at < std::size(MenuBar); ++at) {
    const Menu& menu = MenuBar[at];
    const std::string name = "menu-" + std::to_string(at);
    Print(name + "-name", menu.name);
    PrintMenuText(name, menuText++);
    Print(name + "-items", std::to_string(menu.items.size()));
    for (std::size_t item = 0; item < menu.items.size(); ++item) {
      const std::string itemName = name + "-item-" + std::to_string(item);
      const MenuItem& entry = menu.items[item];
      Print(itemName + "-command", CommandName(entry.command));
      PrintMenuText(itemName, menuText++);
      Print(itemName + "-keys", KeysOf(entry.shortcut).names);
      Print(itemName + "-keys-shown", KeysOf(entry.shortcut).shown);
      Print(itemName + "-disabled", MenuItemEnabled(entry.command, unstarted) ? "false" : "true");
    }
  }
  Print("command-start-game", CommandName(MenuCommand::StartGame));
  Print("command-about", CommandName(MenuCommand::About));
  Print("command-undo", CommandName(MenuCommand::Undo));
  Print("command-redo", CommandName(MenuCommand::Redo));
  Print("command-restart", CommandName(MenuCommand::Restart));
  Print("command-board-code", CommandName(MenuCommand::BoardCode));
  Print("command-how-to-play", CommandName(MenuCommand::HowToPlay));
  Print("command-hint", CommandName(MenuCommand::Hint));
  Print("command-fewest-walls", CommandName(MenuCommand::FewestWalls));

  for (const PageTextEntry& entry : PageTextEntries) {
    const auto number = static_cast<int>(entry.text);
    // A text of several lines does not fit a fact's line: the page's script alone puts it in.
    const std::string text = PageTextIn(SourceCatalog(), number);
    if (text.find('\n') == std::string::npos) Print("text-" + std::string(entry.name), text);
    PrintNumber("page-text-" + std::string(entry.name), number);
  }
  Print("text-no-script", NoScriptText);

  PrintNumber("board-key-left", static_cast<int>(BoardKey::Left));
  PrintNumber("board-key-right", static_cast<int>(BoardKey::Right));
  PrintNumber("board-key-up", static_cast<int>(BoardKey::Up));
  PrintNumber("board-key-down", static_cast<int>(BoardKey::Down));
  PrintNumber("board-key-activate", static_cast<int>(BoardKey::Activate));
  PrintNumber("question-hint", static_cast<int>(BoardQuestion::Hint));
  PrintNumber("question-fewest-walls", static_cast<int>(BoardQuestion::FewestWalls));
  return 0;
}
