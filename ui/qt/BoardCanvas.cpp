#include "BoardCanvas.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSpacerItem>
#include <utility>

#include "CellPictureLoader.h"
#include "DevicePixels.h"
#include "QtText.h"

namespace morlune {

std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event) {
  // The keypad's keys count as the main ones: its Enter, and its arrows with Num Lock off.
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return BoardKey::Left;
    case Qt::Key_Right:
      return BoardKey::Right;
    case Qt::Key_Up:
      return BoardKey::Up;
    case Qt::Key_Down:
      return BoardKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return BoardKey::Activate;
    default:
      return std::nullopt;
  }
}

BoardCanvas::BoardCanvas(CellPictureSet pictures, QWidget* parent)
    : BoardCanvas(std::move(pictures), std::span<const int>{}, parent) {}

BoardCanvas::BoardCanvas(CellPictureSet pictures, std::span<const int> scaledSizes, QWidget* parent)
    : QWidget(parent), SurfaceView(std::move(pictures), scaledSizes) {
  setFixedSize(BoardWidth, BoardHeight);
  setCursor(Qt::ArrowCursor);
  // The board takes the keyboard, by a click or a Tab too. It draws no focus frame: the
  // cursor's ring, once a key shows it, is all the player needs to see.
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel it is asked for, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ScaledPictureSet BoardCanvas::LoadScaledPictures(int size) {
  return LoadScaledPictureSet(size);
}

void BoardCanvas::SurfaceChanged(const PixelRect& changed) {
  update(changed.x, changed.y, changed.width, changed.height);
}

void BoardCanvas::ShowInfo(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Information, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  this);
  box.setWindowModality(Qt::ApplicationModal);
  // A box sized for a short text is narrow, and a window manager shortens a caption its title
  // bar cannot hold beside the icon and the buttons ("游戏结束" became "游…"). The box is made
  // wide enough for the caption in a title bar's larger, bold type, with room for those.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  const QFontMetrics title(titleFont);
  const int captionRoom = title.horizontalAdvance(ToQString(caption)) + 8 * title.height();
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(captionRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  // The screen may have changed since the last paint; the pictures follow its scale. A change
  // asks for one more, whole repaint, which then finds the scale settled.
  const double ratio = devicePixelRatioF();
  SetDeviceScale(ratio);
  const ShownBoard shown = Shown();
  // Wraps the shown buffer without copying it; its pixels are already RGB32.
  QImage buffer(reinterpret_cast<const uchar*>(shown.pixels), shown.width, shown.height,
                shown.bytesPerLine, QImage::Format_RGB32);
  const double bufferScale = static_cast<double>(shown.pictureSize) / CellImageSize;
  QPainter painter(this);
  // Pictures made for this scale land one to one on the device pixels. For a scale they were
  // not made for, the next larger ones are scaled down smoothly; the board's own 40-pixel
  // pictures, when nothing larger is at hand, are enlarged as crisp blocks.
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        shown.pictureSize != CellImageSize && bufferScale != ratio);
  const QRect exposed = event->rect();
  const QRectF source(exposed.x() * bufferScale, exposed.y() * bufferScale,
                      exposed.width() * bufferScale, exposed.height() * bufferScale);
  painter.drawImage(QRectF(exposed), buffer, source);

  // The ring lies over the board, never in it: its patch of the shown board goes on top, by
  // the same transform, so it is as crisp as the discs below it. The painter's clip keeps it
  // to the area being painted.
  const ShownPatch patch = CursorPatch();
  if (patch.where.width > 0 && patch.where.height > 0) {
    const QImage ring(
        reinterpret_cast<const uchar*>(patch.pixels.data()), patch.where.width, patch.where.height,
        patch.where.width * static_cast<int>(sizeof(SurfacePixel)), QImage::Format_RGB32);
    const QRectF target(patch.where.x / bufferScale, patch.where.y / bufferScale,
                        patch.where.width / bufferScale, patch.where.height / bufferScale);
    painter.drawImage(target, ring, QRectF(ring.rect()));
  }
}

void BoardCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Presses are read first where the window receives them (see mousePressEvent).
  QWindow* window = this->window()->windowHandle();
  if (window != nullptr && window != watchedWindow_) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    window->installEventFilter(this);
    watchedWindow_ = window;
  }
}

bool BoardCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<const QMouseEvent*>(event);
    windowPress_ = WindowPress{press->position(), press->timestamp()};
  }
  return QWidget::eventFilter(watched, event);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // On a scaled screen a press falls between board pixels, and Qt rounds the position it gives
  // the widget: a press on a disc's last device column could land on the grey beside it. The
  // window saw the same press unrounded; the board starts a whole number of pixels into it.
  QPointF position = event->position();
  if (windowPress_ && windowPress_->timestamp == event->timestamp()) {
    position = windowPress_->position - QPointF(mapTo(window(), QPoint(0, 0)));
  }
  windowPress_.reset();
  const QPoint pixel = BoardPixelAt(position);
  emit BoardPressed(pixel.x(), pixel.y());
}

void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // QWidget would turn the second press of a double-click into another press; here it counts
  // for nothing.
  event->accept();
}

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<BoardKey> key = BoardKeyOf(*event)) {
    event->accept();
    emit BoardKeyPressed(*key);
    return;
  }
  // Anything else, Esc among them, goes on to the window.
  QWidget::keyPressEvent(event);
}

}  // namespace morlune
