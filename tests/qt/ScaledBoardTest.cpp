// The board on a scaled screen: run once for each scale the build registers (QT_SCALE_FACTOR),
// with the real window, the real pictures and presses delivered in device pixels, the way the
// windowing system reports them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <vector>

#include "BoardCanvas.h"
#include "MainWindow.h"
#include "ScriptedClock.h"
#include "ShownBoardCheck.h"
#include "morlune/BoardGeometry.h"
#include "morlune/GameController.h"

namespace morlune {
namespace {

class ScaledBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.FitClientToBoard();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    qwindow_ = window_.windowHandle();
    ASSERT_NE(qwindow_, nullptr);
    scale_ = qwindow_->devicePixelRatio();
    // Every scale a desktop offers is a whole number of eighths.
    eighths_ = static_cast<int>(std::lround(scale_ * 8));
    ASSERT_DOUBLE_EQ(eighths_ / 8.0, scale_);
    canvasOrigin_ = window_.Canvas().mapTo(&window_, QPoint(0, 0));
  }

  // The board pixel under a device pixel of the board: floor(device / scale), exactly.
  int BoardPixelOf(int device) const { return device * 8 / eighths_; }
  // The first device pixel of a board pixel.
  int FirstDevicePixelOf(int board) const { return (board * eighths_ + 7) / 8; }

  // A left click at device pixel (x, y) of the board, as the windowing system reports one:
  // window coordinates in whole device pixels, which Qt divides by the scale.
  void ClickDevicePixel(int x, int y) {
    const QPointF native(std::lround(canvasOrigin_.x() * scale_) + x,
                         std::lround(canvasOrigin_.y() * scale_) + y);
    const QPointF local = native / scale_;
    const QPointF global = local + QPointF(qwindow_->position());
    qt_handleMouseEvent(qwindow_, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp_);
    qt_handleMouseEvent(qwindow_, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp_);
    timestamp_ += 1000;  // far apart, so no two clicks make a double-click
  }

  QImage ShownOnCanvas() {
    const QPixmap grabbed = window_.Canvas().grab();
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
  }

  // What the window's backing store holds of the canvas, in device pixels: what the repaints
  // so far have put there for the screen, cut to the board. (The offscreen screen's own grab
  // is cut to the window's size in logical pixels.)
  QImage CanvasOnScreen() {
    QBackingStore* store = window_.backingStore();
    const auto* image = store != nullptr ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (image == nullptr) return {};
    return image->copy(static_cast<int>(std::lround(canvasOrigin_.x() * scale_)),
                       static_cast<int>(std::lround(canvasOrigin_.y() * scale_)),
                       static_cast<int>(std::lround(BoardWidth * scale_)),
                       static_cast<int>(std::lround(BoardHeight * scale_)));
  }

  testing::ScriptedClock clock_;
  GameController controller_{clock_};
  MainWindow window_{controller_};
  QWindow* qwindow_ = nullptr;
  double scale_ = 1.0;
  int eighths_ = 8;
  QPoint canvasOrigin_;
  int timestamp_ = 1000;
};

TEST_F(ScaledBoard, TheBoardStartsOnADevicePixelEdgeAndKeepsItsBoardPixels) {
  EXPECT_EQ(window_.Canvas().size(), QSize(BoardWidth, BoardHeight));
  EXPECT_EQ(canvasOrigin_.x() * eighths_ % 8, 0);
  EXPECT_EQ(canvasOrigin_.y() * eighths_ % 8, 0) << "the board starts at y " << canvasOrigin_.y();
  EXPECT_EQ(window_.menuBar()->height(), canvasOrigin_.y());
}

// Across the left, right, top and bottom edges of discs in an even and an odd row, every
// device pixel from two board pixels outside to two inside is reported as the board pixel it
// lies in.
TEST_F(ScaledBoard, EveryDevicePixelAcrossADiscsEdgesPressesTheBoardPixelItLiesIn) {
  QSignalSpy presses(&window_.Canvas(), &BoardCanvas::BoardPressed);
  std::vector<QPoint> expected;
  auto sweep = [&](int fromBoard, int toBoard, bool horizontal, int across) {
    for (int device = FirstDevicePixelOf(fromBoard); device < FirstDevicePixelOf(toBoard);
         ++device) {
      const int fixed = FirstDevicePixelOf(across);
      horizontal ? ClickDevicePixel(device, fixed) : ClickDevicePixel(fixed, device);
      expected.push_back(horizontal ? QPoint(BoardPixelOf(device), across)
                                    : QPoint(across, BoardPixelOf(device)));
    }
  };
  for (const CellIndex cell : {61, 13}) {
    const PixelPoint origin = CellOrigin(cell);
    const int middleX = origin.x + CellImageSize / 2;
    const int middleY = origin.y + CellImageSize / 2;
    sweep(origin.x - 2, origin.x + 3, true, middleY);                                   // left edge
    sweep(origin.x + CellImageSize - 3, origin.x + CellImageSize + 2, true, middleY);   // right
    sweep(origin.y - 2, origin.y + 3, false, middleX);                                  // top edge
    sweep(origin.y + CellImageSize - 3, origin.y + CellImageSize + 2, false, middleX);  // bottom
  }
  ASSERT_EQ(presses.count(), static_cast<int>(expected.size()));
  int wrong = 0;
  for (int i = 0; i < presses.count(); ++i) {
    const QPoint seen(presses.at(i).at(0).toInt(), presses.at(i).at(1).toInt());
    if (seen != expected[static_cast<std::size_t>(i)]) {
      ++wrong;
      ADD_FAILURE() << "press " << i << " went to " << seen.x() << "," << seen.y() << ", not to "
                    << expected[static_cast<std::size_t>(i)].x() << ","
                    << expected[static_cast<std::size_t>(i)].y();
    }
  }
  EXPECT_EQ(wrong, 0);
}

// In a game: the grey device column beside a disc is refused, the disc's own last (or first)
// device column walls the cell.
TEST_F(ScaledBoard, TheGameTakesAPressExactlyWhereTheBoardPixelUnderItIsNotGray) {
  controller_.StartNewGame(window_.Canvas());
  // Open cells in the top rows, out of the cat's reach for the two turns this takes.
  std::vector<CellIndex> open;
  for (CellIndex cell = 2; cell <= 21 && open.size() < 2; ++cell) {
    if (controller_.Cells()[static_cast<std::size_t>(cell)] == OpenCell) open.push_back(cell);
  }
  ASSERT_EQ(open.size(), 2u);

  // Rightwards over the right edge of the first cell's disc, on its middle row.
  const PixelPoint first = CellOrigin(open[0]);
  const int middleRow = FirstDevicePixelOf(first.y + CellImageSize / 2);
  const int lastDiscColumn = FirstDevicePixelOf(first.x + CellImageSize) - 1;
  ASSERT_NE(window_.Canvas().ColorAt(BoardPixelOf(lastDiscColumn), first.y + 20), BackgroundGray);
  ClickDevicePixel(lastDiscColumn + 1, middleRow);
  EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(open[0])], OpenCell)
      << "a press on the grey beside the disc walled it";
  ClickDevicePixel(lastDiscColumn, middleRow);
  EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(open[0])], PlayerWall)
      << "a press on the disc's last device column was refused";

  // Leftwards over the left edge of the second.
  const PixelPoint second = CellOrigin(open[1]);
  const int firstDiscColumn = FirstDevicePixelOf(second.x);
  const int secondMiddleRow = FirstDevicePixelOf(second.y + CellImageSize / 2);
  ClickDevicePixel(firstDiscColumn - 1, secondMiddleRow);
  EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(open[1])], OpenCell);
  ClickDevicePixel(firstDiscColumn, secondMiddleRow);
  EXPECT_EQ(controller_.Cells()[static_cast<std::size_t>(open[1])], PlayerWall);
}

// What reaches the screen is the buffer drawn for this scale, pixel for pixel: at 100% the
// board itself, otherwise the board drawn from the larger pictures.
TEST_F(ScaledBoard, TheCanvasShowsTheBufferDrawnForItsScaleOneToOne) {
  controller_.StartNewGame(window_.Canvas());
  const QImage shown = ShownOnCanvas();
  const ShownBoard buffer = window_.Canvas().Shown();
  EXPECT_EQ(buffer.pictureSize * 8, CellImageSize * eighths_);
  ASSERT_EQ(shown.size(), QSize(buffer.width, buffer.height));
  EXPECT_EQ(buffer.width * 8, BoardWidth * eighths_);
  if (eighths_ == 8) {
    EXPECT_EQ(buffer.pixels, window_.Canvas().Surface().Pixels());
  }
  long differing = 0;
  for (int y = 0; y < buffer.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const SurfacePixel* expected = buffer.pixels + static_cast<std::ptrdiff_t>(y) * buffer.width;
    for (int x = 0; x < buffer.width; ++x)
      differing += (line[x] | 0xFF000000u) != expected[x] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

// The keyboard cursor's ring over the board drawn for this scale: its patch lands one to one
// on the device pixels of its cell's area and nowhere else, on a grab and on the screen, where
// moving and hiding it leave nothing behind.
TEST_F(ScaledBoard, TheCursorRingLiesOneToOneOverItsCellsAreaOnly) {
  controller_.StartNewGame(window_.Canvas());
  BoardCanvas& canvas = window_.Canvas();
  const int pictureSize = canvas.Shown().pictureSize;
  EXPECT_EQ(pictureSize * 8, CellImageSize * eighths_);
  const auto screenShows = [&] {
    return testing::ScreenComesToShow(
        [&] { return CanvasOnScreen(); },
        [&](const QImage& onScreen) { return testing::ShowsBoardWithCursor(onScreen, canvas); });
  };
  for (const CellIndex cell : {StartCell, 1, 22, 121, StartCell + 1}) {
    SCOPED_TRACE(cell);
    canvas.ShowCursorAt(cell);
    const PixelRect where = ToDeviceRect(CursorArea(cell), pictureSize);
    EXPECT_EQ(canvas.CursorPatch().where, where);
    const QImage shown = ShownOnCanvas();
    EXPECT_TRUE(testing::ShowsBoardWithCursor(shown, canvas));
    EXPECT_GT(testing::CountColorIn(shown, where, CursorInkColor), 40);
    EXPECT_GT(testing::CountColorIn(shown, where, CursorHaloColor), 20);
    EXPECT_TRUE(screenShows());
  }
  canvas.ShowCursorAt(NoCell);
  EXPECT_TRUE(screenShows());
}

// At 200% the discs' edges are drawn at the screen's resolution: blocks of 2 by 2 device
// pixels that would all be alike in an enlarged 40-pixel picture differ within themselves.
TEST_F(ScaledBoard, AtTwiceTheScaleTheBoardIsNotEnlargedPixels) {
  ASSERT_EQ(eighths_, 16) << "registered for the scale of 2 only";
  controller_.StartNewGame(window_.Canvas());
  const QImage shown = ShownOnCanvas();
  ASSERT_EQ(shown.size(), QSize(2 * BoardWidth, 2 * BoardHeight));
  long edgeBlocks = 0;
  long mixedBlocks = 0;
  for (int y = 0; y < BoardHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      const QRgb block[] = {shown.pixel(2 * x, 2 * y), shown.pixel(2 * x + 1, 2 * y),
                            shown.pixel(2 * x, 2 * y + 1), shown.pixel(2 * x + 1, 2 * y + 1)};
      // Where the board pixel is a blend, it lies on an edge of a disc or a glyph.
      const Color board = window_.Canvas().ColorAt(x, y);
      const bool edge = board != BackgroundGray && board != 0x00FFFFFFu && board != 0u;
      if (!edge) continue;
      ++edgeBlocks;
      if (block[0] != block[1] || block[0] != block[2] || block[0] != block[3]) ++mixedBlocks;
    }
  }
  ASSERT_GT(edgeBlocks, 1000);
  // Most edge blocks hold more than one shade; an enlarged picture would hold none.
  EXPECT_GT(mixedBlocks * 2, edgeBlocks) << mixedBlocks << " of " << edgeBlocks;
}

}  // namespace
}  // namespace morlune
