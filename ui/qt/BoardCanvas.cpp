#include "BoardCanvas.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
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

BoardCanvas::BoardCanvas(CellPictureSet pictures, QWidget* parent)
    : BoardCanvas(std::move(pictures), std::vector<int>{}, parent) {}

BoardCanvas::BoardCanvas(CellPictureSet pictures, std::vector<int> scaledSizes, QWidget* parent)
    : QWidget(parent), SurfaceView(std::move(pictures), std::move(scaledSizes)) {
  setFixedSize(BoardWidth, BoardHeight);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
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

}  // namespace morlune
