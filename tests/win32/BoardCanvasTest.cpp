// The board canvas inside the real window: what the window shows of the back buffer, which
// window messages are presses and reach the game with their board pixel, and the message box.
#include "BoardCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CellPictureDecoder.h"
#include "GameWindowFixture.h"
#include "ModalBoxWatcher.h"
#include "TestPictures.h"
#include "WideText.h"
#include "WindowPixels.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"

namespace morlune::testing {
namespace {

constexpr Color White = 0x00FFFFFF;
constexpr Color Black = 0x00000000;

class BoardCanvasTest : public GameWindowFixture {
 protected:
  const CellPicture& Picture(CellImage image) {
    if (!pictures_) pictures_ = LoadCellPictures(GetModuleHandleW(nullptr));
    const CellPicture* picture = pictures_->Find(image);
    if (picture == nullptr) {
      ADD_FAILURE() << "picture " << CellImageName(image) << " did not decode";
      static const CellPicture blank{};
      return blank;
    }
    return *picture;
  }

  // Whether the cell shows the picture: drawn keyed, its gray corners show the background,
  // which is the same gray, so either way every pixel matches.
  bool CellShows(CellIndex cell, CellImage image) {
    const PixelPoint origin = CellOrigin(cell);
    const CellPicture& picture = Picture(image);
    for (int y = 0; y < CellImageSize; ++y) {
      for (int x = 0; x < CellImageSize; ++x) {
        const SurfacePixel expected = picture.pixels[PixelIndex(x, y)];
        if (Canvas().ColorAt(origin.x + x, origin.y + y) != ToBoardColor(expected)) return false;
      }
    }
    return true;
  }

  // The window's pixels, read back both ways, against the back buffer, pixel for pixel.
  void ExpectWindowShowsTheBackBuffer() {
    const WindowImage screen = CaptureFromWindowDc(CanvasWindow());
    const WindowImage printed = CaptureByPrintWindow(CanvasWindow());
    const WindowImage onScreen = CaptureFromScreen(CanvasWindow());
    for (const WindowImage* image : {&screen, &printed, &onScreen}) {
      ASSERT_EQ(image->width, BoardWidth);
      ASSERT_EQ(image->height, BoardHeight);
      int differing = 0;
      for (int y = 0; y < BoardHeight; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
          if (ToBoardColor(image->At(x, y)) != Canvas().ColorAt(x, y) && differing++ < 5) {
            ADD_FAILURE() << (image == &screen    ? "window DC"
                              : image == &printed ? "PrintWindow"
                                                  : "screen")
                          << " differs at (" << x << ", " << y << ")";
          }
        }
      }
      EXPECT_EQ(differing, 0);
    }
  }

  std::optional<CellPictureSet> pictures_;
};

TEST_F(BoardCanvasTest, BeforeTheFirstGameTheWholeBoardIsGrayOnScreenAndInTheBuffer) {
  for (int y = 0; y < BoardHeight; y += 7) {
    for (int x = 0; x < BoardWidth; x += 7) {
      ASSERT_EQ(Canvas().ColorAt(x, y), BackgroundGray) << x << ", " << y;
    }
  }
  ExpectWindowShowsTheBackBuffer();
}

TEST_F(BoardCanvasTest, ANewGameDrawsDiscsCatAndCrossesOnTheGrayField) {
  StartGameWithWalls(DistantWalls);
  EXPECT_NE(Canvas().ColorAt(284, 220), BackgroundGray);
  EXPECT_EQ(Canvas().ColorAt(44, 20), BackgroundGray);
  EXPECT_EQ(Canvas().ColorAt(0, 0), BackgroundGray);
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    const CellImage expected =
        cell == StartCell ? CatImage
        : std::find(DistantWalls.begin(), DistantWalls.end(), cell) != DistantWalls.end()
            ? CrossImage
            : EmptyCellImage;
    EXPECT_TRUE(CellShows(cell, expected)) << "cell " << cell;
  }
  const PixelPoint cross = CenterOf(DistantWalls.front());
  EXPECT_EQ(Canvas().ColorAt(cross.x, cross.y), Black);
  const PixelPoint open = CenterOf(2);
  EXPECT_EQ(Canvas().ColorAt(open.x, open.y), White);
  ExpectWindowShowsTheBackBuffer();
}

TEST_F(BoardCanvasTest, APressPlacesAWholeFenceAndTheCatStepsOn) {
  StartGameWithWalls(DistantWalls);
  constexpr CellIndex pressed = 111;
  PressCell(pressed);
  EXPECT_EQ(controller_.Cells()[pressed], PlayerWall);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_TRUE(CellShows(pressed, FenceImage));
  ASSERT_NE(controller_.CatCell(), StartCell);
  EXPECT_TRUE(CellShows(controller_.CatCell(), CatImage));
  EXPECT_TRUE(CellShows(StartCell, EmptyCellImage));
  ExpectWindowShowsTheBackBuffer();
}

TEST_F(BoardCanvasTest, ADoubleClickPlacesOneFence) {
  StartGameWithWalls(DistantWalls);
  const PixelPoint open = CenterOf(111);
  const LPARAM at = MAKELPARAM(open.x, open.y);
  // The order the system posts a double-click in, to a class with CS_DBLCLKS.
  PostMessageW(CanvasWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(CanvasWindow(), WM_LBUTTONUP, 0, at);
  PostMessageW(CanvasWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(CanvasWindow(), WM_LBUTTONUP, 0, at);
  PumpMessages();
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_NE(GetClassLongW(CanvasWindow(), GCL_STYLE) & CS_DBLCLKS, 0u)
      << "without CS_DBLCLKS the second press arrives as another WM_LBUTTONDOWN";
}

// Left presses from the mouse itself, as the system turns them into window messages.
void ClickAt(HWND window, int x, int y, int clicks) {
  POINT screen{x, y};
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  std::vector<INPUT> inputs(static_cast<std::size_t>(clicks) * 2);
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    inputs[index].type = INPUT_MOUSE;
    inputs[index].mi.dwFlags = index % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Input travels through the system's queues; waits until it has all come in.
void WaitForInput(int milliseconds) {
  const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (GetTickCount64() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    PumpMessages();
  }
}

// A canvas on its own in a topmost frame, whose press handler writes down what it is given.
class LoneCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ =
        CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, 60, 60, BoardWidth,
                        BoardHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    canvas_ = std::make_unique<BoardCanvas>(parent_, CellPictureSet{}, [this](int x, int y) {
      reported_.push_back({x, y});
    });
  }

  void TearDown() override {
    canvas_.reset();
    if (parent_ != nullptr) DestroyWindow(parent_);
  }

  HWND parent_ = nullptr;
  std::unique_ptr<BoardCanvas> canvas_;
  std::vector<PixelPoint> reported_;
};

// Whatever modifier keys and other buttons are held, a left press is a press at its pixel;
// nothing else the mouse does is.
TEST_F(LoneCanvasTest, OnlyLeftPressesAreReportedAndAtTheirBoardPixel) {
  const HWND canvas = canvas_->Handle();
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(284, 220));
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT | MK_RBUTTON,
               MAKELPARAM(0, BoardHeight - 1));
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(BoardWidth - 1, 0));
  for (const UINT other : {WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
                           WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MOUSEMOVE}) {
    SendMessageW(canvas, other, 0, MAKELPARAM(100, 60));
  }
  const std::vector<PixelPoint> expected{{284, 220}, {0, BoardHeight - 1}, {BoardWidth - 1, 0}};
  EXPECT_EQ(reported_, expected);
}

TEST_F(LoneCanvasTest, TheSecondPressOfARealDoubleClickIsNotReported) {
  SetForegroundWindow(parent_);
  WaitForInput(100);
  // Two presses on one spot at once: a double-click under any settings.
  ClickAt(canvas_->Handle(), 100, 30, 2);
  WaitForInput(400);
  const std::size_t fromDoubleClick = reported_.size();
  // Past the double-click time, a press is a plain press again.
  WaitForInput(static_cast<int>(GetDoubleClickTime()) + 100);
  ClickAt(canvas_->Handle(), 300, 200, 1);
  WaitForInput(400);
  EXPECT_EQ(fromDoubleClick, 1u);
  ASSERT_EQ(reported_.size(), 2u);
  EXPECT_EQ(reported_[0], (PixelPoint{100, 30}));
  EXPECT_EQ(reported_[1], (PixelPoint{300, 200}));
  // A press does not take the keyboard for the canvas: only its window gives it the focus.
  EXPECT_NE(GetFocus(), canvas_->Handle());
}

// No owner and task-modal: every window of the program is disabled while the box is open,
// so no press or command can slip in, and all are usable again once it is closed.
TEST_F(BoardCanvasTest, ShowInfoShowsATaskModalInformationBoxAndReturnsOnceItIsClosed) {
  ModalBoxWatcher watcher(Main());
  Canvas().ShowInfo(CatSurroundedText(12), GameOverCaption);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& box = watcher.Seen().front();
  EXPECT_EQ(box.caption, L"游戏结束");
  EXPECT_EQ(box.text, L"猫被围住了！一共用了12步。");
  EXPECT_TRUE(box.showsInformationIcon);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_TRUE(box.hasOkButton);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_FALSE(box.watchedWindowEnabled) << "the message must be modal for the whole program";
  EXPECT_TRUE(IsWindowEnabled(Main()));
  EXPECT_EQ(GetForegroundWindow(), Main()) << "the keyboard must come back to the window";
}

// The shortest message has the widest caption for its text: the box must still be wide enough
// for the whole caption, or its title bar shows it cut short.
TEST_F(BoardCanvasTest, TheBoxForTheShortestMessageHoldsItsWholeCaption) {
  ModalBoxWatcher watcher(Main());
  Canvas().ShowInfo(CatEscapedText, GameOverCaption);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& box = watcher.Seen().front();
  EXPECT_EQ(box.text, L"猫逃跑了！");
  ASSERT_GT(box.captionWidth, 0);
  EXPECT_GE(box.captionRoom, box.captionWidth)
      << "a caption " << box.captionWidth << " pixels wide in a title bar with room for "
      << box.captionRoom;
}

TEST_F(BoardCanvasTest, MinimizingCoveringAndRestoringLeavesTheBoardAsItWas) {
  StartGameWithWalls(DistantWalls);
  PressCell(111);
  ShowWindow(Main(), SW_MINIMIZE);
  PumpMessages();
  ShowWindow(Main(), SW_RESTORE);
  PumpMessages();
  ExpectWindowShowsTheBackBuffer();

  RECT outer{};
  GetWindowRect(Main(), &outer);
  HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, outer.left,
                               outer.top, outer.right - outer.left, outer.bottom - outer.top,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(cover, nullptr);
  UpdateWindow(cover);
  PumpMessages();
  DestroyWindow(cover);
  PumpMessages();
  ExpectWindowShowsTheBackBuffer();
}

TEST(WideTextTest, TheGamesTextsBecomeTheSameCharactersInUtf16) {
  EXPECT_EQ(ToWide(CatEscapedText), L"猫逃跑了！");
  EXPECT_EQ(ToWide(GameMenuText), L"游戏(&F)");
  EXPECT_EQ(ToWide(CatSurroundedText(12)), L"猫被围住了！一共用了12步。");
  EXPECT_EQ(ToWide(""), L"");
  // A lone continuation byte is not UTF-8.
  EXPECT_EQ(ToWide("\x80 broken"), L"");
}

}  // namespace
}  // namespace morlune::testing
