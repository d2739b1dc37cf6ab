// The real morlune.exe from start to end: its window appears sized to the board, a game
// starts from the menu command, Esc closes it and the program exits with 0; with a board code
// on its command line it starts on that board, or refuses the code and ends at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "MainMenu.h"
#include "PlayerLanguage.h"
#include "ResourceIds.h"
#include "ShippedProgram.h"
#include "WideText.h"
#include "WindowPixels.h"
#include "morlune/BoardCode.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoxTexts.h"

namespace morlune::testing {
namespace {

TEST(ProgramRunTest, StartsWithTheBoardSizedWindowPlaysAndEndsWithZeroOnEsc) {
  ShippedProgramRun program;
  ASSERT_TRUE(program.Started());
  const HWND window = program.WaitForMainWindow();
  ASSERT_NE(window, nullptr) << "the program showed no window";

  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, BoardWidth);
  EXPECT_EQ(client.bottom, BoardHeight);
  wchar_t caption[32] = {};
  GetWindowTextW(window, caption, 32);
  EXPECT_EQ(std::wstring(caption), L"Morlune");

  HWND canvas = GetWindow(window, GW_CHILD);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(ToBoardColor(CaptureFromScreen(canvas).At(284, 220)), BackgroundGray);
  // A sent command returns once the other program has drawn the new game.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(StartGameCommand, 0), 0);
  const WindowImage board = CaptureFromScreen(canvas);
  ASSERT_EQ(board.width, BoardWidth);
  EXPECT_NE(ToBoardColor(board.At(284, 220)), BackgroundGray);
  EXPECT_EQ(ToBoardColor(board.At(44, 20)), BackgroundGray);

  PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  DWORD exitCode = 1;
  EXPECT_TRUE(program.WaitForExit(15000, exitCode)) << "Esc did not end the program";
  EXPECT_EQ(exitCode, 0u);
}

// The board code box of the running game shows the code of the board in play.
TEST(ProgramRunTest, StartsOnTheBoardItsCommandLineNames) {
  const std::string code = BoardCodeOf(PresetCells{112, 113, 114, 115, 116, 117, 118, 119, 120});
  ShippedProgramRun program(L"--board " + ToWide(code));
  ASSERT_TRUE(program.Started());
  const HWND window = program.WaitForMainWindow();
  ASSERT_NE(window, nullptr) << "the program showed no window";
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(BoardCodeCommand, 0), 0);
  const HWND box = WaitForProcessWindow(program.ProcessId(), {.className = L"#32770"}, 60000);
  ASSERT_NE(box, nullptr) << "no board code box";
  wchar_t shown[32] = {};
  GetDlgItemTextW(box, MORLUNE_BOARD_CODE_FIELD, shown, 32);
  EXPECT_EQ(std::wstring(shown), ToWide(code));

  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD exitCode = 1;
  EXPECT_TRUE(program.WaitForExit(15000, exitCode));
  EXPECT_EQ(exitCode, 0u);
}

TEST(ProgramRunTest, ARefusedCommandLineCodeEndsTheRunWithWhyAndStatusTwo) {
  std::string typo = BoardCodeOf(PresetCells{1, 2, 3, 4, 5, 6, 7, 8, 9});
  typo[0] = typo[0] == 'A' ? 'B' : 'A';
  struct Refused {
    std::wstring arguments;
    BoardCodeFault fault;
  };
  const Refused runs[] = {{L"--board ABC", BoardCodeFault::WrongLength},
                          {L"--board", BoardCodeFault::WrongLength},
                          {L"--board " + ToWide(typo), BoardCodeFault::FailedCheck}};
  for (const Refused& refused : runs) {
    SCOPED_TRACE(ToUtf8(refused.arguments));
    const FinishedRun run = RunShippedProgramToEnd(refused.arguments, 60000);
    ASSERT_TRUE(run.ended) << "the program did not end";
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.standardError,
              "morlune: " + BoardCodeFaultText(refused.fault, PlayersCatalog()) + "\n");
  }
}

}  // namespace
}  // namespace morlune::testing
