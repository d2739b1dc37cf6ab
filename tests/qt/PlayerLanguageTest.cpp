// The program as a player starts it in their language: run once for each desktop setting,
// with MORLUNE_EXPECTED_CATALOG naming the catalog that setting must choose. Menus, a game's
// end box, the About box and How to play are read back from the widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "BoardCanvas.h"
#include "MainWindow.h"
#include "ModalBoxProbe.h"
#include "PlayerLanguage.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoxTexts.h"
#include "morlune/GameController.h"

namespace morlune {
namespace {

// One catalog's expected wording. The strings are UTF-8, and the '&' mnemonic markers are compared
// as part of the text, because QAction::text() keeps them.
struct Shown {
  std::string_view catalog;
  const char* gameMenu;
  const char* startItem;
  const char* helpMenu;
  const char* aboutItem;
  const char* caption;
  const char* wonInTwo;
  const char* escaped;
  const char* aboutName;
  const char* aboutCredit;
  const char* howToPlayItem;
  const char* howToPlayCaption;
  const char* howToPlayGoal;
};

// One row per catalog; ExpectedHere picks the row at run time. wonInTwo holds the count 2 because
// the won game below walls exactly two cells.
const Shown Expected[] = {
    {"en", "&Game", "&New Game", "&Help", "&About", "Game Over",
     "The cat is trapped! You used 2 walls.", "The cat got away!", "Morlune", "Made by Velko",
     "How to &Play", "How to Play",
     "Goal: wall the cat in before it escapes to the rim of the board."},
    {"de", "&Spiel", "&Neues Spiel", "&Hilfe", "Ü&ber Morlune", "Spiel vorbei",
     "Die Katze ist eingekreist! Du hast 2 Mauern gebraucht.", "Die Katze ist entwischt!",
     "Morlune", "Ein Spiel von Velko", "&Spielanleitung", "Spielanleitung",
     "Ziel: Mauere die Katze ein, bevor sie an den Rand des Bretts entkommt."},
    {"ja", "ゲーム(&G)", "ゲーム開始(&S)", "ヘルプ(&H)", "Morlune について(&A)", "ゲームオーバー",
     "ネコを囲みました！使った壁は2個です。", "ネコに逃げられました！", "Morlune", "制作：Velko",
     "遊び方(&P)", "遊び方", "目的：ネコが盤の端に逃げる前に、壁で囲い込みます。"},
    {"zh_TW", "遊戲(&F)", "開始遊戲(&S)", "說明(&H)", "關於(&A)", "遊戲結束",
     "貓被圍住了！一共用了2步。", "貓逃跑了！", "Morlune遊戲", "由 Velko 製作", "玩法(&P)", "玩法",
     "目標：用柵欄把貓圍住，別讓牠逃到棋盤邊上。"},
    {"zh_CN", "游戏(&F)", "开始游戏(&S)", "帮助(&H)", "关于(&A)", "游戏结束",
     "猫被围住了！一共用了2步。", "猫逃跑了！", "Morlune游戏", "由 Velko 制作", "玩法(&P)", "玩法",
     "目标：用栅栏把猫围住，别让它逃到棋盘边上。"},
};

// Finds the row whose catalog matches the environment variable. Every test's expectations come
// from here, through the fixture's expected_ member.
const Shown& ExpectedHere() {
  const QByteArray name = qgetenv("MORLUNE_EXPECTED_CATALOG");
  for (const Shown& shown : Expected)
    if (shown.catalog == name.toStdString()) return shown;
  // The failure is nonfatal and is recorded against whichever test is constructing the fixture, so
  // each test of that run reports it.
  ADD_FAILURE() << "MORLUNE_EXPECTED_CATALOG names no catalog of this test: '" << name.toStdString()
                << "'";
  // Falls back to the last row, so the fixture's reference member always binds to a real row.
  return Expected[std::size(Expected) - 1];
}

// Members are initialized in declaration order: the controller needs clock_ and texts_, and the
// window needs the controller and texts_, so reordering the declarations would hand them objects
// not yet constructed.
class PlayerLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window is sized, shown and waited on first, so that clicks sent to its windowHandle land
    // on a mapped window. If it is never exposed, the ASSERT ends the test.
    window_.FitClientToBoard();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // A menu bar entry by position; the tests use 0 for the game menu and 1 for the help menu.
  QAction* Menu(int index) { return window_.menuBar()->actions().at(index); }
  // The first action inside the menu at `menu`: New Game under 0, About under 1.
  QAction* Item(int menu) { return Menu(menu)->menu()->actions().at(0); }

  void Press(CellIndex cell) {
    // Clicks 20 board pixels right and down from the cell's origin. The point is mapped from
    // canvas to window coordinates, because the click is sent to the top-level QWindow.
    const PixelPoint origin = CellOrigin(cell);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window_.Canvas().mapTo(&window_, QPoint(origin.x + 20, origin.y + 20)));
  }

  // A game whose last press opens the end box, which is read and closed.
  testing::ModalBoxSighting PlayToTheEnd(const std::vector<CellIndex>& crosses,
                                         const std::vector<CellIndex>& presses) {
    // The scripted rolls are the values the new game draws while it is set up.
    clock_.ScriptRolls(crosses);
    Item(0)->trigger();
    // Every press but the last is made directly. The last one opens a modal end box, so it is
    // handed to CloseModalBoxOpenedBy, which reads the box and closes it.
    for (std::size_t at = 0; at + 1 < presses.size(); ++at)
      Press(presses[at]);
    return testing::CloseModalBoxOpenedBy([&] { Press(presses.back()); });
  }

  const Shown& expected_ = ExpectedHere();
  const TextCatalog& texts_ = PlayersCatalog();
  testing::ScriptedClock clock_;
  GameController controller_{clock_, texts_};
  MainWindow window_{controller_, texts_};
};

TEST_F(PlayerLanguageTest, TheDesktopsLanguageChoosesTheCatalog) {
  // Compares only the catalog's name, so a wrong choice shows up here apart from any wrong
  // wording.
  EXPECT_EQ(PlayersCatalog().Name(), expected_.catalog);
}

TEST_F(PlayerLanguageTest, TheMenusReadInThatLanguage) {
  EXPECT_EQ(Menu(0)->text(), QString::fromUtf8(expected_.gameMenu));
  EXPECT_EQ(Item(0)->text(), QString::fromUtf8(expected_.startItem));
  EXPECT_EQ(Menu(1)->text(), QString::fromUtf8(expected_.helpMenu));
  EXPECT_EQ(Item(1)->text(), QString::fromUtf8(expected_.aboutItem));
}

TEST_F(PlayerLanguageTest, BothEndsOfAGameAreToldInThatLanguage) {
  // The start's neighbors walled but 73, whose way on, 84, the second press closes.
  const testing::ModalBoxSighting won = PlayToTheEnd({50, 51, 60, 62, 72, 74, 83, 1, 121}, {2, 84});
  // ASSERT stops the test here, because a box never seen has no caption or text to compare.
  ASSERT_TRUE(won.seen);
  EXPECT_EQ(won.caption, QString::fromUtf8(expected_.caption));
  EXPECT_EQ(won.text, QString::fromUtf8(expected_.wonInTwo));

  // Walls far off: the cat walks to the rim in five turns.
  const testing::ModalBoxSighting lost =
      PlayToTheEnd({112, 113, 114, 115, 116, 117, 118, 119, 120}, {111, 121, 110, 100, 99});
  // The second game starts through the same New Game item, so the end box is checked after a
  // restart as well as on the first game.
  ASSERT_TRUE(lost.seen);
  EXPECT_EQ(lost.caption, QString::fromUtf8(expected_.caption));
  EXPECT_EQ(lost.text, QString::fromUtf8(expected_.escaped));
}

TEST_F(PlayerLanguageTest, TheAboutBoxReadsInThatLanguage) {
  // The About box must appear as a child of the window without blocking, since it is looked up
  // right after the trigger returns.
  Item(1)->trigger();
  const QList<QMessageBox*> boxes = window_.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.front()->text(), QString::fromUtf8(expected_.aboutName));
  EXPECT_EQ(boxes.front()->informativeText(), QString::fromUtf8(expected_.aboutCredit));
  // Closed so that no box is left open when the fixture's window is destroyed.
  boxes.front()->close();
}

// How to play opens from its item, with the goal of the game first and the other paragraphs
// after it, each a blank line apart.
TEST_F(PlayerLanguageTest, HowToPlayReadsInThatLanguage) {
  // How to Play is the second action of the help menu.
  QAction* item = Menu(1)->menu()->actions().at(1);
  EXPECT_EQ(item->text(), QString::fromUtf8(expected_.howToPlayItem));
  item->trigger();
  const QList<QMessageBox*> boxes = window_.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.front()->windowTitle(), QString::fromUtf8(expected_.howToPlayCaption));
  // Paragraphs are split at blank lines. Their count must match HowToPlayParagraphs, the first
  // must be the goal, and the loop below rejects any blank one.
  const QStringList paragraphs = boxes.front()->text().split(QStringLiteral("\n\n"));
  EXPECT_EQ(paragraphs.size(), static_cast<qsizetype>(std::size(HowToPlayParagraphs)));
  EXPECT_EQ(paragraphs.front(), QString::fromUtf8(expected_.howToPlayGoal));
  for (const QString& paragraph : paragraphs)
    EXPECT_FALSE(paragraph.trimmed().isEmpty());
  boxes.front()->close();
}

}  // namespace
}  // namespace morlune
