// The program's one window: caption, icon, the two menus and the board canvas below them,
// in a fixed frame sized so the canvas gets exactly its 544 by 440 pixels.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "BoardAccessible.h"
#include "morlune/BoardInput.h"
#include "morlune/GameController.h"
#include "morlune/MenuTexts.h"
#include "morlune/TextCatalog.h"

class QMessageBox;

namespace morlune {

class BoardCanvas;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Created hidden and placed centered on the primary screen; the controller must outlive it.
  // Its menus and About box read as texts has them; without, as written in the source.
  explicit MainWindow(GameController& controller, QWidget* parent = nullptr);
  MainWindow(GameController& controller, const TextCatalog& texts, QWidget* parent = nullptr);

  // Makes the area below the menu bar exactly the board's size, whatever the menu bar measures
  // in the current font and style. Call once, before the window is first shown.
  void FitClientToBoard();

  // The About box, shown without blocking the main window; a second call raises the open one.
  void ShowAbout();

  BoardCanvas& Canvas() { return *canvas_; }
  const BoardInput& Input() const { return input_; }

 protected:
  // Plain Esc: from the board it closes the window; from the menu bar, active after a menu
  // was closed or after a lone Alt, it only gives the keyboard back to the board.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menus as the menu table has them, each item running its command.
  void BuildMenus();
  void Run(MenuCommand command);
  void PlaceOnPrimaryScreen();
  void GiveKeyboardToBoard();

  const TextCatalog& texts_;
  BoardCanvas* canvas_;
  // Everything the player does to the board goes through it: the menu's new game, presses
  // and keys.
  BoardInput input_;
  // What a screen reader hears of the board, and how it plays it.
  BoardAccessible accessibility_;
  QPointer<QMessageBox> aboutBox_;
};

}  // namespace morlune
