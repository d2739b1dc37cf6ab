// A BoardView for tests that keeps real pixels: the board's own surface, drawn with
// stand-in pictures whose discs are non-gray and whose corners are exactly BackgroundGray,
// so presses on gaps, margins and corners are refused for the same reason as on screen.
#pragma once

#include <string>
#include <vector>

#include "morlune/BoardSurface.h"
#include "morlune/SurfaceView.h"

namespace morlune::testing {

struct DrawCall {
  CellImage image;
  CellIndex cell;
  bool keyed;
  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

struct Message {
  std::string text;
  std::string caption;
  friend bool operator==(const Message&, const Message&) = default;
};

// Every call the controller made, in order: a draw or a message.
struct ViewCall {
  enum class Kind { Draw, Info } kind;
  DrawCall draw{};
  Message message{};
};

// The shared surface view with a log of every call the controller made.
class PixelModelView final : public SurfaceView {
 public:
  PixelModelView();

  void DrawCell(CellImage image, CellIndex cell, bool keyed) override;
  void ShowInfo(std::string_view text, std::string_view caption) override;

  const std::vector<ViewCall>& Calls() const { return calls_; }
  std::vector<DrawCall> Draws() const;
  std::vector<Message> Messages() const;
  void ForgetCalls() { calls_.clear(); }

  // The stand-in pictures, so tests can tell which picture a disc shows.
  static const CellPictureSet& Pictures();
  // A pixel inside the disc that tells the four pictures apart.
  static constexpr int MarkerOffset = 20;

 private:
  void SurfaceChanged(const PixelRect&) override {}  // nothing to present

  std::vector<ViewCall> calls_;
};

// Which picture the disc of a cell shows on the surface, judged by its marker pixel.
CellImage ShownImage(const BoardSurface& surface, CellIndex cell);

}  // namespace morlune::testing
