#include "MainWindow.h"

#include <optional>
#include <string>
#include <utility>

#include "AboutBox.h"
#include "BoardCodeBox.h"
#include "CellPictureDecoder.h"
#include "HowToPlayBox.h"
#include "MainMenu.h"
#include "ResourceIds.h"
#include "WideText.h"
#include "WindowFrame.h"
#include "morlune/CellPictureSizes.h"
#include "morlune/MenuTexts.h"

namespace morlune {

namespace {

HICON LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(MORLUNE_PROGRAM_ICON), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

// The keys the board takes; none of the others means anything there.
std::optional<BoardKey> BoardKeyFor(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return BoardKey::Left;
    case VK_RIGHT:
      return BoardKey::Right;
    case VK_UP:
      return BoardKey::Up;
    case VK_DOWN:
      return BoardKey::Down;
    case VK_RETURN:
    case VK_SPACE:
      return BoardKey::Activate;
    default:
      return std::nullopt;
  }
}

// The window whose keys a box's modal loop on this thread passes on; one at a time.
thread_local MainWindow* windowOfModalLoops = nullptr;

bool ModifierHeld() {
  // The high bit of GetKeyState says "down" as the thread saw it when the key message came.
  for (const int key : {VK_CONTROL, VK_SHIFT, VK_MENU}) {
    if (GetKeyState(key) < 0) return true;
  }
  return false;
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, GameController& controller, const TextCatalog& texts,
                       AutomationEvents events)
    : instance_(instance), texts_(texts), shortcuts_(CreateMenuShortcuts()) {
  WNDCLASSEXW windowClass{};
  windowClass.lpszClassName = ClassName;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadProgramIcon(instance, SM_CXICON, SM_CYICON);
  windowClass.hIconSm = LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  const ScreenPoint position = InitialWindowPositionOnPrimaryScreen();
  const SIZE outer = InitialOuterSizeAtDpi(GetDpiForSystem());
  Create(windowClass, FrameStyle, ToWide(WindowCaption).c_str(), position.x, position.y, outer.cx,
         outer.cy, nullptr, CreateMainMenu(texts_));
  // The board's pictures never change, so they are decoded once, here, rather than for every
  // batch; the larger ones when a screen first needs them.
  canvas_ = std::make_unique<BoardCanvas>(
      Handle(), LoadCellPictures(instance), ScaledCellPictureSizes,
      [this](int x, int y) { OnBoard([&](BoardInput& input) { input.Press(x, y); }); });
  input_ = std::make_unique<BoardInput>(controller, *canvas_, texts_);
  automation_ = std::make_unique<BoardAutomation>(canvas_->Handle(), *input_, std::move(events));
  canvas_->SetAutomation(automation_.get());
  input_->SetAnnouncer([this](const std::string& text) { automation_->Announce(text); });
  automation_->SetCellPlayed([this] { AfterBoardChanged(); });
  windowOfModalLoops = this;
  modalLoopHook_ = SetWindowsHookExW(WH_MSGFILTER, &MainWindow::FilterModalLoopMessage, nullptr,
                                     GetCurrentThreadId());
}

MainWindow::~MainWindow() {
  // The solver's thread answers to this object: it ends before anything else does.
  solver_.Cancel();
  if (modalLoopHook_ != nullptr) UnhookWindowsHookEx(modalLoopHook_);
  if (windowOfModalLoops == this) windowOfModalLoops = nullptr;
  // The box plays through the input, so it goes before everything else.
  if (boardCodeBox_ != nullptr && IsWindow(boardCodeBox_)) DestroyWindow(boardCodeBox_);
  if (shortcuts_ != nullptr) DestroyAcceleratorTable(shortcuts_);
  // The canvas's window goes first, while the main window it lies in is still there, and the
  // input that speaks to it before that; before both, the elements that speak for them.
  if (canvas_) canvas_->SetAutomation(nullptr);
  automation_.reset();
  input_.reset();
  canvas_.reset();
}

bool MainWindow::FitClientToBoard() {
  return Handle() != nullptr && morlune::FitClientToBoard(Handle());
}

std::optional<BoardCodeFault> MainWindow::PlayBoardCode(std::string_view code) {
  std::optional<BoardCodeFault> fault;
  OnBoard([&](BoardInput& input) { fault = input.PlayBoardCode(code); });
  // A new game, even on the board already in play.
  if (!fault) DropQuestion();
  return fault;
}

bool MainWindow::TakeMessage(MSG& message) {
  if (boardCodeBox_ != nullptr && IsWindow(boardCodeBox_) &&
      IsDialogMessageW(boardCodeBox_, &message)) {
    return true;
  }
  // Only in this window: in a box's field Ctrl+Z is the field's own undo.
  if (Handle() == nullptr || shortcuts_ == nullptr) return false;
  if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) return false;
  return TranslateAcceleratorW(Handle(), shortcuts_, &message) != 0;
}

LRESULT CALLBACK MainWindow::FilterModalLoopMessage(int code, WPARAM wParam, LPARAM lParam) {
  // Not in a menu's loop: with a menu open its keys are the menu's.
  if ((code == MSGF_DIALOGBOX || code == MSGF_MESSAGEBOX) && windowOfModalLoops != nullptr &&
      windowOfModalLoops->TakeMessage(*reinterpret_cast<MSG*>(lParam))) {
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      // Before a menu shows, and before a shortcut key runs its command.
      if (HIWORD(lParam) == FALSE) EnableMenuItems(reinterpret_cast<HMENU>(wParam), input_->Game());
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    case AnswerReadyMessage:
      OnAnswerReady(wParam);
      return 0;
    case WM_SETCURSOR:
      if (SetBoardPointer(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
      return DefWindowProcW(Handle(), message, wParam, lParam);
    case WM_SETFOCUS:
      // Activated, or back from a menu or a box: the board has the focus, as the keys do.
      if (canvas_ && canvas_->Handle() != nullptr) SetFocus(canvas_->Handle());
      return 0;
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: take the size the system suggests, draw the board
      // for the new DPI and fit the client area around it again, all at the DPI the message
      // brings.
      const UINT dpi = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      if (canvas_) canvas_->ApplyDpi(dpi);
      morlune::FitClientToBoard(Handle(), dpi);
      return 0;
    }
    case WM_DESTROY:
      // The only window is gone: the search stops and the event loop ends.
      DropQuestion();
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(Handle(), message, wParam, lParam);
  }
}

void MainWindow::OnCommand(UINT id) {
  const std::optional<MenuCommand> command = CommandOf(id);
  // A shortcut key, or a command sent while its item was gray, runs nothing it cannot.
  if (!command || !MenuItemEnabled(*command, input_->Game())) return;
  switch (*command) {
    // Each of these leaves the game a question was asked about, even where the board looks
    // the same afterwards (a restart before the first wall): the question is dropped.
    case MenuCommand::StartGame:
      DropQuestion();
      OnBoard([](BoardInput& input) { input.StartNewGame(); });
      break;
    case MenuCommand::Undo:
      DropQuestion();
      OnBoard([](BoardInput& input) { input.Undo(); });
      break;
    case MenuCommand::Redo:
      DropQuestion();
      OnBoard([](BoardInput& input) { input.Redo(); });
      break;
    case MenuCommand::Restart:
      DropQuestion();
      OnBoard([](BoardInput& input) { input.Restart(); });
      break;
    case MenuCommand::BoardCode:
      OpenBoardCodeBox();
      break;
    case MenuCommand::About:
      ShowAbout(texts_);
      break;
    case MenuCommand::HowToPlay:
      ShowHowToPlay(texts_);
      break;
    case MenuCommand::Hint:
      Ask(BoardQuestion::Hint);
      break;
    case MenuCommand::FewestWalls:
      Ask(BoardQuestion::FewestWalls);
      break;
  }
}

void MainWindow::AfterBoardChanged() {
  // A press or a key that only moved the cursor keeps the question; a turn does not.
  if (running_ && !StillAsked(*running_, input_->Game())) DropQuestion();
}

void MainWindow::Ask(BoardQuestion question) {
  std::optional<QuestionAsked> asked = AskQuestion(question, input_->Game());
  if (!asked) return;
  const WPARAM number = ++questionsAsked_;
  running_ = asked;
  solver_.Ask(*asked, [this, window = Handle(), number](const QuestionAsked& searched,
                                                        const BoardAnalysis& answer) {
    {
      const std::lock_guard<std::mutex> lock(arrivedLock_);
      arrived_ = ArrivedAnswer{number, searched, answer};
    }
    // The message carries no pointer: one that finds no window is dropped and loses nothing.
    PostMessageW(window, AnswerReadyMessage, number, 0);
  });
  RefreshPointer();
}

void MainWindow::OnAnswerReady(WPARAM number) {
  // The answer of a question dropped or replaced since; the one running now is still to come.
  if (!running_ || number != questionsAsked_) return;
  std::optional<ArrivedAnswer> arrived;
  {
    const std::lock_guard<std::mutex> lock(arrivedLock_);
    arrived.swap(arrived_);
  }
  running_.reset();
  // The search is over; its thread ends right after its answer.
  solver_.Cancel();
  RefreshPointer();
  if (!arrived || arrived->number != number) return;
  const QuestionAsked& asked = arrived->asked;
  if (asked.question == BoardQuestion::Hint) {
    // The cursor moves to the hinted cell: screen readers hear of it as after an arrow key.
    std::string boxText;
    OnBoard([&](BoardInput& input) { boxText = input.ShowHint(asked, arrived->answer); });
    if (!boxText.empty()) canvas_->ShowInfo(boxText, texts_.Text(HintCaption));
  } else if (StillAsked(asked, input_->Game())) {
    canvas_->ShowInfo(FewestWallsText(asked, arrived->answer, texts_),
                      texts_.Text(FewestWallsCaption));
  }
}

void MainWindow::DropQuestion() {
  if (!running_) return;
  running_.reset();
  solver_.Cancel();
  RefreshPointer();
}

bool MainWindow::SetBoardPointer(HWND over, UINT hitTest) {
  // While the solver works the game goes on: the pointer over the board says both.
  if (!running_ || !canvas_ || over != canvas_->Handle() || hitTest != HTCLIENT) return false;
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
  return true;
}

void MainWindow::RefreshPointer() {
  if (!canvas_ || canvas_->Handle() == nullptr) return;
  POINT at{};
  if (!GetCursorPos(&at) || WindowFromPoint(at) != canvas_->Handle()) return;
  SendMessageW(canvas_->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(canvas_->Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void MainWindow::OpenBoardCodeBox() {
  if (boardCodeBox_ != nullptr && IsWindow(boardCodeBox_)) {
    SetActiveWindow(boardCodeBox_);
    return;
  }
  boardCodeBox_ =
      morlune::OpenBoardCodeBox(instance_, Handle(), texts_, input_->BoardCode(),
                                [this](std::string_view code) { return PlayBoardCode(code); });
}

void MainWindow::OnKeyDown(WPARAM key) {
  // Only plain keys count: with Ctrl, Shift or Alt held, Esc and the board's keys mean
  // nothing. Esc closes at once and without asking. In the menu bar the system's menu loop
  // has the keys, and Esc there only leaves the bar; it never comes here.
  if (ModifierHeld()) return;
  if (key == VK_ESCAPE) {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
  } else if (const std::optional<BoardKey> boardKey = BoardKeyFor(key)) {
    OnBoard([&](BoardInput& input) { input.Key(*boardKey); });
  }
}

}  // namespace morlune
