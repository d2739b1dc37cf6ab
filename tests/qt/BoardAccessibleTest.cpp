// The board as a screen reader sees it through Qt's accessibility interfaces: what it reads,
// where the focus is, what activating a cell does, and the events a listening reader is sent.
#include "BoardAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "BoardCanvas.h"
#include "BoardSketch.h"
#include "MainWindow.h"
#include "ModalBoxProbe.h"
#include "QtText.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardSpeech.h"
#include "morlune/GameController.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"

namespace morlune {
namespace {

const std::vector<CellIndex> PresetWalls{24, 26, 28, 30, 46, 50, 72, 76, 98};

// An event as the reader would have met it: the object's role and name when it was sent.
struct ToldEvent {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
};

std::vector<ToldEvent>* toldEvents = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* object = event->accessibleInterface();
  if (toldEvents != nullptr && object != nullptr)
    toldEvents->push_back({event->type(), object->role(), object->text(QAccessible::Name)});
}

class BoardAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Events go to the recorder instead of the bridge, as a listening screen reader has them.
    toldEvents = &events_;
    previousHandler_ = QAccessible::installUpdateHandler(RecordEvent);
    // Qt's bridge turns active once it has reached the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "no accessibility bridge came up";
    clock_.ScriptRolls(PresetWalls);
    window_.FitClientToBoard();
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    window_.Canvas().setFocus();
  }

  void TearDown() override {
    QAccessible::installUpdateHandler(previousHandler_);
    toldEvents = nullptr;
  }

  QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(&window_.Canvas()); }
  QAccessibleInterface* CellInterface(CellIndex cell) {
    return Board()->tableInterface()->cellAt(RowOf(cell), ColumnOf(cell));
  }
  QString NameOnBoard(CellIndex cell) {
    return ToQString(CellName(controller_, cell, SourceTexts()));
  }
  void StartGame() {
    window_.Canvas().setFocus();
    QTest::qWait(0);
    events_.clear();
    Board();  // a reader asks for the board before it listens
    QTest::keyClick(window_.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_S);
    QTest::qWait(0);
  }
  std::vector<ToldEvent> EventsOf(QAccessible::Event type) {
    std::vector<ToldEvent> found;
    for (const ToldEvent& event : events_)
      if (event.type == type) found.push_back(event);
    return found;
  }
  // What was given to be spoken: notifications shown (menus are shown too).
  std::vector<QString> Announcements() {
    std::vector<QString> spoken;
    for (const ToldEvent& event : EventsOf(QAccessible::ObjectShow))
      if (event.role == QAccessible::Notification) spoken.push_back(event.name);
    return spoken;
  }
  CellIndex FarthestOpenCell() const { return testing::FarthestOpenCell(controller_); }

  std::vector<ToldEvent> events_;
  QAccessible::UpdateHandler previousHandler_ = nullptr;
  testing::ScriptedClock clock_;
  GameController controller_{clock_};
  MainWindow window_{controller_};
};

TEST_F(BoardAccessibleTest, TheBoardIsATableOfItsCellsNamedAsTheyStandAndPlacedWhereTheyAre) {
  StartGame();
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), ToQString(BoardName(SourceTexts())));
  ASSERT_NE(board->tableInterface(), nullptr);
  EXPECT_EQ(board->tableInterface()->rowCount(), BoardSide);
  EXPECT_EQ(board->tableInterface()->columnCount(), BoardSide);
  ASSERT_EQ(board->childCount(), CellCount);
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    SCOPED_TRACE(cell);
    QAccessibleInterface* child = board->child(cell - 1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child, CellInterface(cell));
    EXPECT_EQ(child->role(), QAccessible::Cell);
    EXPECT_EQ(child->parent(), board);
    EXPECT_EQ(board->indexOfChild(child), cell - 1);
    EXPECT_EQ(child->text(QAccessible::Name), NameOnBoard(cell));
    ASSERT_NE(child->tableCellInterface(), nullptr);
    EXPECT_EQ(child->tableCellInterface()->rowIndex(), RowOf(cell));
    EXPECT_EQ(child->tableCellInterface()->columnIndex(), ColumnOf(cell));
    // The cell's disc on screen, where a reader's pointer would find it.
    const PixelPoint origin = CellOrigin(cell);
    const QPoint corner = window_.Canvas().mapToGlobal(QPoint(origin.x, origin.y));
    EXPECT_EQ(child->rect(), QRect(corner, QSize(CellImageSize, CellImageSize)));
    EXPECT_EQ(board->childAt(corner.x() + 20, corner.y() + 20), child);
  }
  // The four kinds of cell read apart: the cat, the crosses, and an open cell.
  EXPECT_EQ(CellInterface(StartCell)->text(QAccessible::Name),
            ToQString(CellName(controller_, StartCell, SourceTexts())));
  EXPECT_NE(NameOnBoard(StartCell), NameOnBoard(PresetWalls[0]));
  EXPECT_NE(NameOnBoard(PresetWalls[0]), NameOnBoard(1));
}

TEST_F(BoardAccessibleTest, TheFocusedObjectIsTheCursorsCellWhileTheBoardHasTheKeyboard) {
  StartGame();
  ASSERT_TRUE(window_.Canvas().hasFocus());
  const auto focusedCell = [&] {
    const std::vector<ToldEvent> focus = EventsOf(QAccessible::Focus);
    return focus.empty() ? QString() : focus.back().name;
  };
  // A new game gives the cursor its centre cell, which has the focus though the ring is hidden.
  EXPECT_EQ(focusedCell(), NameOnBoard(StartCell));
  EXPECT_EQ(Board()->focusChild(), CellInterface(StartCell));
  EXPECT_TRUE(CellInterface(StartCell)->state().focused);

  struct Step {
    Qt::Key key;
    CellIndex cell;
  };
  // The first arrow only shows the ring; the next ones move it, and the focus with it.
  for (const Step step :
       {Step{Qt::Key_Left, StartCell}, Step{Qt::Key_Left, StartCell - 1},
        Step{Qt::Key_Up, StartCell - 1 - BoardSide}, Step{Qt::Key_Right, StartCell - BoardSide}}) {
    SCOPED_TRACE(step.cell);
    QTest::keyClick(window_.windowHandle(), step.key);
    EXPECT_EQ(window_.Input().Cursor().Cell(), step.cell);
    EXPECT_EQ(focusedCell(), NameOnBoard(step.cell));
    EXPECT_EQ(Board()->focusChild(), CellInterface(step.cell));
    EXPECT_TRUE(CellInterface(step.cell)->state().focused);
    EXPECT_FALSE(CellInterface(StartCell + 1)->state().focused);
  }

  // Away from the board no cell has the focus; back on it, by Tab too, the cursor's cell
  // has it again.
  window_.Canvas().clearFocus();
  EXPECT_EQ(Board()->focusChild(), nullptr);
  EXPECT_FALSE(CellInterface(StartCell - BoardSide)->state().focused);
  events_.clear();
  QTest::keyClick(window_.windowHandle(), Qt::Key_Tab);
  QTest::qWait(0);
  EXPECT_TRUE(window_.Canvas().hasFocus());
  EXPECT_EQ(focusedCell(), NameOnBoard(StartCell - BoardSide));
}

TEST_F(BoardAccessibleTest, ACellsPressActionWallsItAsEnterWouldAndTellsWhatChanged) {
  StartGame();
  const CellIndex target = 111;  // open, on the bottom row
  const CellIndex catBefore = controller_.CatCell();
  events_.clear();
  QAccessibleInterface* cell = CellInterface(target);
  ASSERT_NE(cell->actionInterface(), nullptr);
  ASSERT_EQ(cell->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(0);

  EXPECT_EQ(controller_.Cells()[target], PlayerWall);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_NE(controller_.CatCell(), catBefore);
  EXPECT_EQ(controller_.LastTurn().wall, target);
  EXPECT_EQ(window_.Input().Cursor().Cell(), target);
  EXPECT_EQ(cell->text(QAccessible::Name), NameOnBoard(target));

  // Exactly the cells whose names changed are told, with their new names: the wall, and the
  // cat's two cells.
  std::vector<QString> renamed;
  for (const ToldEvent& event : EventsOf(QAccessible::NameChanged))
    renamed.push_back(event.name);
  std::vector<QString> expected{NameOnBoard(catBefore), NameOnBoard(controller_.CatCell()),
                                NameOnBoard(target)};
  std::sort(renamed.begin(), renamed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(renamed, expected);

  // The turn is announced by a notification shown with its words.
  EXPECT_EQ(Announcements(),
            std::vector{ToQString(TurnAnnouncement(controller_.LastTurn(), SourceTexts()))});
  EXPECT_EQ(EventsOf(QAccessible::Focus).back().name, NameOnBoard(target));

  // A cell the game refuses changes nothing and is announced by nothing.
  events_.clear();
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(0);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_TRUE(Announcements().empty());
  EXPECT_TRUE(EventsOf(QAccessible::NameChanged).empty());
}

TEST_F(BoardAccessibleTest, AWholeGameByPressActionsAnnouncesEachTurnTheLastBeforeItsBox) {
  StartGame();
  EXPECT_EQ(Announcements(),
            std::vector{ToQString(NewGameAnnouncement(controller_, SourceTexts()))});

  testing::ModalBoxSighting box;
  for (int turn = 1; turn <= CellCount && !box.seen; ++turn) {
    SCOPED_TRACE(turn);
    const CellIndex target = FarthestOpenCell();
    events_.clear();
    std::size_t shownBeforeBox = 0;
    box = testing::CloseModalBoxOpenedBy([&] {
      CellInterface(target)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      // Runs while the box is open, if the turn opened one.
      QTimer::singleShot(0, [&] { shownBeforeBox = Announcements().size(); });
      QTest::qWait(0);
    });
    ASSERT_EQ(controller_.Cells()[target], PlayerWall);
    ASSERT_EQ(controller_.LastTurn().wall, target);
    EXPECT_EQ(Announcements(),
              std::vector{ToQString(TurnAnnouncement(controller_.LastTurn(), SourceTexts()))});
    if (box.seen) {
      EXPECT_EQ(shownBeforeBox, 1u) << "the box opened before the announcement";
    }
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      ASSERT_EQ(CellInterface(cell)->text(QAccessible::Name), NameOnBoard(cell)) << cell;
  }
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(controller_.State(), GameState::Over);
}

// Ctrl+Z, Ctrl+Y and restart are told as a key is: the cells whose names changed, each with its
// new name, and what was taken back, played again or restarted, spoken. The focus stays on the
// cursor's cell through undo and redo, and goes back to the centre on restart.
TEST_F(BoardAccessibleTest, UndoRedoAndRestartTellWhatChangedAndAreAnnounced) {
  StartGame();
  QTest::keyClick(window_.windowHandle(), Qt::Key_Left);  // shows the cursor on the centre
  const CellIndex target = StartCell - 1;
  QTest::keyClick(window_.windowHandle(), Qt::Key_Left);
  QTest::keyClick(window_.windowHandle(), Qt::Key_Return);
  ASSERT_EQ(controller_.Cells()[target], PlayerWall);
  const TurnReport played = controller_.LastTurn();
  ASSERT_TRUE(played.CatStepped());
  const CellIndex catMoved = played.catTo;

  struct Step {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    std::string announcement;
    CellIndex focused;
  };
  const Step steps[] = {
      {"undo", Qt::ControlModifier, Qt::Key_Z, UndoAnnouncement(played, SourceTexts()), target},
      {"redo", Qt::ControlModifier, Qt::Key_Y, RedoAnnouncement(played, SourceTexts()), target},
      {"undo", Qt::ControlModifier, Qt::Key_Z, UndoAnnouncement(played, SourceTexts()), target},
      {"redo", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z,
       RedoAnnouncement(played, SourceTexts()), target},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    events_.clear();
    QTest::keyClick(window_.windowHandle(), step.key, step.modifiers);
    QTest::qWait(0);
    EXPECT_EQ(Announcements(), std::vector{ToQString(step.announcement)});
    // The wall's cell and the cat's two, and nothing else.
    std::vector<QString> renamed;
    for (const ToldEvent& event : EventsOf(QAccessible::NameChanged))
      renamed.push_back(event.name);
    std::vector<QString> expected{NameOnBoard(StartCell), NameOnBoard(catMoved),
                                  NameOnBoard(target)};
    std::sort(renamed.begin(), renamed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(renamed, expected);
    EXPECT_EQ(Board()->focusChild(), CellInterface(step.focused));
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      ASSERT_EQ(CellInterface(cell)->text(QAccessible::Name), NameOnBoard(cell)) << cell;
  }

  events_.clear();
  window_.Action(MenuCommand::Restart).trigger();
  QTest::qWait(0);
  EXPECT_EQ(Announcements(),
            std::vector{ToQString(RestartAnnouncement(controller_, SourceTexts()))});
  ASSERT_FALSE(EventsOf(QAccessible::Focus).empty());
  EXPECT_EQ(EventsOf(QAccessible::Focus).back().name, NameOnBoard(StartCell));
  EXPECT_EQ(Board()->focusChild(), CellInterface(StartCell));
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    ASSERT_EQ(CellInterface(cell)->text(QAccessible::Name), NameOnBoard(cell)) << cell;
}

}  // namespace
}  // namespace morlune
