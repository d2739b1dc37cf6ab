#include "PixelModelView.h"

#include <array>
#include <stdexcept>

#include "TestPictures.h"

namespace morlune::testing {
namespace {

constexpr SurfacePixel White = 0xFFFFFFFF;
constexpr SurfacePixel Gray = ToSurfacePixel(BackgroundGray);

// The glyphs differ only in the marker's color; what matters for the rules is that the disc
// is not gray and the corners are.
constexpr std::array<SurfacePixel, CellImageCount> MarkerColors{White, 0xFF000000, 0xFF101010,
                                                                0xFF202020};

constexpr SurfacePixel MarkerColor(CellImage image) {
  return MarkerColors[CellImageSlot(image)];
}

// Pixel centers sit half a pixel in, so the disc is symmetric. A pixel is on the disc when its
// center lies within radius 20. For example, corner (0,0) has dx = dy = -19.5, and 760.5 > 400, so
// it is Gray. The marker spans x and y in [14, 26), which holds MarkerOffset 20.
CellPicture MakePicture(CellImage image) {
  CellPicture picture;
  for (int y = 0; y < CellImageSize; ++y) {
    for (int x = 0; x < CellImageSize; ++x) {
      const double dx = x + 0.5 - CellImageSize / 2.0;
      const double dy = y + 0.5 - CellImageSize / 2.0;
      const bool onDisc = dx * dx + dy * dy <= (CellImageSize / 2.0) * (CellImageSize / 2.0);
      const bool marker = x >= 14 && x < 26 && y >= 14 && y < 26;
      picture.pixels[PixelIndex(x, y)] = !onDisc ? Gray : (marker ? MarkerColor(image) : White);
    }
  }
  return picture;
}

}  // namespace

PixelModelView::PixelModelView() : SurfaceView(Pictures()) {}

const CellPictureSet& PixelModelView::Pictures() {
  // A function-local static, built on the first call only and then shared by every PixelModelView
  // and by ShownImage's lookups.
  static const CellPictureSet pictures = [] {
    CellPictureSet made;
    for (const CellImage image : AllCellImages)
      made.Set(image, MakePicture(image));
    return made;
  }();
  return pictures;
}

void PixelModelView::DrawCell(CellImage image, CellIndex cell, bool keyed) {
  // Logged before drawing so Calls() keeps the controller's order. ShowInfo below only logs and
  // does not reach the base class.
  calls_.push_back({ViewCall::Kind::Draw, {image, cell, keyed}, {}});
  SurfaceView::DrawCell(image, cell, keyed);
}

void PixelModelView::ShowInfo(std::string_view text, std::string_view caption) {
  calls_.push_back({ViewCall::Kind::Info, {}, {std::string(text), std::string(caption)}});
}

// Draws and Messages filter the one ordered log, keeping each kind's relative order.
std::vector<DrawCall> PixelModelView::Draws() const {
  std::vector<DrawCall> draws;
  for (const ViewCall& call : calls_) {
    if (call.kind == ViewCall::Kind::Draw) draws.push_back(call.draw);
  }
  return draws;
}

std::vector<Message> PixelModelView::Messages() const {
  std::vector<Message> messages;
  for (const ViewCall& call : calls_) {
    if (call.kind == ViewCall::Kind::Info) messages.push_back(call.message);
  }
  return messages;
}

// Reads one pixel at the marker offset within the cell's square and converts it back to a surface
// pixel to compare with the marker table. A cell whose marker pixel matches none of the colors,
// such as one never drawn, throws logic_error.
CellImage ShownImage(const BoardSurface& surface, CellIndex cell) {
  const PixelPoint origin = CellOrigin(cell);
  const Color marker = surface.ColorAt(origin.x + PixelModelView::MarkerOffset,
                                       origin.y + PixelModelView::MarkerOffset);
  for (const CellImage image : AllCellImages) {
    if (ToSurfacePixel(marker) == MarkerColor(image)) return image;
  }
  throw std::logic_error("cell " + std::to_string(cell) + " shows no picture");
}

}  // namespace morlune::testing
