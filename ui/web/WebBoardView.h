// The board view of the browser page: the shared surface, presented on the page's canvas a
// rectangle at a time with the keyboard cursor's ring over it, and the game's messages shown in
// the page's modal dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "morlune/CellPicture.h"
#include "morlune/SurfaceView.h"

namespace morlune {

class WebBoardView final : public SurfaceView {
 public:
  // The larger pictures of `scaledSizes` are asked of `takeScaledSet` when a display first
  // needs them; the page hands each set over before it shows the board at a scale that needs it.
  WebBoardView(CellPictureSet pictures, std::span<const int> scaledSizes,
               std::function<ScaledPictureSet(int size)> takeScaledSet);

  // Returns only after the player has closed the dialog: the page's script suspends the game
  // here until OK, so the view calls come in the same order as on the desktop.
  void ShowInfo(std::string_view text, std::string_view caption) override;

  // Has the whole shown board put on the canvas at the next Flush: when the board opens, and
  // whenever the browser has thrown the canvas's pixels away.
  void PresentAll();

  // Puts on the canvas what has changed since the last time, as one rectangle: the page asks
  // after each command, so that a new game's 131 draws reach the canvas once.
  void Flush();

 protected:
  void SurfaceChanged(const PixelRect& changed) override;
  ScaledPictureSet LoadScaledPictures(int size) override { return takeScaledSet_(size); }

 private:
  void Present(const PixelRect& rect);
  // Puts the ring's pixels over the part of `device`, held in rgba_, that it meets.
  void PutCursorOver(const ShownBoard& shown, const PixelRect& device);

  std::function<ScaledPictureSet(int size)> takeScaledSet_;
  std::vector<std::uint8_t> rgba_;  // the rectangle being handed to the page, grown as needed
  PixelRect pending_;               // changed, in board pixels, and not yet on the canvas
};

}  // namespace morlune
