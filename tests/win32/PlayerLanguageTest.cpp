// The program as a Windows user starts it in their language: run once for each user language
// Wine is given, with MORLUNE_EXPECTED_CATALOG naming the catalog it must choose. The menus, a
// game's end box, the shell's About box and the How to play box are read back from the
// windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameWindowFixture.h"
#include "MainMenu.h"
#include "MainWindow.h"
#include "ModalBoxWatcher.h"
#include "PlayerLanguage.h"
#include "WideText.h"
#include "morlune/BoxTexts.h"

namespace morlune::testing {
namespace {

// One row of expected on-screen strings for each catalog. The menu strings keep their & markers
// because menu text is read back as stored.
struct Shown {
  std::string_view catalog;
  const wchar_t* gameMenu;
  const wchar_t* startItem;
  const wchar_t* helpMenu;
  const wchar_t* aboutItem;
  const wchar_t* caption;
  const wchar_t* wonInTwo;
  const wchar_t* aboutName;
  const wchar_t* aboutCredit;
  const wchar_t* howToPlayItem;
  const wchar_t* howToPlayCaption;
  const wchar_t* howToPlayGoal;  // the box's first paragraph
};

const Shown Expected[] = {
    {"en", L"&Game", L"&New Game", L"&Help", L"&About", L"Game Over",
     L"The cat is trapped! You used 2 walls.", L"Morlune", L"Made by Velko", L"How to &Play",
     L"How to Play", L"Goal: wall the cat in before it escapes to the rim of the board."},
    {"de", L"&Spiel", L"&Neues Spiel", L"&Hilfe", L"Ü&ber Morlune", L"Spiel vorbei",
     L"Die Katze ist eingekreist! Du hast 2 Mauern gebraucht.", L"Morlune", L"Ein Spiel von Velko",
     L"&Spielanleitung", L"Spielanleitung",
     L"Ziel: Mauere die Katze ein, bevor sie an den Rand des Bretts entkommt."},
    {"zh_CN", L"游戏(&F)", L"开始游戏(&S)", L"帮助(&H)", L"关于(&A)", L"游戏结束",
     L"猫被围住了！一共用了2步。", L"Morlune游戏", L"由 Velko 制作", L"玩法(&P)", L"玩法",
     L"目标：用栅栏把猫围住，别让它逃到棋盘边上。"},
};

// Picks the row named by the environment variable. An unset or unknown name records a failure but
// still returns the last row, so the fixture can be built and the other checks still report.
const Shown& ExpectedHere() {
  const char* name = std::getenv("MORLUNE_EXPECTED_CATALOG");
  for (const Shown& shown : Expected)
    if (name != nullptr && shown.catalog == name) return shown;
  ADD_FAILURE() << "MORLUNE_EXPECTED_CATALOG names no catalog of this test: '"
                << (name != nullptr ? name : "") << "'";
  return Expected[std::size(Expected) - 1];
}

std::wstring MenuString(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

// The window is built with the catalog chosen for the user's language rather than the shared
// fixture's.
class PlayerLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>(GetModuleHandleW(nullptr), controller_, texts_);
    ASSERT_NE(window_->Handle(), nullptr);
    // The window is fitted before it is shown, so it first appears at its final size.
    ASSERT_TRUE(window_->FitClientToBoard());
    ShowWindow(window_->Handle(), SW_SHOWNORMAL);
    UpdateWindow(window_->Handle());
  }

  void TearDown() override {
    window_.reset();
    MSG message;
    // Drains whatever the destroyed window left in this thread's queue, so no leftover message
    // reaches the next test.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  // Sends the down and up clicks straight to the canvas at the cell's center. Both are
  // synchronous, so the move is played before this returns.
  void PressCell(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    HWND canvas = window_->Canvas().Handle();
    SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(center.x, center.y));
    SendMessageW(canvas, WM_LBUTTONUP, 0, MAKELPARAM(center.x, center.y));
  }

  // Members initialize in declaration order. expected_ is picked first, and texts_ and clock_
  // exist before controller_ takes them; window_ is made in SetUp from controller_ and texts_.
  const Shown& expected_ = ExpectedHere();
  const TextCatalog& texts_ = PlayersCatalog();
  ScriptedClock clock_;
  GameController controller_{clock_, texts_};
  std::unique_ptr<MainWindow> window_;
};

TEST_F(PlayerLanguageTest, TheUsersLanguageChoosesTheCatalog) {
  EXPECT_EQ(PlayersCatalog().Name(), expected_.catalog);
}

TEST_F(PlayerLanguageTest, TheMenusReadInThatLanguage) {
  HMENU bar = GetMenu(window_->Handle());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MenuString(bar, 0), expected_.gameMenu);
  EXPECT_EQ(MenuString(GetSubMenu(bar, 0), 0), expected_.startItem);
  EXPECT_EQ(MenuString(bar, 1), expected_.helpMenu);
  EXPECT_EQ(MenuString(GetSubMenu(bar, 1), 0), expected_.aboutItem);
  EXPECT_EQ(MenuString(GetSubMenu(bar, 1), 1), expected_.howToPlayItem);
}

TEST_F(PlayerLanguageTest, HowToPlayReadsInThatLanguage) {
  ModalBoxWatcher watcher(window_->Handle());
  SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(HowToPlayCommand, 0), 0);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& box = watcher.Seen()[0];
  EXPECT_EQ(box.caption, expected_.howToPlayCaption);
  // The first paragraph runs up to the first newline. Without a newline, find returns npos and
  // substr takes the whole text.
  EXPECT_EQ(box.text.substr(0, box.text.find(L'\n')), expected_.howToPlayGoal);
  EXPECT_EQ(box.text, ToWide(HowToPlayText(texts_)));
}

TEST_F(PlayerLanguageTest, TheEndBoxAndTheShellsAboutBoxReadInThatLanguage) {
  ModalBoxWatcher watcher(window_->Handle());
  // The start's neighbors walled but 73, whose way on, 84, the second press closes.
  clock_.ScriptRolls({50, 51, 60, 62, 72, 74, 83, 1, 121});
  SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(StartGameCommand, 0), 0);
  PressCell(2);
  PressCell(84);
  // The second press ends the game, and the end box is the only box seen so far.
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].caption, expected_.caption);
  EXPECT_EQ(watcher.Seen()[0].text, expected_.wonInTwo);

  SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(AboutCommand, 0), 0);
  ASSERT_EQ(watcher.Seen().size(), 2u);
  const SeenBox& about = watcher.Seen()[1];
  // As in the main window test, the About text may sit in the shell box's caption or in any child
  // label.
  const auto shows = [&](const std::wstring& text) {
    if (about.caption.find(text) != std::wstring::npos) return true;
    return std::any_of(about.labels.begin(), about.labels.end(), [&](const std::wstring& label) {
      return label.find(text) != std::wstring::npos;
    });
  };
  EXPECT_TRUE(shows(expected_.aboutName)) << "About shows the game's name";
  EXPECT_TRUE(shows(expected_.aboutCredit)) << "About shows the credit line";
}

}  // namespace
}  // namespace morlune::testing
