// The hint and the fewest walls in the real main window, answered by the solver on its own
// thread while the window's event loop runs as the program's does: the H key and the menu
// items, the cursor and the screen reader after a hint, the box of a hint with no cell, the
// fewest walls box in two languages, the busy pointer, and questions dropped when the game
// moves on before their answer.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardAutomation.h"
#include "GameWindowFixture.h"
#include "MainMenu.h"
#include "ModalBoxWatcher.h"
#include "ResourceIds.h"
#include "UiaProviderInterfaces.h"
#include "WideText.h"
#include "morlune/BoardCode.h"
#include "morlune/BoardQuestions.h"
#include "morlune/BoardSolver.h"
#include "morlune/BoardSpeech.h"
#include "morlune/Catalogs.h"

namespace morlune::testing {
namespace {

// Long enough for any answer on a busy machine; a wait ends as soon as its event comes.
constexpr DWORD Patience = 60000;

// A board whose fewest walls the solver could not prove within its budget on the machine
// these tests were written on: a search of it runs for seconds unless it is stopped.
const std::vector<CellIndex> SlowToProve{38, 44, 37, 30, 118, 53, 13, 116, 83};

const Catalog& English() {
  static const std::vector<std::string> preferred{"en"};
  return ChooseCatalog(preferred);
}

// The cell a board element stands for, by its grid item's row and column; NoCell for any
// other.
CellIndex CellOfElement(IRawElementProviderSimple* element) {
  uia::GridItemProvider* item = nullptr;
  if (element == nullptr ||
      FAILED(element->QueryInterface(uia::GridItemProviderId, reinterpret_cast<void**>(&item)))) {
    return NoCell;
  }
  int row = -1;
  int column = -1;
  const bool read = SUCCEEDED(item->get_Row(&row)) && SUCCEEDED(item->get_Column(&column));
  item->Release();
  return read ? CellOf(row, column) : NoCell;
}

class BoardQuestionsTest : public GameWindowFixture {
 protected:
  AutomationEvents AutomationEventsToUse() override {
    const AutomationEvents system = SystemAutomationEvents();
    AutomationEvents watched = system;
    watched.raise = [this, system](IRawElementProviderSimple* element, EVENTID event) {
      if (event == uia::FocusChangedEvent) focused_.push_back(CellOfElement(element));
      system.raise(element, event);
    };
    watched.notify = [this, system](IRawElementProviderSimple* board, const std::wstring& text) {
      announced_.push_back(text);
      system.notify(board, text);
    };
    return watched;
  }

  // The program's event loop (main.cpp), until the condition holds; false if it did not
  // within the patience.
  bool RunEventLoopUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + Patience;
    while (!condition()) {
      const ULONGLONG now = GetTickCount64();
      if (now >= deadline) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (window_->TakeMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    return true;
  }

  // A key as the system posts it to the window with the keyboard focus.
  static void PostKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, MAKELPARAM(1, MapVirtualKeyW(key, MAPVK_VK_TO_VSC)));
    PostMessageW(window, WM_KEYUP, key,
                 MAKELPARAM(1, MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) | 0xC0000000);
  }

  void Command(UINT command) { SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(command, 0), 0); }

  // The pointer the board shows when the mouse moves over it now.
  bool BoardPointerIsBusy() {
    SendMessageW(CanvasWindow(), WM_SETCURSOR, reinterpret_cast<WPARAM>(CanvasWindow()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor() == LoadCursorW(nullptr, IDC_APPSTARTING);
  }

  // A screen reader's invocation of a cell: the message an invoked cell posts, handled now.
  void InvokeCell(CellIndex cell) {
    SendMessageW(CanvasWindow(), BoardAutomation::ActivateCellMessage, cell, 0);
  }

  // The cell of each focus change told, in order.
  std::vector<CellIndex> focused_;
  std::vector<std::wstring> announced_;
};

// Device pixels that differ between two pictures of the same window, as a box around them.
struct Changed {
  int count = 0;
  RECT bounds{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
};
Changed ChangedPixels(const WindowImage& before, const WindowImage& after) {
  Changed changed;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      ++changed.count;
      changed.bounds = {std::min<LONG>(changed.bounds.left, x),
                        std::min<LONG>(changed.bounds.top, y),
                        std::max<LONG>(changed.bounds.right, x + 1),
                        std::max<LONG>(changed.bounds.bottom, y + 1)};
    }
  }
  return changed;
}

TEST_F(BoardQuestionsTest, TheHKeyRingsACellToWallAndTellsTheScreenReader) {
  window_->Automation().Root();
  StartGameWithWalls(OneWallFromATrap());
  const WindowImage before = CaptureByPrintWindow(CanvasWindow());
  announced_.clear();
  focused_.clear();

  PostKey(CanvasWindow(), 'H');
  ASSERT_TRUE(RunEventLoopUntil([&] { return !announced_.empty(); })) << "no hint was told";
  ASSERT_EQ(announced_.size(), 1u);
  // The announcement names the cell; the cursor's cell is the screen reader's focus.
  CellIndex hinted = NoCell;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    if (announced_[0] == ToWide(HintAnnouncement(cell, SourceTexts()))) hinted = cell;
  }
  ASSERT_NE(hinted, NoCell) << "told: " << ToUtf8(announced_[0]);
  EXPECT_EQ(controller_.Cells()[hinted], OpenCell);
  EXPECT_NE(hinted, controller_.CatCell());
  EXPECT_EQ(focused_, std::vector<CellIndex>{hinted}) << "the focus moved to the hinted cell";
  EXPECT_FALSE(BoardPointerIsBusy()) << "the answer came: the pointer is the board's again";

  // The ring, and nothing else, appeared around the hinted cell.
  const Changed changed = ChangedPixels(before, CaptureByPrintWindow(CanvasWindow()));
  const PixelPoint center = CenterOf(hinted);
  EXPECT_GT(changed.count, 0);
  EXPECT_LT(changed.bounds.left, center.x);
  EXPECT_GT(changed.bounds.right, center.x);
  EXPECT_LT(changed.bounds.top, center.y);
  EXPECT_GT(changed.bounds.bottom, center.y);
  EXPECT_LE(changed.bounds.right - changed.bounds.left, 2 * CellImageSize);
  EXPECT_LE(changed.bounds.bottom - changed.bounds.top, 2 * CellImageSize);

  // Enter walls the hinted cell, and the game is still won: here, at once.
  ModalBoxWatcher watcher(Main());
  PostKey(CanvasWindow(), VK_RETURN);
  ASSERT_TRUE(RunEventLoopUntil([&] { return controller_.Cells()[hinted] == PlayerWall; }));
  if (controller_.State() == GameState::Playing) {
    SolverLimits limits;
    limits.goal = SolverGoal::AnyWin;
    limits.budget = std::chrono::seconds(10);
    EXPECT_EQ(AnalyseBoard(controller_.Cells(), controller_.CatCell(), limits).winnability,
              Winnability::Winnable);
  } else {
    EXPECT_FALSE(IsRimCell(controller_.CatCell())) << "the cat escaped after the hint";
  }
}

// Once the cat cannot be trapped, a hint is a box that says so, and the cursor stays hidden.
TEST_F(BoardQuestionsTest, AHintWithNoCellToWallIsABox) {
  window_->Automation().Root();
  ModalBoxWatcher watcher(Main());
  StartGameWithWalls(DistantWalls);
  // Walls that let the cat run for the rim, until no walls can stop it.
  for (const CellIndex wall : {81, 16, 54, 119})
    PressCell(wall);
  SolverLimits limits;
  limits.goal = SolverGoal::AnyWin;
  limits.budget = std::chrono::seconds(10);
  ASSERT_EQ(controller_.State(), GameState::Playing);
  ASSERT_EQ(AnalyseBoard(controller_.Cells(), controller_.CatCell(), limits).winnability,
            Winnability::Lost);
  announced_.clear();
  focused_.clear();

  ASSERT_TRUE(watcher.Seen().empty());
  PostKey(CanvasWindow(), 'H');
  ASSERT_TRUE(RunEventLoopUntil([&] { return !watcher.Seen().empty(); })) << "no box came";
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].caption, L"提示");
  EXPECT_EQ(watcher.Seen()[0].text, L"猫围不住了：不管栅栏放在哪里，它都能逃到边上。");
  EXPECT_TRUE(watcher.Seen()[0].hasOkButton);
  EXPECT_TRUE(announced_.empty());
  EXPECT_TRUE(focused_.empty());
  EXPECT_TRUE(Canvas().CursorPatch().pixels.empty()) << "the ring is shown";
}

// The hint's key is the board's: typed in the board code box, it is a letter of the code.
TEST_F(BoardQuestionsTest, HInTheBoardCodeBoxIsALetterNotAHint) {
  window_->Automation().Root();
  StartGameWithWalls(OneWallFromATrap());
  announced_.clear();
  Command(BoardCodeCommand);
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
          *reinterpret_cast<HWND*>(found) = window;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&box));
  ASSERT_NE(box, nullptr);
  HWND field = GetDlgItem(box, MORLUNE_BOARD_CODE_FIELD);
  SetWindowTextW(field, L"");
  PostKey(field, 'H');
  ASSERT_TRUE(RunEventLoopUntil([&] { return GetWindowTextLengthW(field) == 1; }))
      << "the field took no letter";
  EXPECT_FALSE(BoardPointerIsBusy()) << "a question was asked";
  SendMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
  ASSERT_FALSE(IsWindow(box));
  EXPECT_TRUE(announced_.empty());

  // The key on the board, after it: the one hint told is this one's.
  PostKey(CanvasWindow(), 'H');
  ASSERT_TRUE(RunEventLoopUntil([&] { return !announced_.empty(); }));
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].rfind(L"提示：", 0), 0u) << ToUtf8(announced_[0]);
}

struct FewestWallsCase {
  const char* language;
  const Catalog* texts;
  std::wstring caption;
  std::wstring duringTheGame;
  std::wstring afterTheGame;
};

void PrintTo(const FewestWallsCase& shown, std::ostream* out) {
  *out << shown.language;
}

class FewestWallsBoxTest : public BoardQuestionsTest,
                           public ::testing::WithParamInterface<FewestWallsCase> {
 protected:
  const TextCatalog& TextsToUse() override { return *GetParam().texts; }
};

TEST_P(FewestWallsBoxTest, TellsTheFewestWallsFromHereAndAfterTheGameFromTheStart) {
  StartGameWithWalls(OneWallFromATrap());
  std::vector<SeenBox> seen;
  {
    ModalBoxWatcher watcher(Main());
    Command(FewestWallsCommand);
    EXPECT_TRUE(BoardPointerIsBusy()) << "while the solver works";
    ASSERT_TRUE(RunEventLoopUntil([&] { return watcher.Seen().size() == 1; }));
    // The board walled where the box said, and the end box that follows.
    PressCell(OneWallExit);
    ASSERT_EQ(controller_.State(), GameState::Over);
    Command(FewestWallsCommand);
    ASSERT_TRUE(RunEventLoopUntil([&] { return watcher.Seen().size() == 3; }));
    seen = watcher.Seen();
  }
  EXPECT_FALSE(BoardPointerIsBusy());
  EXPECT_EQ(seen[0].caption, GetParam().caption);
  EXPECT_EQ(seen[0].text, GetParam().duringTheGame);
  EXPECT_TRUE(seen[0].hasOkButton);
  EXPECT_EQ(seen[2].caption, GetParam().caption);
  EXPECT_EQ(seen[2].text, GetParam().afterTheGame);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FewestWallsBoxTest,
    ::testing::Values(
        FewestWallsCase{"source", &SourceCatalog(), L"最少几道栅栏",
                        L"从现在起：\n最少要1道栅栏就能围住猫。",
                        L"这个棋盘开局时：\n最少要1道栅栏就能围住猫。\n你用了1道栅栏。"},
        FewestWallsCase{"en", &English(), L"Fewest Walls",
                        L"From here:\nThe cat can be trapped with 1 wall at the fewest.",
                        L"From this board's start:\nThe cat can be trapped with 1 wall at the "
                        L"fewest.\nYou used 1 wall."}),
    [](const ::testing::TestParamInfo<FewestWallsCase>& language) {
      return std::string(language.param.language);
    });

// Whatever moves the game on drops the question still running: the board shows at once that
// nothing is searched any more, and no answer comes for it later.
TEST_F(BoardQuestionsTest, WhatMovesTheGameOnDropsTheQuestionStillRunning) {
  window_->Automation().Root();
  struct Move {
    const char* what;
    std::function<void()> play;
    int wallsAfter;
  };
  const Move moves[] = {
      {"a press", [&] { PressCell(40); }, 2},
      {"Enter on the board", [&] { SendMessageW(Main(), WM_KEYDOWN, VK_RETURN, 1); }, 2},
      {"a screen reader's invocation", [&] { InvokeCell(40); }, 2},
      {"an undo and a redo, back where it was asked",
       [&] {
         Command(UndoCommand);
         Command(RedoCommand);
       },
       1},
      {"a restart", [&] { Command(RestartCommand); }, 0},
      {"a new game", [&] { StartGameWithWalls(SlowToProve); }, 0},
      {"a board code played", [&] { window_->PlayBoardCode(BoardCodeOf(controller_.Crosses())); },
       0},
  };
  ModalBoxWatcher watcher(Main());
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    StartGameWithWalls(SlowToProve);
    PressCell(84);
    Command(FewestWallsCommand);
    ASSERT_TRUE(BoardPointerIsBusy());
    // A key that only shows the cursor (on the centre, which the cat has left) keeps it.
    SendMessageW(Main(), WM_KEYDOWN, VK_UP, 1);
    ASSERT_TRUE(BoardPointerIsBusy()) << "the cursor dropped the question";
    move.play();
    EXPECT_FALSE(BoardPointerIsBusy());
    EXPECT_EQ(controller_.PlayerStepCount(), move.wallsAfter);
  }
  // A question answered now comes after any answer still on its way for the ones dropped: the
  // only box is its own.
  StartGameWithWalls(OneWallFromATrap());
  Command(FewestWallsCommand);
  ASSERT_TRUE(RunEventLoopUntil([&] { return !watcher.Seen().empty(); }));
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].text, L"从现在起：\n最少要1道栅栏就能围住猫。");
}

// Closing the window stops the search: the window and its object go, as the program's end
// has them go, in a small part of the time the search itself would take, measured beside it
// on the slowest board to prove that the solver's figures found.
TEST_F(BoardQuestionsTest, ClosingTheWindowStopsTheSearch) {
  const std::vector<CellIndex> slowestToProve{25, 29, 40, 54, 66, 85, 88, 108, 120};
  StartGameWithWalls(slowestToProve);
  const auto proofStart = std::chrono::steady_clock::now();
  AnalyseBoard(controller_.Cells(), controller_.CatCell(),
               AskQuestion(BoardQuestion::FewestWalls, controller_)->limits);
  const auto proofTook = std::chrono::steady_clock::now() - proofStart;

  Command(FewestWallsCommand);
  ASSERT_TRUE(BoardPointerIsBusy());
  const auto start = std::chrono::steady_clock::now();
  SendMessageW(Main(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window_->Handle(), nullptr);
  window_.reset();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, proofTook / 4);
  // Whatever the solver had posted finds no window.
  PumpMessages();
}

}  // namespace
}  // namespace morlune::testing
