// The real morlune.exe from start to end: its window appears sized to the board, a game
// starts from the menu command, Esc closes it and the program exits with 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "MainMenu.h"
#include "ShippedProgram.h"
#include "WindowPixels.h"
#include "morlune/BoardGeometry.h"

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

}  // namespace
}  // namespace morlune::testing
