// The program's entry: the controller lives longer than the window that shows its game.
#include <QApplication>
#include <memory>

#include "AppIdentity.h"
#include "MainWindow.h"
#include "PlayerLanguage.h"
#include "morlune/GameController.h"
#include "morlune/MillisecondClock.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  morlune::ApplyAppIdentity();

  morlune::SteadyMillisecondClock clock;
  const morlune::TextCatalog& texts = morlune::PlayersCatalog();
  auto controller = std::make_unique<morlune::GameController>(clock, texts);

  auto window = std::make_unique<morlune::MainWindow>(*controller, texts);
  window->FitClientToBoard();
  window->show();
  // Closing the window is the only way out, and it always ends the run cleanly.
  static_cast<void>(application.exec());

  window.reset();
  controller.reset();
  return 0;
}
