#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <functional>
#include <vector>

#include "BoardCanvas.h"
#include "BoardSketch.h"
#include "ModalBoxProbe.h"
#include "QtText.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameController.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"
#include "morlune/WindowPlacement.h"

namespace morlune {
namespace {

// Walls well away from the cells the tests press.
const std::vector<CellIndex> PresetWalls{24, 26, 28, 30, 46, 50, 72, 76, 98};
constexpr CellIndex OpenRimCell = 111;  // the bottom row's first cell

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.ScriptRolls(PresetWalls);
    window_.FitClientToBoard();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QList<QAction*> MenuBarActions() { return window_.menuBar()->actions(); }
  QAction* StartGameAction() { return MenuBarActions().at(0)->menu()->actions().at(0); }
  QAction* AboutAction() { return MenuBarActions().at(1)->menu()->actions().at(0); }

  // The center of a cell's disc, in the window's own coordinates.
  QPoint WindowPointOf(CellIndex cell) {
    const PixelPoint origin = CellOrigin(cell);
    return window_.Canvas().mapTo(&window_, QPoint(origin.x + 20, origin.y + 20));
  }

  // A key typed to the window, as the platform delivers it: to whichever widget has the
  // keyboard.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_.windowHandle(), key, modifiers);
  }

  // Alt+F, then S in the menu that opens: a new game by keyboard alone.
  void StartGameByKeyboard() {
    Type(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_S);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }

  // Arrows until the cursor stands on `cell`, the first one showing it if it is hidden.
  ::testing::AssertionResult MoveCursorTo(CellIndex cell) {
    const BoardCursor& cursor = window_.Input().Cursor();
    if (!cursor.Shown()) Type(Qt::Key_Up);
    for (int key = 0; key < 2 * BoardSide && cursor.Cell() != cell; ++key) {
      const int row = RowOf(cursor.Cell());
      const int column = ColumnOf(cursor.Cell());
      Type(row > RowOf(cell)         ? Qt::Key_Up
           : row < RowOf(cell)       ? Qt::Key_Down
           : column > ColumnOf(cell) ? Qt::Key_Left
                                     : Qt::Key_Right);
    }
    if (cursor.Cell() != cell || window_.Canvas().CursorCell() != cell) {
      return ::testing::AssertionFailure()
             << "the cursor is on " << cursor.Cell() << " and the "
             << "board shows it on " << window_.Canvas().CursorCell() << ", not on " << cell;
    }
    return ::testing::AssertionSuccess();
  }

  CellIndex FarthestOpenCell() const { return testing::FarthestOpenCell(controller_); }

  testing::ScriptedClock clock_;
  GameController controller_{clock_};
  MainWindow window_{controller_};
};

TEST_F(MainWindowTest, CarriesTheCaptionAndTheIconInTheDesktopsSizes) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Morlune"));
  const QList<QSize> sizes = window_.windowIcon().availableSizes();
  for (const int size : {16, 32, 48})
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST_F(MainWindowTest, TheMenuBarHoldsExactlyTheGameAndHelpCommands) {
  struct MenuEntry {
    std::string_view menu;
    std::string_view item;
  };
  const MenuEntry expected[] = {{GameMenuText, StartGameItemText}, {HelpMenuText, AboutItemText}};
  const QList<QAction*> menus = MenuBarActions();
  ASSERT_EQ(menus.size(), 2);
  for (int index = 0; index < 2; ++index) {
    const QAction* menuAction = menus.at(index);
    EXPECT_EQ(menuAction->text(), ToQString(expected[index].menu));
    ASSERT_NE(menuAction->menu(), nullptr);
    const QList<QAction*> items = menuAction->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    const QAction* item = items.front();
    EXPECT_EQ(item->text(), ToQString(expected[index].item));
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isCheckable());
    EXPECT_TRUE(item->shortcut().isEmpty());
  }
}

TEST_F(MainWindowTest, TheMnemonicsOpenTheMenusAndChooseTheirItems) {
  QTest::keyClick(&window_, Qt::Key_F, Qt::AltModifier);
  QWidget* gameMenu = QApplication::activePopupWidget();
  ASSERT_EQ(gameMenu, MenuBarActions().at(0)->menu());
  QTest::keyClick(gameMenu, Qt::Key_S);
  EXPECT_EQ(controller_.State(), GameState::Playing);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  QTest::keyClick(&window_, Qt::Key_H, Qt::AltModifier);
  QWidget* helpMenu = QApplication::activePopupWidget();
  ASSERT_EQ(helpMenu, MenuBarActions().at(1)->menu());
  QTest::keyClick(helpMenu, Qt::Key_A);
  EXPECT_EQ(window_.findChildren<QMessageBox*>().size(), 1);
}

// The keys go through the window, as the platform delivers them, after the game was started
// from the keyboard: the menu bar then keeps the keyboard focus, and Esc must close all the same.
TEST_F(MainWindowTest, PlainEscClosesAtOnceAndEscWithAModifierDoesNothing) {
  QWindow* handle = window_.windowHandle();
  QTest::keyClick(handle, Qt::Key_F, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_S);
  ASSERT_EQ(controller_.State(), GameState::Playing);

  for (const Qt::KeyboardModifier modifier :
       {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
    QTest::keyClick(handle, Qt::Key_Escape, modifier);
    EXPECT_TRUE(window_.isVisible()) << modifier;
  }
  QTest::keyClick(handle, Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

// Right after Alt+F, S the board has the keyboard: the first arrow shows the cursor, the next
// ones move it, and Enter walls its cell. Before the first game keys do nothing.
TEST_F(MainWindowTest, TheBoardTakesTheKeysAtOnceAfterAGameStartedByKeyboard) {
  Type(Qt::Key_Left);
  Type(Qt::Key_Return);
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell);
  EXPECT_EQ(controller_.State(), GameState::Idle);

  StartGameByKeyboard();
  EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell) << "a new game's cursor is hidden";
  Type(Qt::Key_Left);
  EXPECT_EQ(window_.Canvas().CursorCell(), StartCell);
  Type(Qt::Key_Left);
  Type(Qt::Key_Down, Qt::KeypadModifier);  // the keypad's arrows with Num Lock off
  constexpr CellIndex Chosen = StartCell - 1 + BoardSide;
  EXPECT_EQ(window_.Canvas().CursorCell(), Chosen);
  ASSERT_EQ(controller_.Cells()[Chosen], OpenCell);
  Type(Qt::Key_Return);
  EXPECT_EQ(controller_.Cells()[Chosen], PlayerWall);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_NE(controller_.CatCell(), StartCell);
  EXPECT_EQ(window_.Canvas().CursorCell(), Chosen) << "walling a cell keeps the cursor there";
}

TEST_F(MainWindowTest, APressOnTheBoardHidesTheCursorWhichKeepsItsCell) {
  StartGameByKeyboard();
  Type(Qt::Key_Up);
  Type(Qt::Key_Up);
  constexpr CellIndex Above = StartCell - BoardSide;
  ASSERT_EQ(window_.Canvas().CursorCell(), Above);
  // A lone Alt puts the keyboard on the menu bar; the press takes it back to the board.
  QTest::keyPress(window_.windowHandle(), Qt::Key_Alt);
  QTest::keyRelease(window_.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), window_.menuBar());

  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    WindowPointOf(OpenRimCell));
  EXPECT_EQ(controller_.Cells()[OpenRimCell], PlayerWall) << "the press is the game's as before";
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell);
  EXPECT_EQ(window_.Input().Cursor().Cell(), Above);
  EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
  EXPECT_EQ(window_.menuBar()->activeAction(), nullptr);
  // An arrow shows the cursor where it was.
  Type(Qt::Key_Right);
  EXPECT_EQ(window_.Canvas().CursorCell(), Above);
}

// A whole game by keyboard alone, to its end box. The box takes Enter and Esc for itself:
// either closes it and leaves the window open. After the game the cursor still moves, but
// Enter walls nothing.
TEST_F(MainWindowTest, AWholeGameByKeyboardEndsInABoxThatTakesEnterAndEscForItself) {
  for (const Qt::Key closingKey : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
    SCOPED_TRACE(closingKey);
    clock_.ScriptRolls(PresetWalls);
    StartGameByKeyboard();
    testing::ModalBoxSighting box;
    for (int turn = 1; turn <= CellCount && !box.seen; ++turn) {
      const CellIndex target = FarthestOpenCell();
      ASSERT_TRUE(MoveCursorTo(target));
      box = testing::CloseModalBoxOpenedBy([&] { Type(Qt::Key_Space); }, std::chrono::seconds(5),
                                           closingKey);
      ASSERT_EQ(controller_.Cells()[target], PlayerWall) << "turn " << turn;
    }
    ASSERT_TRUE(box.seen);
    EXPECT_FALSE(box.timedOut) << "the key did not close the box";
    EXPECT_EQ(box.caption, ToQString(GameOverCaption));
    EXPECT_EQ(controller_.State(), GameState::Over);
    ASSERT_TRUE(window_.isVisible());
    // A window manager hands the activation back when the box goes; offscreen there is none.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
    EXPECT_NE(window_.Canvas().CursorCell(), NoCell) << "the end of a game hides no cursor";

    const Board before = controller_.Cells();
    const CellIndex spare = FarthestOpenCell();
    ASSERT_TRUE(MoveCursorTo(spare));
    const testing::ModalBoxSighting after = testing::CloseModalBoxOpenedBy(
        [&] { Type(Qt::Key_Return); }, std::chrono::seconds(5), closingKey);
    EXPECT_FALSE(after.seen);
    EXPECT_EQ(controller_.Cells(), before);
  }
}

// After Esc closed a menu, or after a lone Alt, the menu bar has the keyboard. Esc there gives
// it back to the board, where arrows move the cursor again; only the next Esc closes.
TEST_F(MainWindowTest, EscOnTheMenuBarGivesTheKeyboardBackToTheBoard) {
  const auto closeTheGameMenu = [&] {
    Type(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  };
  const auto aLoneAlt = [&] {
    QTest::keyPress(window_.windowHandle(), Qt::Key_Alt);
    QTest::keyRelease(window_.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  };
  StartGameByKeyboard();
  for (const std::function<void()>& activateMenuBar :
       {std::function<void()>(closeTheGameMenu), std::function<void()>(aLoneAlt)}) {
    activateMenuBar();
    ASSERT_EQ(QApplication::focusWidget(), window_.menuBar());
    ASSERT_NE(window_.menuBar()->activeAction(), nullptr);
    const CellIndex before = window_.Canvas().CursorCell();
    // The menu bar's own keys stay its own: an arrow moves along its titles.
    Type(Qt::Key_Right);
    EXPECT_EQ(window_.Canvas().CursorCell(), before);

    Type(Qt::Key_Escape);
    ASSERT_TRUE(window_.isVisible()) << "Esc on the menu bar closed the window";
    EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
    EXPECT_EQ(window_.menuBar()->activeAction(), nullptr);
    Type(Qt::Key_Down);
    EXPECT_NE(window_.Canvas().CursorCell(), NoCell);
    EXPECT_NE(window_.Canvas().CursorCell(), before);
  }
  Type(Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainWindowTest, TheFrameCanBeMinimizedButNotMaximizedOrResized) {
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  EXPECT_EQ(window_.size(), window_.maximumSize());
}

TEST_F(MainWindowTest, TheCanvasFillsTheAreaBelowTheMenuBarExactly) {
  const int menuBarHeight = window_.menuBar()->height();
  EXPECT_GT(menuBarHeight, 0);
  EXPECT_EQ(window_.Canvas().geometry(), QRect(0, menuBarHeight, BoardWidth, BoardHeight));
  EXPECT_EQ(window_.size(), QSize(BoardWidth, menuBarHeight + BoardHeight));
}

TEST_F(MainWindowTest, StartsCenteredForItsInitialSizeOnThePrimaryScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const auto area = [](const QRect& rect) {
    return ScreenRect{rect.x(), rect.y(), rect.width(), rect.height()};
  };
  const ScreenPoint expected =
      InitialWindowPosition(area(screen->geometry()), area(screen->availableGeometry()));
  EXPECT_EQ(window_.frameGeometry().topLeft(), QPoint(expected.x, expected.y));
}

TEST_F(MainWindowTest, ANewGameFromTheMenuDrawsTheBoard) {
  EXPECT_EQ(window_.Canvas().ColorAt(284, 220), BackgroundGray);
  StartGameAction()->trigger();
  EXPECT_EQ(controller_.State(), GameState::Playing);
  EXPECT_NE(window_.Canvas().ColorAt(284, 220), BackgroundGray);
  EXPECT_EQ(window_.Canvas().ColorAt(44, 20), BackgroundGray);
}

TEST_F(MainWindowTest, APressThroughTheWindowPlacesAFenceAndMovesTheCat) {
  StartGameAction()->trigger();
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    WindowPointOf(OpenRimCell));
  EXPECT_EQ(controller_.Cells()[OpenRimCell], PlayerWall);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_NE(controller_.CatCell(), StartCell);
}

TEST_F(MainWindowTest, TheAboutBoxLeavesTheMainWindowUsable) {
  StartGameAction()->trigger();
  AboutAction()->trigger();
  const QList<QMessageBox*> boxes = window_.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  QMessageBox* about = boxes.front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  EXPECT_EQ(about->text(), ToQString(AboutApplicationName));
  EXPECT_EQ(about->informativeText(), ToQString(AboutCreditLine));
  EXPECT_FALSE(about->iconPixmap().isNull());
  EXPECT_EQ(about->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // A press on the board still reaches the game while the box is open.
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    WindowPointOf(OpenRimCell));
  EXPECT_EQ(controller_.PlayerStepCount(), 1);

  // Asked again, the open box comes forward; no second one appears.
  window_.ShowAbout();
  EXPECT_EQ(window_.findChildren<QMessageBox*>(), boxes);

  about->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.findChildren<QMessageBox*>().isEmpty(); }));
  window_.ShowAbout();
  EXPECT_EQ(window_.findChildren<QMessageBox*>().size(), 1);
}

// However tall a font makes the menu bar, the board below it keeps its 544 by 440 pixels.
TEST(MainWindowFit, TheCanvasKeepsTheBoardsSizeUnderALargeMenuFont) {
  const QFont normal = QApplication::font("QMenuBar");
  testing::ScriptedClock clock;
  GameController controller(clock);
  int normalHeight = 0;
  {
    MainWindow window(controller);
    window.FitClientToBoard();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    normalHeight = window.menuBar()->height();
  }
  QFont large = normal;
  large.setPointSize(normal.pointSize() * 3);
  QApplication::setFont(large, "QMenuBar");
  MainWindow window(controller);
  window.FitClientToBoard();
  window.show();
  const bool exposed = QTest::qWaitForWindowExposed(&window);
  QApplication::setFont(normal, "QMenuBar");
  ASSERT_TRUE(exposed);

  EXPECT_GT(window.menuBar()->height(), normalHeight);
  EXPECT_EQ(window.Canvas().geometry(),
            QRect(0, window.menuBar()->height(), BoardWidth, BoardHeight));
}

}  // namespace
}  // namespace morlune
