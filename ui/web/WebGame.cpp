// The program behind the page. The page's script calls these functions: it hands over the
// decoded pictures, opens the board, and forwards menu commands and board presses. The
// controller lives as long as the page.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "PageCalls.h"
#include "RgbaPixels.h"
#include "WebBoardView.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardSurface.h"
#include "morlune/GameController.h"
#include "morlune/MillisecondClock.h"

namespace {

morlune::SteadyMillisecondClock steadyClock;
morlune::GameController controller(steadyClock);

// The page decodes each picture into the inbox and then names the picture it holds.
std::array<std::uint8_t, morlune::PictureRgbaBytes> pictureInbox;
morlune::CellPictureSet pictures;

std::optional<morlune::WebBoardView> view;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* morlune_picture_inbox() {
  return pictureInbox.data();
}

// `image` counts the pictures in CellImage order: empty, cat, cross, fence.
EMSCRIPTEN_KEEPALIVE void morlune_accept_picture(int image) {
  if (image < 0 || image > static_cast<int>(morlune::FenceImage) || view) return;
  pictures.Set(static_cast<morlune::CellImage>(image), morlune::PictureFromRgba(pictureInbox));
}

// Shows the board as it stands before any game, all background, while the pictures are still
// on their way: a fresh surface is what the board's own surface holds until a game starts.
EMSCRIPTEN_KEEPALIVE void morlune_show_first_frame() {
  if (view) return;
  const morlune::BoardSurface blank;
  const morlune::PixelRect whole{0, 0, morlune::BoardWidth, morlune::BoardHeight};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(whole.width) * whole.height *
                                 morlune::RgbaBytesPerPixel);
  morlune::CopyRectAsRgba(blank, whole, rgba.data());
  morlune_page_present(rgba.data(), whole.x, whole.y, whole.width, whole.height);
}

// Creates the board with the pictures accepted so far, and presents it.
EMSCRIPTEN_KEEPALIVE void morlune_open_board() {
  if (view) return;
  view.emplace(pictures);
  view->PresentAll();
}

EMSCRIPTEN_KEEPALIVE void morlune_present_all() {
  if (view) view->PresentAll();
}

EMSCRIPTEN_KEEPALIVE void morlune_start_game() {
  if (view) controller.StartNewGame(*view);
}

// May suspend in a message; the page waits for the promise the call returns.
EMSCRIPTEN_KEEPALIVE void morlune_press(int x, int y) {
  if (view) controller.HandleBoardPress(*view, x, y);
}

// What the page's tests read back: the surface as the game sees it, and the game's state.
EMSCRIPTEN_KEEPALIVE std::uint32_t morlune_color_at(int x, int y) {
  return view ? view->ColorAt(x, y) : morlune::UnreadableColor;
}

EMSCRIPTEN_KEEPALIVE const morlune::SurfacePixel* morlune_surface_pixels() {
  return view ? view->Surface().Pixels() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int morlune_game_state() {
  return static_cast<int>(controller.State());
}

EMSCRIPTEN_KEEPALIVE int morlune_cat_cell() {
  return controller.CatCell();
}

EMSCRIPTEN_KEEPALIVE int morlune_cell_code(int cell) {
  if (cell < 1 || cell > morlune::CellCount) return -1;
  return controller.Cells()[static_cast<std::size_t>(cell)];
}

}  // extern "C"
