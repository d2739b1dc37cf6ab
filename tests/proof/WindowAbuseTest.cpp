// The real main window in a real X server, handled roughly: double-clicks and bursts of clicks
// through the X server, minimizing and restoring, covering and uncovering, and new games at
// every stage. After each, the screen must show exactly the back buffer, and the back buffer
// exactly the game's board.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "BoardCanvas.h"
#include "BoardSketch.h"
#include "CellPictureLoader.h"
#include "MainWindow.h"
#include "ModalBoxProbe.h"
#include "ScriptedClock.h"
#include "TestPictures.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameController.h"

namespace morlune {
namespace {

const std::vector<CellIndex> FarCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};

// How long a step may take to show on a busy machine. Each wait ends as soon as it shows.
constexpr int PatienceMs = 60000;

// Counts the mouse buttons released over the canvas: once a click's release has come, the
// press before it has been handled.
class ReleaseCounter final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) ++count;
    return false;
  }
};

class WindowAbuse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs a real X server";
    window_ = std::make_unique<MainWindow>(controller_);
    window_->FitClientToBoard();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), PatienceMs));
    Canvas().installEventFilter(&releases_);
  }

  BoardCanvas& Canvas() { return window_->Canvas(); }

  void StartGameFromMenu(const std::vector<CellIndex>& crosses) {
    clock_.ScriptRolls(crosses);
    QAction* start = window_->menuBar()->actions().at(0)->menu()->actions().at(0);
    start->trigger();
  }

  // Real clicks through the X server at a board pixel, as xdotool makes them, without waiting
  // for them to arrive.
  void SendClicks(int x, int y, int repeat = 1) {
    const QPoint screen = Canvas().mapToGlobal(QPoint(x, y));
    QProcess::execute(
        "xdotool", {"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()),
                    "click", "--repeat", QString::number(repeat), "--delay", "40", "1"});
  }

  // Waits until the canvas has had `count` more releases than it had at `before`, so that
  // every press before them has been handled.
  void WaitForReleases(int before, int count) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return releases_.count >= before + count; }, PatienceMs))
        << "the canvas had " << releases_.count - before << " of " << count << " clicks";
  }

  void ClickBoard(int x, int y, int repeat = 1) {
    const int before = releases_.count;
    SendClicks(x, y, repeat);
    WaitForReleases(before, repeat);
  }

  void ClickCell(CellIndex cell, int repeat = 1) {
    const PixelPoint origin = CellOrigin(cell);
    ClickBoard(origin.x + 20, origin.y + 20, repeat);
  }

  QImage ScreenAt(const QRect& area) {
    const QPoint topLeft = Canvas().mapToGlobal(area.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, topLeft.x(), topLeft.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // The screen pixels over the board that differ from the back buffer.
  int PixelsOffTheBackBuffer() {
    const QImage shot = ScreenAt(QRect(0, 0, BoardWidth, BoardHeight));
    if (shot.size() != QSize(BoardWidth, BoardHeight)) return BoardWidth * BoardHeight;
    int wrong = 0;
    for (int y = 0; y < BoardHeight; ++y) {
      for (int x = 0; x < BoardWidth; ++x) {
        if (ToBoardColor(shot.pixel(x, y)) != Canvas().ColorAt(x, y)) ++wrong;
      }
    }
    return wrong;
  }

  // The screen catches up with the back buffer as the X server and Qt's repaints come through.
  void ExpectScreenShowsBackBuffer(const char* when) {
    SCOPED_TRACE(when);
    int wrong = 0;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (wrong = PixelsOffTheBackBuffer()) == 0; }, PatienceMs))
        << wrong << " screen pixels differing from the back buffer";
  }

  // Each cell's square shows the picture the board calls for, drawn on the gray field.
  void ExpectBackBufferShowsBoard(const char* when) {
    SCOPED_TRACE(when);
    const CellPictureSet pictures = LoadCellPictures();
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      const CellPicture* picture =
          pictures.Find(ImageOfCell(controller_.Cells(), controller_.CatCell(), cell));
      ASSERT_NE(picture, nullptr);
      const PixelPoint origin = CellOrigin(cell);
      for (int y = 0; y < CellImageSize; ++y) {
        for (int x = 0; x < CellImageSize; ++x) {
          const Color drawn = ToBoardColor(picture->pixels[testing::PixelIndex(x, y)]);
          ASSERT_EQ(Canvas().ColorAt(origin.x + x, origin.y + y), drawn)
              << "cell " << cell << " pixel " << x << "," << y;
        }
      }
    }
  }

  testing::ScriptedClock clock_;
  GameController controller_{clock_};
  std::unique_ptr<MainWindow> window_;
  ReleaseCounter releases_;
};

TEST_F(WindowAbuse, ClicksOfEveryKindLeaveAConsistentBoard) {
  ExpectScreenShowsBackBuffer("before any game");
  {
    SCOPED_TRACE("a double-click before any game");
    ClickCell(30, 2);
    EXPECT_EQ(controller_.State(), GameState::Idle);
  }

  StartGameFromMenu(FarCrosses);
  ExpectScreenShowsBackBuffer("new game");
  ExpectBackBufferShowsBoard("new game");

  {
    // The second press of a double-click is not a press: one fence, one cat step.
    SCOPED_TRACE("a double-click in a game");
    ClickCell(111, 2);
    EXPECT_EQ(controller_.PlayerStepCount(), 1);
    EXPECT_EQ(controller_.CatCell(), 50);
    ExpectScreenShowsBackBuffer("after a double-click");
  }

  {
    // A burst of quick clicks on cells far from the cat: each is a whole turn of its own. Each
    // click waits for the pointer to reach its cell, or it could land where the last one did
    // and make a double-click of the two.
    SCOPED_TRACE("a burst of clicks");
    const int beforeBurst = releases_.count;
    for (CellIndex cell : {121, 110, 100}) {
      const PixelPoint origin = CellOrigin(cell);
      const QPoint screen = Canvas().mapToGlobal(QPoint(origin.x + 20, origin.y + 20));
      QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(screen.x()),
                                    QString::number(screen.y()), "click", "1"});
    }
    WaitForReleases(beforeBurst, 3);
    EXPECT_EQ(controller_.PlayerStepCount(), 4);
    EXPECT_EQ(controller_.CatCell(), 15);
    ExpectScreenShowsBackBuffer("after a burst");
    ExpectBackBufferShowsBoard("after a burst");
  }

  {
    // Clicks on the gray between discs do nothing.
    SCOPED_TRACE("clicks on the gaps");
    ClickBoard(44, 20, 3);
    ClickBoard(10, 60);
    EXPECT_EQ(controller_.PlayerStepCount(), 4);
    ExpectScreenShowsBackBuffer("after clicks on the gaps");
  }
}

TEST_F(WindowAbuse, MinimizingAndCoveringLeaveTheBoardAsDrawn) {
  StartGameFromMenu(FarCrosses);
  ClickCell(111);
  ClickCell(121);

  window_->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window_->windowHandle()->isExposed(); }, PatienceMs))
      << "the window was not minimized";
  window_->showNormal();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), PatienceMs));
  ExpectScreenShowsBackBuffer("after minimize and restore");

  // Another window over the board, then gone again.
  QWidget cover;
  cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  cover.setStyleSheet("background: rgb(200, 30, 30)");
  cover.setGeometry(QRect(Canvas().mapToGlobal(QPoint(100, 100)), QSize(300, 250)));
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, PatienceMs));
  const QRect covered(100, 100, 300, 250);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage shot = ScreenAt(covered);
        return shot.pixel(0, 0) == qRgb(200, 30, 30) &&
               shot.pixel(covered.width() - 1, covered.height() - 1) == qRgb(200, 30, 30);
      },
      PatienceMs))
      << "the cover never showed over the board";
  cover.hide();
  ExpectScreenShowsBackBuffer("after being covered");
  ExpectBackBufferShowsBoard("after being covered");
}

TEST_F(WindowAbuse, NewGamesAtEveryStageReplaceTheBoardCompletely) {
  StartGameFromMenu(FarCrosses);
  ClickCell(111);
  StartGameFromMenu({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  ExpectBackBufferShowsBoard("new game in the middle of one");
  ExpectScreenShowsBackBuffer("new game in the middle of one");

  // Win at once, then start again from the game-over state.
  StartGameFromMenu({50, 51, 60, 62, 72, 73, 1, 2, 3});
  // The box opens inside the press, and its release may never reach the board: the press has
  // been handled once the game is over.
  const auto box = testing::CloseModalBoxOpenedBy([&] {
    SendClicks(CellOrigin(121).x + 20, CellOrigin(121).y + 20);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return controller_.State() == GameState::Over; }, PatienceMs));
  });
  EXPECT_TRUE(box.seen);
  ASSERT_EQ(controller_.State(), GameState::Over);
  StartGameFromMenu(FarCrosses);
  EXPECT_EQ(controller_.State(), GameState::Playing);
  ExpectBackBufferShowsBoard("new game after a won one");
  ExpectScreenShowsBackBuffer("new game after a won one");

  // Twice in a row: the second replaces the first.
  StartGameFromMenu({10, 20, 30, 40, 50, 60, 70, 80, 90});
  StartGameFromMenu({11, 21, 31, 41, 51, 71, 81, 91, 101});
  ExpectBackBufferShowsBoard("two new games in a row");
  ExpectScreenShowsBackBuffer("two new games in a row");
}

}  // namespace
}  // namespace morlune
