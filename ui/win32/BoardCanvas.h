// The board as the player sees it: a 544 by 440 child window that draws the cell pictures
// into the board's back buffer, presents that buffer with the keyboard cursor's ring over it,
// shows the game's messages and reports left presses. It knows nothing of the game; whoever
// receives the presses does. It holds the keyboard focus when the main window gives it, so that
// a screen reader finds the focus on the board, but keeps no key: each goes on to its parent.
// At a DPI above 96 the window is the board at that scale, showing the board drawn from the
// larger pictures; presses are taken back to the board's own pixels. What a screen reader
// asks of the window is answered by the board's automation, once it is given one.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string_view>

#include "BoardAutomation.h"
#include "MessageWindow.h"
#include "morlune/CellPicture.h"
#include "morlune/CoreTypes.h"
#include "morlune/SurfaceView.h"

namespace morlune {

class BoardCanvas final : public SurfaceView, public MessageWindow {
 public:
  // Called with the board pixel of every plain left press.
  using PressHandler = std::function<void(int x, int y)>;

  // Creates the child window at the parent's client origin, the board's size at the parent's
  // DPI.
  BoardCanvas(HWND parent, CellPictureSet pictures, PressHandler onPress);
  // With the larger pictures of these sizes too, decoded from the program's resources for
  // screens above 96 DPI.
  BoardCanvas(HWND parent, CellPictureSet pictures, std::span<const int> scaledSizes,
              PressHandler onPress);

  void ShowInfo(std::string_view text, std::string_view caption) override;

  UINT Dpi() const { return dpi_; }

  // Answers UI Automation's clients from now on; null stops that. It must outlive the window
  // or be taken back first.
  void SetAutomation(BoardAutomation* automation) { automation_ = automation; }

  // Sizes the window for the board at this DPI and shows the pictures made for it.
  void ApplyDpi(UINT dpi);

  static constexpr const wchar_t* ClassName = L"MorluneBoardCanvas";

 private:
  void SurfaceChanged(const PixelRect& changed) override;
  ScaledPictureSet LoadScaledPictures(int size) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Present(HDC target) const;

  PressHandler onPress_;
  BoardAutomation* automation_ = nullptr;
  UINT dpi_ = 96;
};

}  // namespace morlune
