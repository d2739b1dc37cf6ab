// The program's one window: caption, icon, the two menus and the board canvas filling the
// client area, in a fixed frame that can be minimized but not maximized or resized. It gives the
// keyboard focus to the canvas, where a screen reader looks for the focused cell, and the
// canvas passes every key back: the board's keys come here whenever the window is active and
// no menu or box is open. The menus' commands, and their shortcut keys, run here, each only
// while its item may be chosen; the boxes they open are the window's too. So do the questions
// for the solver: it works on a thread of its own while the game goes on, and its answer comes
// back to this window as a message, unless the game moved on first.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "BoardAutomation.h"
#include "BoardCanvas.h"
#include "MessageWindow.h"
#include "morlune/BackgroundSolver.h"
#include "morlune/BoardInput.h"
#include "morlune/BoardQuestions.h"
#include "morlune/GameController.h"

namespace morlune {

class MainWindow final : public MessageWindow {
 public:
  // Created hidden at its centered initial position and size, with the canvas inside. The
  // controller must outlive the window.
  // Its menus, About box and what a screen reader hears read as texts has them; without, as
  // written in the source. The board's automation tells its clients through events.
  MainWindow(HINSTANCE instance, GameController& controller,
             const TextCatalog& texts = SourceTexts(),
             AutomationEvents events = SystemAutomationEvents());
  ~MainWindow() override;

  // Makes the client area exactly the board's size whatever the frame and menu bar measure.
  // Call once, before the window is first shown.
  bool FitClientToBoard();

  // A new game on the board the code names, as the board code box plays it; a code that names
  // no board changes nothing.
  std::optional<BoardCodeFault> PlayBoardCode(std::string_view code);

  // What the event loop asks of every message before it translates and dispatches it: the
  // board code box's keys, and the menus' shortcut keys while the keyboard is in this window.
  // Whether the message was taken, and is not to be dispatched. A box's own modal loop (a
  // message box, the About box) asks it too, so both keep working while such a box is open.
  bool TakeMessage(MSG& message);

  BoardCanvas& Canvas() { return *canvas_; }
  BoardAutomation& Automation() { return *automation_; }

  // Posted by the solver's thread once it has an answer; wParam is the question's number.
  static constexpr UINT AnswerReadyMessage = WM_APP + 0x51;

  static constexpr const wchar_t* ClassName = L"MorluneMainWindow";
  static constexpr DWORD FrameStyle =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  static LRESULT CALLBACK FilterModalLoopMessage(int code, WPARAM wParam, LPARAM lParam);
  void OnCommand(UINT command);
  void OpenBoardCodeBox();
  void OnKeyDown(WPARAM key);
  // Plays one thing the player did on the board, then tells screen readers what it changed.
  // A question whose game this moved on is dropped.
  template <typename Play>
  void OnBoard(Play play) {
    play(*input_);
    automation_->BoardChanged();
    AfterBoardChanged();
  }
  void AfterBoardChanged();

  // Starts the search for the question about the game as it stands, in place of any other.
  void Ask(BoardQuestion question);
  void OnAnswerReady(WPARAM number);
  // Stops the question still running, if any: its answer is never shown.
  void DropQuestion();
  // Gives the pointer over the board its look for now, without waiting for the mouse to move.
  void RefreshPointer();
  bool SetBoardPointer(HWND over, UINT hitTest);

  HINSTANCE instance_;
  const TextCatalog& texts_;
  HACCEL shortcuts_ = nullptr;
  HHOOK modalLoopHook_ = nullptr;
  // The board code box while it is open: there is one at most.
  HWND boardCodeBox_ = nullptr;
  std::unique_ptr<BoardCanvas> canvas_;
  // The menu's new game, the canvas's presses and the board's keys all go through it.
  std::unique_ptr<BoardInput> input_;
  std::unique_ptr<BoardAutomation> automation_;

  // The question running, and how many were asked: a question's number tells its answer from
  // that of one dropped or replaced before it.
  std::optional<QuestionAsked> running_;
  WPARAM questionsAsked_ = 0;
  // Where the solver's thread leaves its answer for this window's thread.
  struct ArrivedAnswer {
    WPARAM number = 0;
    QuestionAsked asked;
    BoardAnalysis answer;
  };
  std::mutex arrivedLock_;
  std::optional<ArrivedAnswer> arrived_;
  // Last, so that it goes first: its thread writes to the members above.
  BackgroundSolver solver_;
};

}  // namespace morlune
