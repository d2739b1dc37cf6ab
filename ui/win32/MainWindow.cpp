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
  windowOfModalLoops = this;
  modalLoopHook_ = SetWindowsHookExW(WH_MSGFILTER, &MainWindow::FilterModalLoopMessage, nullptr,
                                     GetCurrentThreadId());
}

MainWindow::~MainWindow() {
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
      // The only window is gone: the event loop ends.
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
    case MenuCommand::StartGame:
      OnBoard([](BoardInput& input) { input.StartNewGame(); });
      break;
    case MenuCommand::Undo:
      OnBoard([](BoardInput& input) { input.Undo(); });
      break;
    case MenuCommand::Redo:
      OnBoard([](BoardInput& input) { input.Redo(); });
      break;
    case MenuCommand::Restart:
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
  }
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
