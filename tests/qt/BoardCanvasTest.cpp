#include "BoardCanvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "CellPictureLoader.h"
#include "ModalBoxProbe.h"
#include "QtText.h"
#include "ShownBoardCheck.h"
#include "TestPictures.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameTexts.h"

namespace morlune {
namespace {

using testing::Gradient;

CellPictureSet PicturesOf(std::initializer_list<std::pair<CellImage, CellPicture>> entries) {
  CellPictureSet pictures;
  for (const auto& [image, picture] : entries)
    pictures.Set(image, picture);
  return pictures;
}

// Compares an image of the canvas with the back buffer over `area`, in board pixels.
::testing::AssertionResult ShowsBuffer(const QImage& shown, const BoardSurface& surface,
                                       const QRect& area) {
  const QImage image = shown.convertToFormat(QImage::Format_RGB32);
  if (image.size() != area.size()) {
    return ::testing::AssertionFailure() << "image is " << image.width() << "x" << image.height();
  }
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      const Color expected = surface.ColorAt(area.x() + x, area.y() + y);
      const Color seen = ToBoardColor(image.pixel(x, y));
      if (seen != expected) {
        return ::testing::AssertionFailure()
               << "board pixel " << area.x() + x << "," << area.y() + y << " shows " << std::hex
               << seen << " but the buffer holds " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(BoardCanvas, IsAFixedBoardThatTakesTheKeyboardByClickAndByTab) {
  BoardCanvas canvas{CellPictureSet{}};
  EXPECT_EQ(canvas.size(), QSize(BoardWidth, BoardHeight));
  EXPECT_EQ(canvas.minimumSize(), canvas.maximumSize());
  EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(canvas.focusPolicy(), Qt::StrongFocus);
}

TEST(BoardCanvasKeys, OnlyArrowsEnterAndSpacePressedAloneAreTheBoardsKeys) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<BoardKey> expected;
  };
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, BoardKey::Left},
      {Qt::Key_Right, Qt::NoModifier, BoardKey::Right},
      {Qt::Key_Up, Qt::NoModifier, BoardKey::Up},
      {Qt::Key_Down, Qt::NoModifier, BoardKey::Down},
      {Qt::Key_Return, Qt::NoModifier, BoardKey::Activate},
      {Qt::Key_Enter, Qt::KeypadModifier, BoardKey::Activate},  // the keypad's Enter
      {Qt::Key_Space, Qt::NoModifier, BoardKey::Activate},
      {Qt::Key_Left, Qt::KeypadModifier, BoardKey::Left},  // the keypad's 4 with Num Lock off
      {Qt::Key_Up, Qt::ShiftModifier, std::nullopt},
      {Qt::Key_Right, Qt::ControlModifier, std::nullopt},
      {Qt::Key_Return, Qt::AltModifier, std::nullopt},
      {Qt::Key_Space, Qt::ControlModifier, std::nullopt},
      {Qt::Key_Escape, Qt::NoModifier, std::nullopt},
      {Qt::Key_Tab, Qt::NoModifier, std::nullopt},
      {Qt::Key_S, Qt::NoModifier, std::nullopt},
      {Qt::Key_4, Qt::KeypadModifier, std::nullopt},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(BoardKeyOf(event), c.expected) << c.key << " with modifiers " << c.modifiers.toInt();
  }
}

// The board's keys are reported and taken; every other key goes on to the window.
TEST(BoardCanvasKeys, TheBoardsKeysAreReportedAndOthersPassOn) {
  BoardCanvas canvas{CellPictureSet{}};
  QSignalSpy keys(&canvas, &BoardCanvas::BoardKeyPressed);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &down);
  EXPECT_TRUE(down.isAccepted());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &escape);
  EXPECT_FALSE(escape.isAccepted());
  ASSERT_EQ(keys.count(), 1);
  EXPECT_EQ(keys.at(0).at(0).value<BoardKey>(), BoardKey::Down);
}

TEST(BoardCanvas, RepaintsComeFromTheBackBuffer) {
  BoardCanvas canvas{PicturesOf({{EmptyCellImage, Gradient(10)}, {CrossImage, Gradient(200)}})};
  canvas.DrawCell(EmptyCellImage, 1, false);
  canvas.DrawCell(CrossImage, 13, true);  // odd row, shifted right by half a cell
  canvas.DrawCell(EmptyCellImage, 61, false);
  canvas.DrawCell(CrossImage, 121, false);

  EXPECT_TRUE(ShowsBuffer(canvas.grab().toImage(), canvas.Surface(), canvas.rect()));
  // A part exposed on its own comes from the same place in the buffer.
  const QRect part(270, 190, 77, 61);
  EXPECT_TRUE(ShowsBuffer(canvas.grab(part).toImage(), canvas.Surface(), part));
}

TEST(BoardCanvas, DrawingReachesTheScreenWithoutAnyOtherRepaint) {
  BoardCanvas canvas{PicturesOf({{CatImage, Gradient(77)}})};
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  canvas.DrawCell(CatImage, 61, true);
  canvas.DrawCell(CatImage, 24, false);

  QScreen* screen = canvas.screen();
  ASSERT_NE(screen, nullptr);
  // The changed cells are repainted from the event loop, a little later.
  EXPECT_TRUE(
      testing::ScreenComesToShow([&] { return screen->grabWindow(canvas.winId()).toImage(); },
                                 [&](const QImage& onScreen) {
                                   return ShowsBuffer(onScreen, canvas.Surface(), canvas.rect());
                                 }));
}

// A board in play, drawn with the program's own pictures.
void DrawAGame(BoardCanvas& canvas) {
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    canvas.DrawCell(EmptyCellImage, cell, true);
  canvas.DrawCell(CatImage, StartCell, true);
  canvas.DrawCell(CrossImage, 24, true);
  canvas.DrawCell(FenceImage, 60, false);
}

// The ring goes over the board only inside its cell's area, whatever cell it is on: the middle,
// a cat, a fence, the corners and the odd rows' ends, where the area is cut to the board. Both
// of its bands show; hidden, it leaves the board exactly as drawn.
TEST(BoardCanvasCursor, TheRingIsPaintedOverTheBoardWithinItsCellsAreaOnly) {
  BoardCanvas canvas{LoadCellPictures()};
  DrawAGame(canvas);
  const BoardSurface drawn = canvas.Surface();
  for (const CellIndex cell : {StartCell - 1, StartCell, 60, 1, 11, 22, 111, 121}) {
    SCOPED_TRACE(cell);
    canvas.ShowCursorAt(cell);
    const QImage shown = canvas.grab().toImage();
    EXPECT_TRUE(testing::ShowsBoardWithCursor(shown, canvas));
    const PixelRect area = CursorArea(cell);
    EXPECT_EQ(canvas.CursorPatch().where, area);
    EXPECT_GT(testing::CountColorIn(shown, area, CursorInkColor), 40);
    EXPECT_GT(testing::CountColorIn(shown, area, CursorHaloColor), 20);
  }
  canvas.ShowCursorAt(NoCell);
  EXPECT_TRUE(ShowsBuffer(canvas.grab().toImage(), canvas.Surface(), canvas.rect()));
  EXPECT_TRUE(std::equal(drawn.Pixels(), drawn.Pixels() + BoardWidth * BoardHeight,
                         canvas.Surface().Pixels()))
      << "the ring reached the back buffer";
}

// Taking the keyboard draws nothing: no focus frame, and no cursor until a key shows it.
TEST(BoardCanvasCursor, TakingTheKeyboardShowsNothingOnTheBoard) {
  BoardCanvas canvas{LoadCellPictures()};
  DrawAGame(canvas);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas));
  canvas.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.hasFocus(); }));
  EXPECT_TRUE(ShowsBuffer(canvas.grab().toImage(), canvas.Surface(), canvas.rect()));
}

// Showing, moving and hiding the ring repaints just what it needs on the screen itself, with no
// other repaint asked for.
TEST(BoardCanvasCursor, TheRingComesAndGoesOnTheScreen) {
  BoardCanvas canvas{LoadCellPictures()};
  DrawAGame(canvas);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  QScreen* screen = canvas.screen();
  ASSERT_NE(screen, nullptr);
  const auto screenShows = [&] {
    return testing::ScreenComesToShow(
        [&] { return screen->grabWindow(canvas.winId()).toImage(); },
        [&](const QImage& onScreen) { return testing::ShowsBoardWithCursor(onScreen, canvas); });
  };
  for (const CellIndex cell : {StartCell, StartCell + 1, StartCell + 1 + BoardSide, NoCell}) {
    SCOPED_TRACE(cell);
    canvas.ShowCursorAt(cell);
    EXPECT_TRUE(screenShows());
  }
}

TEST(BoardCanvas, ShowInfoShowsAModalInformationBoxAndReturnsOnceItIsClosed) {
  BoardCanvas canvas{CellPictureSet{}};
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  const std::string text = CatSurroundedText(12);

  const testing::ModalBoxSighting box =
      testing::CloseModalBoxOpenedBy([&] { canvas.ShowInfo(text, GameOverCaption); });

  ASSERT_TRUE(box.seen);
  EXPECT_FALSE(box.timedOut);
  EXPECT_EQ(box.caption, ToQString(GameOverCaption));
  EXPECT_EQ(box.text, ToQString(text));
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_EQ(box.modality, Qt::ApplicationModal);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Presses arrive the way the platform delivers them: to the canvas's window, which decides
// what is a press and what is a double-click.
class BoardCanvasPresses : public ::testing::Test, public QObject {
 protected:
  void SetUp() override {
    canvas_.installEventFilter(this);
    canvas_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas_));
    window_ = canvas_.windowHandle();
    ASSERT_NE(window_, nullptr);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) ++doubleClicks_;
    return false;
  }

  BoardCanvas canvas_{CellPictureSet{}};
  QSignalSpy presses_{&canvas_, &BoardCanvas::BoardPressed};
  QWindow* window_ = nullptr;
  int doubleClicks_ = 0;
};

TEST_F(BoardCanvasPresses, APlainLeftPressIsReportedAtItsPoint) {
  QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(284, 220));
  QTest::mouseClick(window_, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                    QPoint(3, 439));
  ASSERT_EQ(presses_.count(), 2);
  EXPECT_EQ(presses_.at(0), (QList<QVariant>{284, 220}));
  EXPECT_EQ(presses_.at(1), (QList<QVariant>{3, 439}));
}

TEST_F(BoardCanvasPresses, TheSecondPressOfADoubleClickIsNotReported) {
  QTest::mouseDClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
  ASSERT_EQ(doubleClicks_, 1) << "the platform did not see a double-click";
  EXPECT_EQ(presses_.count(), 1);
  QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
  EXPECT_EQ(presses_.count(), 2);
}

TEST_F(BoardCanvasPresses, OtherButtonsAreIgnored) {
  QTest::mouseClick(window_, Qt::RightButton, Qt::NoModifier, QPoint(284, 220));
  QTest::mouseClick(window_, Qt::MiddleButton, Qt::NoModifier, QPoint(284, 220));
  QTest::mouseDClick(window_, Qt::RightButton, Qt::NoModifier, QPoint(284, 220));
  EXPECT_EQ(presses_.count(), 0);
}

// With fractional scaling a press falls between logical pixels; it belongs to the one it is in.
TEST_F(BoardCanvasPresses, AFractionalPositionIsFlooredNotRounded) {
  const QPointF point(100.7, 50.6);
  QMouseEvent press(QEvent::MouseButtonPress, point, canvas_.mapToGlobal(point), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas_, &press);
  ASSERT_EQ(presses_.count(), 1);
  EXPECT_EQ(presses_.at(0), (QList<QVariant>{100, 50}));
}

}  // namespace
}  // namespace morlune
