// The board as the player sees it: a fixed 544 by 440 widget that draws the cell pictures
// into its own back buffer, presents that buffer, shows the game's messages and reports
// left presses. It knows nothing of the game; whoever listens to BoardPressed does.
#pragma once

#include <QWidget>
#include <string_view>

#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/SurfaceView.h"

namespace morlune {

class BoardCanvas final : public QWidget, public SurfaceView {
  Q_OBJECT

 public:
  explicit BoardCanvas(CellPictureSet pictures, QWidget* parent = nullptr);

  void ShowInfo(std::string_view text, std::string_view caption) override;

 signals:
  // A plain left press at board pixel (x, y).
  void BoardPressed(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void SurfaceChanged(const PixelRect& changed) override;
};

}  // namespace morlune
