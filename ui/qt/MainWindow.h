// The program's one window: caption, icon, the two menus and the board canvas below them,
// in a fixed frame sized so the canvas gets exactly its 544 by 440 pixels; the boxes its
// menus open, and the questions they ask of the solver, answered while the game goes on.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "BoardAccessible.h"
#include "morlune/BackgroundSolver.h"
#include "morlune/BoardInput.h"
#include "morlune/BoardQuestions.h"
#include "morlune/GameController.h"
#include "morlune/MenuTexts.h"
#include "morlune/TextCatalog.h"

class QAction;
class QDialog;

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

  // The About and How to play boxes, shown without blocking the main window; a second call
  // raises the open one.
  void ShowAbout();
  void ShowHowToPlay();
  // The board code box, over the window until it is closed; a second call raises the open one.
  void ShowBoardCode();
  // A new game on the board the code names, as the board code box plays it; a code that names
  // no board changes nothing and says why.
  std::optional<BoardCodeFault> PlayBoardCode(std::string_view code);

  // The menu item that runs the command.
  QAction& Action(MenuCommand command) const;

  BoardCanvas& Canvas() { return *canvas_; }
  const BoardInput& Input() const { return input_; }

 protected:
  // Plain Esc: from the board it closes the window; from the menu bar, active after a menu
  // was closed or after a lone Alt, it only gives the keyboard back to the board. Plain H asks
  // for a hint only from the board.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menus as the menu table has them, each item running its command.
  void BuildMenus();
  void Run(MenuCommand command);
  // Enables exactly the items that can be chosen now; called whenever the game may have
  // changed, and before a menu shows.
  void RefreshEnabledItems();
  // After the game changed by other means than a turn played: what a screen reader knows of
  // the board, and the menu items.
  void TellBoardChanged();
  // Asks the solver about the game in play, off the window's thread, with the busy pointer
  // over the board meanwhile; a question asked before is dropped.
  void Ask(BoardQuestion question);
  // Back on the window's thread: the answer to the question with that number, shown if that
  // question is still the open one and the game still stands as it was asked.
  void ShowAnswer(std::uint64_t number, const QuestionAsked& asked, const BoardAnalysis& answer);
  // Stops the open question, if any: its answer never shows.
  void DropQuestion();
  // Drops the open question once the game has moved on since it was asked.
  void DropStaleQuestion();
  // Brings the box forward if it is open.
  static bool RaiseIfOpen(QDialog* box);
  void PlaceOnPrimaryScreen();
  void GiveKeyboardToBoard();

  const TextCatalog& texts_;
  BoardCanvas* canvas_;
  // Everything the player does to the board goes through it: the menu's new game, presses
  // and keys.
  BoardInput input_;
  // What a screen reader hears of the board, and how it plays it.
  BoardAccessible accessibility_;
  std::vector<std::pair<MenuCommand, QAction*>> actions_;
  QPointer<QDialog> aboutBox_;
  QPointer<QDialog> howToPlayBox_;
  QPointer<QDialog> boardCodeBox_;
  // The question whose answer the window waits for, if any. Each question asked takes the
  // next number, by which a late answer to an older one is known and dropped.
  struct OpenQuestion {
    std::uint64_t number = 0;
    QuestionAsked asked;
  };
  std::optional<OpenQuestion> openQuestion_;
  std::uint64_t questionsAsked_ = 0;
  // Last, so that it goes first: its search is stopped before anything its answer would use.
  BackgroundSolver solver_;
};

}  // namespace morlune
