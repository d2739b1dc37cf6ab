#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BoardAccessible.h"
#include "BoardCanvas.h"
#include "BoardCodeBox.h"
#include "BoardSketch.h"
#include "ModalBoxProbe.h"
#include "QtText.h"
#include "ScriptedClock.h"
#include "morlune/BoardCode.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardQuestions.h"
#include "morlune/BoardSolver.h"
#include "morlune/BoxTexts.h"
#include "morlune/Catalogs.h"
#include "morlune/GameController.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"
#include "morlune/WindowPlacement.h"

namespace morlune {
namespace {

// Walls well away from the cells the tests press.
const std::vector<CellIndex> PresetWalls{24, 26, 28, 30, 46, 50, 72, 76, 98};
constexpr CellIndex OpenRimCell = 111;  // the bottom row's first cell
// Nine crosses around the cat but for three cells below it: the fewest walls, three, are
// proven in milliseconds.
constexpr std::string_view QuicklySolvedCode = "25EVSB75MW";

// Whether the busy pointer shows over the board: a question to the solver is open.
bool ShowsBusy(const MainWindow& window) {
  return const_cast<MainWindow&>(window).Canvas().cursor().shape() == Qt::BusyCursor;
}

// Waits until the open question's answer has been shown, or dropped; a box it opens is open
// and closed meanwhile.
bool AnswerHandled(const MainWindow& window) {
  return QTest::qWaitFor([&] { return !ShowsBusy(window); }, 20000);
}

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

  // Undo, redo and restart, enabled or not, in that order.
  std::vector<bool> HistoryItemsEnabled() {
    return {window_.Action(MenuCommand::Undo).isEnabled(),
            window_.Action(MenuCommand::Redo).isEnabled(),
            window_.Action(MenuCommand::Restart).isEnabled()};
  }

  // The canvas as the window shows it.
  QImage Shown() { return window_.Canvas().grab().toImage(); }

  // Alt+F, then an item's access key: the game menu's items by keyboard alone.
  void ChooseFromGameMenu(Qt::Key accessKey) {
    Type(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), accessKey);
  }

  BoardCodeBox* OpenBoardCodeBox() {
    ChooseFromGameMenu(Qt::Key_B);
    const QList<BoardCodeBox*> boxes = window_.findChildren<BoardCodeBox*>();
    EXPECT_EQ(boxes.size(), 1);
    if (boxes.size() != 1) return nullptr;
    // A window manager makes the new box the active window; offscreen there is none.
    boxes.front()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(boxes.front()));
    return boxes.front();
  }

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

// Before the first game there is nothing to take back, play again or restart.
TEST_F(MainWindowTest, TheMenuBarHoldsExactlyTheGameAndHelpCommands) {
  struct ItemEntry {
    std::string_view text;
    // The one the menu shows beside the item.
    std::string_view shortcut;
    bool enabledBeforeAGame;
  };
  struct MenuEntry {
    std::string_view menu;
    std::vector<ItemEntry> items;
  };
  const MenuEntry expected[] = {
      {GameMenuText,
       {{StartGameItemText, "", true},
        {UndoItemText, "Ctrl+Z", false},
        {RedoItemText, "Ctrl+Y", false},
        {RestartItemText, "", false},
        {BoardCodeItemText, "", true},
        {HintItemText, "H", false},
        {FewestWallsItemText, "", false}}},
      {HelpMenuText, {{AboutItemText, "", true}, {HowToPlayItemText, "", true}}}};
  const QList<QAction*> menus = MenuBarActions();
  ASSERT_EQ(menus.size(), 2);
  for (int index = 0; index < 2; ++index) {
    const QAction* menuAction = menus.at(index);
    EXPECT_EQ(menuAction->text(), ToQString(expected[index].menu));
    ASSERT_NE(menuAction->menu(), nullptr);
    // Qt enables the items as a menu is about to show; so does the window.
    emit menuAction->menu()->aboutToShow();
    const QList<QAction*> items = menuAction->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[index].items.size()));
    for (int at = 0; at < items.size(); ++at) {
      const QAction* item = items.at(at);
      const ItemEntry& entry = expected[index].items[at];
      SCOPED_TRACE(entry.text);
      EXPECT_EQ(item->text(), ToQString(entry.text));
      EXPECT_TRUE(item->isVisible());
      EXPECT_EQ(item->isEnabled(), entry.enabledBeforeAGame);
      EXPECT_FALSE(item->isCheckable());
      EXPECT_EQ(item->shortcut().toString(), ToQString(entry.shortcut));
    }
  }
  // The platform may add its own keys for undo; redo takes both of the usual ones.
  EXPECT_EQ(
      window_.Action(MenuCommand::Redo).shortcuts(),
      (QList{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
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

// Ctrl+Z takes the last turn back, Ctrl+Y and Ctrl+Shift+Z play it again: the board comes back
// to the very pixels it showed, the cursor's ring included, and the items follow what is left
// to take back or play again. With nothing to take back or play again the keys do nothing.
TEST_F(MainWindowTest, UndoAndRedoByTheirKeysGiveBackTheSamePixels) {
  const QImage beforeAGame = Shown();
  Type(Qt::Key_Z, Qt::ControlModifier);
  Type(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(controller_.State(), GameState::Idle);
  EXPECT_EQ(Shown(), beforeAGame);

  StartGameByKeyboard();
  const CellIndex target = FarthestOpenCell();
  ASSERT_TRUE(MoveCursorTo(target));
  const QImage beforeTheTurn = Shown();
  EXPECT_EQ(HistoryItemsEnabled(), (std::vector{false, false, true}));
  Type(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown(), beforeTheTurn) << "nothing to take back";

  Type(Qt::Key_Return);
  ASSERT_EQ(controller_.Cells()[target], PlayerWall);
  const CellIndex catAfter = controller_.CatCell();
  const QImage afterTheTurn = Shown();
  ASSERT_NE(afterTheTurn, beforeTheTurn);
  EXPECT_EQ(HistoryItemsEnabled(), (std::vector{true, false, true}));
  Type(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Shown(), afterTheTurn) << "nothing to play again";

  struct Step {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const QImage& shows;
    std::vector<bool> enabled;
  };
  const Step steps[] = {
      {Qt::ControlModifier, Qt::Key_Z, beforeTheTurn, {false, true, true}},
      {Qt::ControlModifier, Qt::Key_Y, afterTheTurn, {true, false, true}},
      {Qt::ControlModifier, Qt::Key_Z, beforeTheTurn, {false, true, true}},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, afterTheTurn, {true, false, true}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.modifiers | step.key).toString().toStdString());
    Type(step.key, step.modifiers);
    EXPECT_TRUE(Shown() == step.shows);
    EXPECT_EQ(HistoryItemsEnabled(), step.enabled);
    EXPECT_EQ(window_.Input().Cursor().Cell(), target) << "the cursor keeps its cell";
  }
  EXPECT_EQ(controller_.CatCell(), catAfter);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
}

// Restart, by its access key: the same crosses, no fences, the cat on the start and the cursor
// hidden, as the board first showed; nothing is left to take back.
TEST_F(MainWindowTest, RestartShowsTheBoardAsItFirstWas) {
  StartGameByKeyboard();
  const QImage atTheStart = Shown();
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(MoveCursorTo(FarthestOpenCell()));
    Type(Qt::Key_Return);
  }
  ASSERT_EQ(controller_.PlayerStepCount(), 2);
  ChooseFromGameMenu(Qt::Key_T);
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_EQ(controller_.CatCell(), StartCell);
  EXPECT_TRUE(Shown() == atTheStart);
  EXPECT_EQ(HistoryItemsEnabled(), (std::vector{false, false, true}));
  EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
}

// The box shows the board's code, selected, to copy; before the first game its field is empty.
TEST_F(MainWindowTest, TheBoardCodeBoxShowsTheCodeToCopy) {
  BoardCodeBox* box = OpenBoardCodeBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), ToQString(BoardCodeCaption));
  EXPECT_EQ(box->Field().text(), QString());
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.findChildren<BoardCodeBox*>().isEmpty(); }));
  // A window manager hands the activation back when the box goes; offscreen there is none.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));

  StartGameByKeyboard();
  box = OpenBoardCodeBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), box);
  const QString code = box->Field().text();
  const BoardCodeReading reading = ReadBoardCode(code.toStdString());
  ASSERT_FALSE(reading.fault) << code.toStdString();
  PresetCells dealt{};
  std::copy(PresetWalls.begin(), PresetWalls.end(), dealt.begin());
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(reading.crosses, dealt);
  EXPECT_EQ(box->Field().selectedText(), code);
  EXPECT_TRUE(box->Field().hasFocus());
  // The field's label names it, and the buttons read as the texts have them.
  const QList<QLabel*> labels = box->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
    return label->buddy() == &box->Field() && label->text() == ToQString(BoardCodeFieldLabel);
  }));
  EXPECT_EQ(box->CopyButton().text(), ToQString(CopyCodeButton.text));
  EXPECT_EQ(box->PlayButton().text(), ToQString(PlayCodeButton.text));
  EXPECT_EQ(box->CloseButton().text(), ToQString(CloseButton.text));
  EXPECT_TRUE(box->PlayButton().isDefault());

  // Copy by its access key, which clicks the button a moment later.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == code; }))
      << QGuiApplication::clipboard()->text().toStdString();

  // Asked again, the open box comes forward; no second one appears.
  window_.ShowBoardCode();
  EXPECT_EQ(window_.findChildren<BoardCodeBox*>().size(), 1);
  QTest::mouseClick(&box->CloseButton(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.findChildren<BoardCodeBox*>().isEmpty(); }));
  EXPECT_EQ(window_.Input().BoardCode(), code.toStdString()) << "closing changed the game";
}

// A code typed into the field and Enter plays its board at once: the box closes and the game
// starts there. A code that names no board is refused in a message box over the box, which
// stays open with the code as typed, and the game is as it was.
TEST_F(MainWindowTest, TheBoardCodeBoxPlaysAGoodCodeAndRefusesABadOne) {
  StartGameByKeyboard();
  ASSERT_TRUE(MoveCursorTo(FarthestOpenCell()));
  Type(Qt::Key_Return);
  const Board board = controller_.Cells();
  const QImage shown = Shown();

  BoardCodeBox* box = OpenBoardCodeBox();
  ASSERT_NE(box, nullptr);
  const std::string good = "6TNHCSN8VR";  // crosses on 5, 17, 30, 44, 60, 78, 90, 101, 110
  const struct {
    std::string typed;
    BoardCodeFault fault;
  } refused[] = {
      {"6TNHCSN8V", BoardCodeFault::WrongLength},
      {"6TNHCSN8V0", BoardCodeFault::UnknownCharacter},
      {"T6NHCSN8VR", BoardCodeFault::FailedCheck},
  };
  for (const auto& bad : refused) {
    SCOPED_TRACE(bad.typed);
    box->Field().selectAll();
    QTest::keyClicks(&box->Field(), QString::fromStdString(bad.typed));
    const testing::ModalBoxSighting refusal =
        testing::CloseModalBoxOpenedBy([&] { QTest::keyClick(&box->Field(), Qt::Key_Return); });
    ASSERT_TRUE(refusal.seen);
    EXPECT_EQ(refusal.caption, ToQString(BoardCodeCaption));
    EXPECT_EQ(refusal.text, ToQString(BoardCodeFaultText(bad.fault)));
    EXPECT_EQ(refusal.standardButtons, QMessageBox::Ok);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Field().text(), QString::fromStdString(bad.typed));
    EXPECT_EQ(controller_.Cells(), board);
    EXPECT_EQ(controller_.PlayerStepCount(), 1);
  }
  EXPECT_TRUE(Shown() == shown);

  box->Field().selectAll();
  QTest::keyClicks(&box->Field(), QString::fromStdString(good).toLower());
  const testing::ModalBoxSighting played =
      testing::CloseModalBoxOpenedBy([&] { QTest::keyClick(&box->Field(), Qt::Key_Return); });
  EXPECT_FALSE(played.seen);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.findChildren<BoardCodeBox*>().isEmpty(); }));
  EXPECT_EQ(controller_.State(), GameState::Playing);
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_EQ(controller_.CatCell(), StartCell);
  for (const CellIndex cross : {5, 17, 30, 44, 60, 78, 90, 101, 110})
    EXPECT_EQ(controller_.Cells()[cross], PresetWall) << cross;
  EXPECT_EQ(window_.Input().BoardCode(), good);
  EXPECT_EQ(HistoryItemsEnabled(), (std::vector{false, false, true}));
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell);
}

// How to play opens beside the game, as About does: the game goes on, and asked again the
// open box comes forward.
TEST_F(MainWindowTest, TheHowToPlayBoxLeavesTheMainWindowUsable) {
  StartGameByKeyboard();
  window_.Action(MenuCommand::HowToPlay).trigger();
  const QList<QMessageBox*> boxes = window_.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  QMessageBox* box = boxes.front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  EXPECT_EQ(box->windowTitle(), ToQString(HowToPlayCaption));
  EXPECT_EQ(box->text(), ToQString(HowToPlayText()));
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    WindowPointOf(OpenRimCell));
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  window_.ShowHowToPlay();
  EXPECT_EQ(window_.findChildren<QMessageBox*>(), boxes);
  box->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.findChildren<QMessageBox*>().isEmpty(); }));
}

// A hint only while a game is in play, the fewest walls from its first board on; neither H
// nor a disabled item asks anything before a game or after it.
TEST_F(MainWindowTest, TheQuestionsItemsFollowTheGame) {
  const auto questionItemsEnabled = [&] {
    return std::vector{window_.Action(MenuCommand::Hint).isEnabled(),
                       window_.Action(MenuCommand::FewestWalls).isEnabled()};
  };
  const auto asksNothing = [&] {
    Type(Qt::Key_H);
    window_.Action(MenuCommand::Hint).trigger();
    return !ShowsBusy(window_);
  };
  EXPECT_EQ(questionItemsEnabled(), (std::vector{false, false}));
  EXPECT_TRUE(asksNothing()) << "before a game";

  StartGameByKeyboard();
  EXPECT_EQ(questionItemsEnabled(), (std::vector{true, true}));
  testing::ModalBoxSighting end;
  for (int turn = 1; turn <= CellCount && !end.seen; ++turn) {
    end = testing::CloseModalBoxOpenedBy([&] {
      QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        WindowPointOf(FarthestOpenCell()));
    });
  }
  ASSERT_EQ(controller_.State(), GameState::Over);
  EXPECT_EQ(questionItemsEnabled(), (std::vector{false, true}));
  // A window manager hands the activation back when the end box goes; offscreen there is
  // none, and H must reach the board.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ASSERT_EQ(QApplication::focusWidget(), &window_.Canvas());
  EXPECT_TRUE(asksNothing()) << "after the game";
}

// H asks for a hint: the cursor's ring then stands on the hinted cell, an open one, with no
// box.
TEST_F(MainWindowTest, HShowsTheHintWithTheCursorsRing) {
  ASSERT_FALSE(window_.PlayBoardCode(QuicklySolvedCode));
  ASSERT_EQ(window_.Canvas().CursorCell(), NoCell);
  const testing::ModalBoxSighting box = testing::CloseModalBoxOpenedBy([&] {
    Type(Qt::Key_H);
    EXPECT_TRUE(AnswerHandled(window_));
  });
  EXPECT_FALSE(box.seen) << box.text.toStdString();
  const CellIndex hinted = window_.Canvas().CursorCell();
  ASSERT_NE(hinted, NoCell);
  EXPECT_EQ(window_.Input().Cursor().Cell(), hinted);
  EXPECT_EQ(controller_.Cells()[hinted], OpenCell);
  EXPECT_NE(hinted, controller_.CatCell());
  EXPECT_EQ(controller_.PlayerStepCount(), 0) << "a hint plays nothing";
  EXPECT_EQ(QApplication::focusWidget(), &window_.Canvas());
  // Enter walls the hinted cell, as on any cell the cursor shows.
  Type(Qt::Key_Return);
  EXPECT_EQ(controller_.Cells()[hinted], PlayerWall);
}

// Once the cat can no longer be trapped a hint has no cell to show: a box says so, and the
// cursor stays hidden.
TEST_F(MainWindowTest, AHintWithNoCellToShowIsABox) {
  // A board, and the walls that leave the cat beside the rim with a way out whatever the
  // player does next.
  ASSERT_FALSE(window_.PlayBoardCode("7P7ZSUZJVF"));
  for (const CellIndex wall : {13, 109, 108, 102}) {
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, WindowPointOf(wall));
  }
  ASSERT_EQ(controller_.State(), GameState::Playing);
  ASSERT_EQ(controller_.CatCell(), 16);
  const std::optional<QuestionAsked> asked = AskQuestion(BoardQuestion::Hint, controller_);
  ASSERT_TRUE(asked);
  const BoardAnalysis answer = AnalyseBoard(asked->board, asked->catCell, asked->limits);
  ASSERT_EQ(answer.winnability, Winnability::Lost);
  const QImage before = Shown();

  const testing::ModalBoxSighting box = testing::CloseModalBoxOpenedBy([&] {
    Type(Qt::Key_H);
    EXPECT_TRUE(AnswerHandled(window_));
  });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, ToQString(HintCaption));
  EXPECT_EQ(box.text, ToQString(HintBoxText(answer)));
  EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell);
  EXPECT_TRUE(Shown() == before);
  EXPECT_EQ(controller_.Cells(), asked->board);
}

// H is the board's key: where anything else has the keyboard, H is that widget's as before.
TEST_F(MainWindowTest, HAsksNothingWhereTheBoardHasNotTheKeyboard) {
  StartGameByKeyboard();
  // A lone Alt gives the keyboard to the menu bar, where H opens the Help menu.
  QTest::keyPress(window_.windowHandle(), Qt::Key_Alt);
  QTest::keyRelease(window_.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), window_.menuBar());
  Type(Qt::Key_H);
  EXPECT_EQ(QApplication::activePopupWidget(), MenuBarActions().at(1)->menu());
  EXPECT_FALSE(ShowsBusy(window_));
  QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
  Type(Qt::Key_Escape);
  ASSERT_EQ(QApplication::focusWidget(), &window_.Canvas());

  // The board code box's field takes it as a letter.
  BoardCodeBox* box = OpenBoardCodeBox();
  ASSERT_NE(box, nullptr);
  box->Field().clear();
  QTest::keyClick(box->windowHandle(), Qt::Key_H);
  EXPECT_EQ(box->Field().text().toUpper(), QStringLiteral("H"));
  EXPECT_FALSE(ShowsBusy(window_));
  EXPECT_EQ(window_.Canvas().CursorCell(), NoCell);
  box->close();
}

// The box tells the fewest walls as the solver finds them, in the player's language.
TEST(MainWindowQuestions, TheFewestWallsBoxTellsTheAnswerInThePlayersLanguage) {
  static const std::vector<std::string> english{"en"};
  for (const Catalog* texts : {&SourceCatalog(), &ChooseCatalog(english)}) {
    SCOPED_TRACE(texts->Name());
    testing::ScriptedClock clock;
    GameController controller(clock);
    MainWindow window(controller, *texts);
    window.FitClientToBoard();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(window.PlayBoardCode(QuicklySolvedCode));

    const std::optional<QuestionAsked> asked = AskQuestion(BoardQuestion::FewestWalls, controller);
    ASSERT_TRUE(asked);
    const BoardAnalysis answer = AnalyseBoard(asked->board, asked->catCell, asked->limits);
    ASSERT_TRUE(answer.FewestWallsProven());
    ASSERT_EQ(answer.fewestWallsAtMost, 3);

    const testing::ModalBoxSighting box = testing::CloseModalBoxOpenedBy([&] {
      window.Action(MenuCommand::FewestWalls).trigger();
      EXPECT_TRUE(AnswerHandled(window));
    });
    ASSERT_TRUE(box.seen);
    EXPECT_FALSE(box.timedOut);
    EXPECT_EQ(box.caption, ToQString(texts->Text(FewestWallsCaption)));
    EXPECT_EQ(box.text, ToQString(FewestWallsText(*asked, answer, *texts)));
    EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
    EXPECT_EQ(controller.PlayerStepCount(), 0);
  }
}

// Whatever moves the game on drops a question still running (on the preset walls it runs for
// seconds): its busy pointer goes at once,
// and its answer never shows. The proof: a hint asked next shows, and the dropped question's
// Whatever moves the game on drops a question still open: its busy pointer goes at once, and
// its answer never shows. Each is done without letting the window take its events between
// the question and the drop, so that the answer, however soon the solver finds it, is still
// to come. The proof that none shows: a hint asked next shows, and the dropped question's
// answer, had it been sent, would have come before it.
TEST_F(MainWindowTest, ATurnOrAHistoryCommandDropsTheQuestionStillOpen) {
  const CellIndex rimCell = OpenRimCell;
  const struct {
    std::string_view what;
    std::function<void()> act;
    // Before the question: a turn to take back, or one taken back to play again.
    int turnsFirst = 1;
    bool undoFirst = false;
  } droppers[] = {
      {"a press",
       [&] {
         QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           WindowPointOf(rimCell));
       },
       0},
      {"Enter", [&] { Type(Qt::Key_Return); }, 0},
      {"a screen reader's activation",
       [&] { BoardAccessible::For(&window_.Canvas())->Activate(rimCell); }, 0},
      {"undo", [&] { Type(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo", [&] { Type(Qt::Key_Y, Qt::ControlModifier); }, 1, true},
      {"restart", [&] { window_.Action(MenuCommand::Restart).trigger(); }},
      {"a new game",
       [&] {
         clock_.ScriptRolls(PresetWalls);
         window_.Action(MenuCommand::StartGame).trigger();
       },
       0},
      {"the same code played", [&] { window_.PlayBoardCode(window_.Input().BoardCode()); }, 0},
  };
  const std::string slowCode = BoardCodeOf(testing::SlowToProveBoard().board);
  for (const auto& dropper : droppers) {
    SCOPED_TRACE(dropper.what);
    // A box the last hint opened took the activation; offscreen no window manager hands it
    // back, and the keys need it.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_FALSE(window_.PlayBoardCode(slowCode));
    if (dropper.turnsFirst > 0) {
      QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        WindowPointOf(FarthestOpenCell()));
      ASSERT_EQ(controller_.PlayerStepCount(), 1);
    }
    if (dropper.undoFirst) Type(Qt::Key_Z, Qt::ControlModifier);
    // Enter's cell, shown before the question.
    ASSERT_TRUE(MoveCursorTo(rimCell));

    window_.Action(MenuCommand::FewestWalls).trigger();
    ASSERT_TRUE(ShowsBusy(window_));
    dropper.act();
    EXPECT_FALSE(ShowsBusy(window_));
    ASSERT_EQ(controller_.State(), GameState::Playing);

    const testing::ModalBoxSighting box = testing::CloseModalBoxOpenedBy([&] {
      Type(Qt::Key_H);
      EXPECT_TRUE(AnswerHandled(window_));
    });
    // The hint shows its cell, or, with no win found in time on a slow machine, a box of its
    // own; the dropped question's box would have come first.
    if (box.seen) {
      EXPECT_EQ(box.caption, ToQString(HintCaption)) << box.text.toStdString();
    } else {
      EXPECT_NE(window_.Canvas().CursorCell(), NoCell) << "the hint did not show";
    }
  }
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
