// The board as the player sees it: a fixed 544 by 440 widget that draws the cell pictures
// into its own back buffer, presents that buffer with the keyboard cursor's ring over it,
// shows the game's messages and reports left presses and the board's keys. It knows nothing
// of the game; whoever listens to BoardPressed and BoardKeyPressed does.
// On a scaled desktop it shows the board drawn at the screen's resolution from the larger
// pictures, while presses and the game's reading of pixels stay on the board's own pixels.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <span>
#include <string_view>

#include "morlune/BoardCursor.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/SurfaceView.h"

class QKeyEvent;

namespace morlune {

// The board's key for a key the player pressed, if it is one: an arrow, Enter (on either
// side of the keyboard) or Space, pressed alone.
std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event);

class BoardCanvas final : public QWidget, public SurfaceView {
  Q_OBJECT

 public:
  explicit BoardCanvas(CellPictureSet pictures, QWidget* parent = nullptr);
  // With the larger pictures of these sizes too, decoded from the program's resources for
  // scaled screens.
  BoardCanvas(CellPictureSet pictures, std::span<const int> scaledSizes, QWidget* parent = nullptr);

  void ShowInfo(std::string_view text, std::string_view caption) override;

 signals:
  // A plain left press at board pixel (x, y).
  void BoardPressed(int x, int y);
  // One of the board's keys, while the board has the keyboard.
  void BoardKeyPressed(morlune::BoardKey key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void SurfaceChanged(const PixelRect& changed) override;
  ScaledPictureSet LoadScaledPictures(int size) override;

 private:
  // A press as the window received it, where its position still has the fraction that a
  // scaled screen's device pixels give it; the widget's own event has it rounded.
  struct WindowPress {
    QPointF position;
    quint64 timestamp = 0;
  };

  QPointer<QWindow> watchedWindow_;
  std::optional<WindowPress> windowPress_;
};

}  // namespace morlune
