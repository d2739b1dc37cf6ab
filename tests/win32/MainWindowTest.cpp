// The main window as the player meets it: frame, caption, icon, menus, size, placement,
// closing with Esc, the About box and the How to play box.
#include "MainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "MainMenu.h"
#include "ModalBoxWatcher.h"
#include "WideText.h"
#include "WindowFrame.h"
#include "morlune/BoxTexts.h"
#include "morlune/MenuTexts.h"

namespace morlune::testing {
namespace {

// Returns the label at a zero-based position as stored, with & markers and any tab-separated
// shortcut. Labels past 127 characters are cut, and a failed read leaves the zeroed buffer, so it
// returns an empty string.
std::wstring MenuText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

// Takes the size from the mask bitmap. A color icon's mask is as tall as the icon. A monochrome
// icon (no color bitmap) stacks its AND and XOR masks in one bitmap, so a 32 by 64 mask means a 32
// by 32 icon. GetIconInfo hands both bitmaps to the caller, so both are deleted here. A failed
// GetIconInfo gives 0 by 0.
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {0, 0};
  BITMAP bitmap{};
  GetObjectW(info.hbmMask, sizeof(bitmap), &bitmap);
  const LONG height = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {bitmap.bmWidth, height};
}

using MainWindowTest = GameWindowFixture;

TEST_F(MainWindowTest, TheClientAreaIsExactlyTheBoardAndTheCanvasFillsIt) {
  RECT client{};
  GetClientRect(Main(), &client);
  EXPECT_EQ(client.right - client.left, BoardWidth);
  EXPECT_EQ(client.bottom - client.top, BoardHeight);

  RECT canvas{};
  GetWindowRect(CanvasWindow(), &canvas);
  // GetWindowRect gives screen coordinates. Mapping both corners into the main window's client
  // coordinates lets the canvas edges be compared with 0 and the board size directly.
  MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&canvas), 2);
  EXPECT_EQ(canvas.left, 0);
  EXPECT_EQ(canvas.top, 0);
  EXPECT_EQ(canvas.right, BoardWidth);
  EXPECT_EQ(canvas.bottom, BoardHeight);
  EXPECT_EQ(GetParent(CanvasWindow()), Main());
}

TEST_F(MainWindowTest, HasAFixedFrameThatMinimizesButNeitherMaximizesNorResizes) {
  const LONG style = GetWindowLongW(Main(), GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_NE(style & WS_SYSMENU, 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
  EXPECT_EQ(style & WS_THICKFRAME, 0);
  EXPECT_EQ(GetWindowLongW(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

  // Dragging the frame asks the window where the cursor is; a fixed frame has no sizing edge.
  RECT outer{};
  GetWindowRect(Main(), &outer);
  // WM_NCHITTEST takes screen coordinates. The point is the last pixel of the outer rectangle in
  // both directions, where a sizable frame would answer with a sizing code.
  const LRESULT hit =
      SendMessageW(Main(), WM_NCHITTEST, 0, MAKELPARAM(outer.right - 1, outer.bottom - 1));
  EXPECT_NE(hit, HTBOTTOMRIGHT);
  EXPECT_NE(hit, HTRIGHT);
  EXPECT_NE(hit, HTBOTTOM);
}

TEST_F(MainWindowTest, CarriesTheCaptionAndTheProgramIconInBothSizes) {
  wchar_t caption[64] = {};
  GetWindowTextW(Main(), caption, 64);
  EXPECT_EQ(std::wstring(caption), ToWide(WindowCaption));

  // The icons are read from the window class, and each width is compared with the system size for
  // its slot.
  const auto big = reinterpret_cast<HICON>(GetClassLongPtrW(Main(), GCLP_HICON));
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(Main(), GCLP_HICONSM));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(IconSize(big).cx, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(IconSize(small).cx, GetSystemMetrics(SM_CXSMICON));
}

TEST_F(MainWindowTest, TheMenuBarHoldsExactlyTheGameAndHelpCommands) {
  struct MenuEntry {
    std::string_view item;
    UINT command;
    const wchar_t* shortcut;
  };
  // One list per popup, in menu-bar order. The shortcut is the tab-led text the label carries
  // after the item text, and it is empty where there is none.
  const std::vector<MenuEntry> expected[] = {
      {{StartGameItemText, StartGameCommand, L""},
       {UndoItemText, UndoCommand, L"\tCtrl+Z"},
       {RedoItemText, RedoCommand, L"\tCtrl+Y"},
       {RestartItemText, RestartCommand, L""},
       {BoardCodeItemText, BoardCodeCommand, L""},
       {HintItemText, HintCommand, L"\tH"},
       {FewestWallsItemText, FewestWallsCommand, L""}},
      {{AboutItemText, AboutCommand, L""}, {HowToPlayItemText, HowToPlayCommand, L""}}};
  const std::string_view titles[] = {GameMenuText, HelpMenuText};
  HMENU bar = GetMenu(Main());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(MenuText(bar, index), ToWide(titles[index]));
    HMENU popup = GetSubMenu(bar, index);
    ASSERT_NE(popup, nullptr);
    const std::vector<MenuEntry>& items = expected[index];
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(items.size()));
    for (int position = 0; position < static_cast<int>(items.size()); ++position) {
      const MenuEntry& item = items[static_cast<std::size_t>(position)];
      // GetMenuStringW returns the label together with its tab and shortcut, so the item text plus
      // the shortcut must match the whole string.
      EXPECT_EQ(MenuText(popup, position), ToWide(item.item) + item.shortcut);
      EXPECT_EQ(GetMenuItemID(popup, position), item.command);
    }
    // The first items, there before the others, can always be chosen.
    const UINT state = GetMenuState(popup, 0, MF_BYPOSITION);
    // Streaming index tells which popup failed.
    EXPECT_EQ(state & (MF_GRAYED | MF_DISABLED | MF_CHECKED), 0u) << index;
  }
}

TEST_F(MainWindowTest, StaysWhereCenteringForTheInitialSizePutIt) {
  RECT outer{};
  GetWindowRect(Main(), &outer);
  const ScreenPoint expected = InitialWindowPositionOnPrimaryScreen();
  EXPECT_EQ(outer.left, expected.x);
  EXPECT_EQ(outer.top, expected.y);
}

TEST_F(MainWindowTest, FitsTheClientAgainFromANarrowerWindow) {
  RECT before{};
  GetWindowRect(Main(), &before);
  // This shrinks the window to a 150 by 200 outer size without moving it. FitClientToBoard must
  // grow it until the client is the board again and leave the top-left corner where it was.
  SetWindowPos(Main(), nullptr, 0, 0, 150, 200, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(window_->FitClientToBoard());
  RECT client{};
  GetClientRect(Main(), &client);
  EXPECT_EQ(client.right, BoardWidth);
  EXPECT_EQ(client.bottom, BoardHeight);
  RECT after{};
  GetWindowRect(Main(), &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

// A bar that wraps onto more lines is taller. If GetMenuBarInfo fails, the zeroed rectangle gives
// 0.
int MenuBarHeight(HWND window) {
  MENUBARINFO bar{};
  bar.cbSize = sizeof(bar);
  GetMenuBarInfo(window, OBJID_MENU, 0, &bar);
  return bar.rcBar.bottom - bar.rcBar.top;
}

TEST(FitClientToBoardTest, SettlesAMenuBarThatUnwrapsWhenTheWindowWidens) {
  // A frame like the game's with titles too long for a narrow window to hold on one line.
  HMENU bar = CreateMenu();
  for (const wchar_t* title : {L"第一个很长的菜单", L"第二个很长的菜单", L"第三个很长的菜单"}) {
    AppendMenuW(bar, MF_STRING, 1, title);
  }
  // A plain Static window with the game's frame style and a 160-pixel width makes the three titles
  // wrap. Everything is measured before the window is destroyed, and only then are the
  // expectations checked.
  HWND window = CreateWindowExW(0, L"Static", L"wrap", MainWindow::FrameStyle, 40, 40, 160, 300,
                                nullptr, bar, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  const int wrappedHeight = MenuBarHeight(window);
  ASSERT_TRUE(FitClientToBoard(window));
  RECT client{};
  GetClientRect(window, &client);
  const int settledHeight = MenuBarHeight(window);
  RECT outer{};
  GetWindowRect(window, &outer);
  DestroyWindow(window);
  // The bar took more than one line before, so the first height fix was measured against a
  // menu bar that then changed.
  EXPECT_GT(wrappedHeight, settledHeight);
  EXPECT_EQ(client.right, BoardWidth);
  EXPECT_EQ(client.bottom, BoardHeight);
  // The corner stays where the window was created, at 40,40.
  EXPECT_EQ(outer.left, 40);
  EXPECT_EQ(outer.top, 40);
}

TEST_F(MainWindowTest, PlainEscClosesAtOnceAndEscWithAModifierDoesNothing) {
  StartGameWithWalls(DistantWalls);
  BYTE keys[256] = {};
  for (const int modifier : {VK_CONTROL, VK_SHIFT, VK_MENU}) {
    // Each modifier is pressed alone in the thread's keyboard state and cleared before the next
    // one, so every try has exactly one modifier down.
    GetKeyboardState(keys);
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(Main(), WM_KEYDOWN, VK_ESCAPE, 0);
    keys[modifier] = 0;
    SetKeyboardState(keys);
    EXPECT_NE(window_->Handle(), nullptr) << "modifier " << modifier;
  }

  // The handle is kept because, once closed, window_->Handle() reads null and IsWindow needs the
  // old value.
  HWND closing = Main();
  SendMessageW(closing, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(closing));
  EXPECT_EQ(window_->Handle(), nullptr);
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
      << "closing the window must end the event loop";
}

TEST_F(MainWindowTest, TheAboutBoxIsTheShellsOwnWithoutAnOwnerAndLeavesTheWindowUsable) {
  ModalBoxWatcher watcher(Main());
  SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(AboutCommand, 0), 0);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& about = watcher.Seen().front();
  EXPECT_EQ(about.owner, nullptr);
  EXPECT_TRUE(about.watchedWindowEnabled);
  // Text counts as shown when the caption or any child label contains it, so the test does not
  // depend on where the shell's box places it.
  const auto shows = [&](std::string_view text) {
    const std::wstring wide = ToWide(text);
    if (about.caption.find(wide) != std::wstring::npos) return true;
    return std::any_of(about.labels.begin(), about.labels.end(), [&](const std::wstring& label) {
      return label.find(wide) != std::wstring::npos;
    });
  };
  EXPECT_TRUE(shows(AboutApplicationName));
  EXPECT_TRUE(shows(AboutCreditLine));
  EXPECT_TRUE(IsWindowEnabled(Main()));
}

// Like the About box, and only one at a time: choosing it again while it is open opens no
// second box.
TEST_F(MainWindowTest, HowToPlayIsAnOwnerlessBoxOneAtATime) {
  // The callback runs inside the first box's modal loop. It sends a second How to play command and
  // then counts the visible dialog-class windows on this thread, so a count of 1 means the second
  // command opened no box.
  int boxesWhileOpen = 0;
  ModalBoxWatcher watcher(Main(), [&](const SeenBox&) {
    SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(HowToPlayCommand, 0), 0);
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM count) -> BOOL {
          wchar_t name[16] = {};
          GetClassNameW(window, name, 16);
          if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
            ++*reinterpret_cast<int*>(count);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxesWhileOpen));
  });
  SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(HowToPlayCommand, 0), 0);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& box = watcher.Seen().front();
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_TRUE(box.watchedWindowEnabled);
  EXPECT_EQ(box.caption, ToWide(HowToPlayCaption));
  EXPECT_EQ(box.text, ToWide(HowToPlayText()));
  EXPECT_TRUE(box.hasOkButton);
  EXPECT_EQ(boxesWhileOpen, 1);
}

}  // namespace
}  // namespace morlune::testing
