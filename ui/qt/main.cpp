// The program's entry: the controller lives longer than the window that shows its game.
// `morlune --board CODE` opens the window with that board in play; a code that names no board
// is refused before any window opens.
#include <QApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AppIdentity.h"
#include "MainWindow.h"
#include "PlayerLanguage.h"
#include "morlune/BoardCode.h"
#include "morlune/BoxTexts.h"
#include "morlune/GameController.h"
#include "morlune/MillisecondClock.h"

namespace {

constexpr int BadBoardCodeStatus = 2;

// The code given after --board, or as --board=CODE; empty when --board ends the command line,
// which the code's reading refuses as too short.
std::optional<std::string> BoardCodeArgument(int argc, char* argv[]) {
  constexpr std::string_view Option = "--board";
  constexpr std::string_view OptionWithValue = "--board=";
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == Option) return index + 1 < argc ? std::string(argv[index + 1]) : std::string();
    if (argument.starts_with(OptionWithValue))
      return std::string(argument.substr(OptionWithValue.size()));
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt takes its own options out of argv first.
  QApplication application(argc, argv);
  morlune::ApplyAppIdentity();
  const morlune::TextCatalog& texts = morlune::PlayersCatalog();

  const std::optional<std::string> boardCode = BoardCodeArgument(argc, argv);
  if (boardCode) {
    if (const auto fault = morlune::ReadBoardCode(*boardCode).fault) {
      std::cerr << "morlune: " << morlune::BoardCodeFaultText(*fault, texts) << '\n';
      return BadBoardCodeStatus;
    }
  }

  morlune::SteadyMillisecondClock clock;
  auto controller = std::make_unique<morlune::GameController>(clock, texts);

  auto window = std::make_unique<morlune::MainWindow>(*controller, texts);
  window->FitClientToBoard();
  if (boardCode) window->PlayBoardCode(*boardCode);
  window->show();
  // Closing the window is the only way out, and it always ends the run cleanly.
  static_cast<void>(application.exec());

  window.reset();
  controller.reset();
  return 0;
}
