// The program behind the page. The page's script calls these functions: it hands over the
// decoded pictures, opens the board, forwards menu commands, board presses, board keys and the
// cells a screen reader activates, and reads the cells' names for its accessible grid. The
// controller lives as long as the page.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "PageCalls.h"
#include "PageLanguage.h"
#include "RgbaPixels.h"
#include "WebBoardView.h"
#include "morlune/BoardCursor.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardInput.h"
#include "morlune/BoardSpeech.h"
#include "morlune/GameController.h"
#include "morlune/MillisecondClock.h"

namespace {

morlune::SteadyMillisecondClock steadyClock;
morlune::GameController controller(steadyClock, morlune::PageCatalog());

// The larger pictures' sizes the site carries (ui/web/CMakeLists.txt).
constexpr int ScaledPictureSizes[] = {MORLUNE_WEB_PICTURE_SIZES};
constexpr int LargestPictureSize =
    *std::max_element(std::begin(ScaledPictureSizes), std::end(ScaledPictureSizes));

// The page decodes each picture into the inbox and then names the picture it holds.
std::array<std::uint8_t, static_cast<std::size_t>(LargestPictureSize) * LargestPictureSize *
                             morlune::RgbaBytesPerPixel>
    pictureInbox;
morlune::CellPictureSet pictures;
// The larger pictures handed over and not yet taken by the view, which takes a set when a
// display first needs it.
std::vector<morlune::ScaledPictureSet> scaledSets;

morlune::ScaledPictureSet TakeScaledSet(int size) {
  const auto set =
      std::find_if(scaledSets.begin(), scaledSets.end(),
                   [size](const morlune::ScaledPictureSet& s) { return s.Size() == size; });
  if (set == scaledSets.end()) return morlune::ScaledPictureSet(size);
  morlune::ScaledPictureSet taken = std::move(*set);
  scaledSets.erase(set);
  return taken;
}

std::optional<morlune::WebBoardView> view;
// The one way in for what the player does to the board, with the keyboard cursor; it exists
// once the view does.
std::optional<morlune::BoardInput> input;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* morlune_picture_inbox() {
  return pictureInbox.data();
}

// `image` counts the pictures in CellImage order: empty, cat, cross, fence.
EMSCRIPTEN_KEEPALIVE void morlune_accept_picture(int image) {
  if (image < 0 || image > static_cast<int>(morlune::FenceImage) || view) return;
  pictures.Set(
      static_cast<morlune::CellImage>(image),
      morlune::PictureFromRgba(std::span(pictureInbox).first<morlune::PictureRgbaBytes>()));
}

// The inbox holds picture `image` drawn `size` pixels square; a size not in the list above is
// refused. Sets may come after the board has opened, each before the page shows the board at a
// scale that needs it.
EMSCRIPTEN_KEEPALIVE void morlune_accept_scaled_picture(int size, int image) {
  const auto& sizes = ScaledPictureSizes;
  if (image < 0 || image > static_cast<int>(morlune::FenceImage) ||
      std::find(std::begin(sizes), std::end(sizes), size) == std::end(sizes)) {
    return;
  }
  auto set = std::find_if(scaledSets.begin(), scaledSets.end(),
                          [size](const morlune::ScaledPictureSet& s) { return s.Size() == size; });
  if (set == scaledSets.end())
    set = scaledSets.insert(scaledSets.end(), morlune::ScaledPictureSet(size));
  const auto bytes = static_cast<std::size_t>(size) * size * morlune::RgbaBytesPerPixel;
  set->Set(static_cast<morlune::CellImage>(image),
           morlune::ScaledPictureFromRgba(size, std::span(pictureInbox).first(bytes)));
}

// The size of the larger pictures a display of `scale` device pixels per board pixel is drawn
// from; 40 for the board's own.
EMSCRIPTEN_KEEPALIVE int morlune_picture_size_for_scale(double scale) {
  return morlune::ChooseDevicePictureSize(scale, ScaledPictureSizes);
}

// Creates the board with the pictures accepted so far, drawn for a display of `scale` device
// pixels per CSS pixel, and presents it.
EMSCRIPTEN_KEEPALIVE void morlune_open_board(double scale) {
  if (view) return;
  view.emplace(pictures,
               std::vector<int>(std::begin(ScaledPictureSizes), std::end(ScaledPictureSizes)),
               TakeScaledSet);
  view->SetDeviceScale(scale);
  input.emplace(controller, *view, morlune::PageCatalog());
  // Each turn goes to the page's live region, the one that ends a game before its box opens.
  input->SetAnnouncer([](const std::string& text) { morlune_page_announce(text.c_str()); });
  view->PresentAll();
  view->Flush();
}

// The display's scale changed: the board is drawn again from the pictures for it, if those
// are others. Returns the picture size now shown (40: the board's own pixels).
EMSCRIPTEN_KEEPALIVE int morlune_set_device_scale(double scale) {
  if (!view) return morlune::CellImageSize;
  const int size = view->SetDeviceScale(scale);
  view->Flush();
  return size;
}

EMSCRIPTEN_KEEPALIVE void morlune_present_all() {
  if (!view) return;
  view->PresentAll();
  view->Flush();
}

EMSCRIPTEN_KEEPALIVE void morlune_start_game() {
  if (!input) return;
  input->StartNewGame();
  view->Flush();
}

// May suspend in a message; the page waits for the promise the call returns.
EMSCRIPTEN_KEEPALIVE void morlune_press(int x, int y) {
  if (!input) return;
  input->Press(x, y);
  view->Flush();
}

// `key` counts the BoardKey values in order: Left, Right, Up, Down, Activate. Activate may wall
// a cell and end the game, so this too may suspend in a message.
EMSCRIPTEN_KEEPALIVE void morlune_key(int key) {
  if (!input || key < 0 || key > static_cast<int>(morlune::BoardKey::Activate)) return;
  input->Key(static_cast<morlune::BoardKey>(key));
  view->Flush();
}

// A cell that a screen reader activated in the page's grid: the cursor moves there and the
// cell takes the player's turn, which may end the game in a message, so this may suspend.
EMSCRIPTEN_KEEPALIVE void morlune_activate(int cell) {
  if (!input || !morlune::IsOnBoard(cell)) return;
  input->Activate(cell);
  view->Flush();
}

// What stands on a cell (CellContent's numbers: open, cat, fence, cross), for the page to ask
// for a cell's name again only when this has changed.
EMSCRIPTEN_KEEPALIVE int morlune_cell_content(int cell) {
  if (!morlune::IsOnBoard(cell)) return -1;
  return static_cast<int>(morlune::ContentOf(controller, cell));
}

// The cell's name as a screen reader reads it, in the page's language; valid until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* morlune_cell_name(int cell) {
  static std::string name;
  name = morlune::IsOnBoard(cell) ? morlune::CellName(controller, cell, morlune::PageCatalog())
                                  : std::string();
  return name.c_str();
}

// The keyboard cursor as the page and its tests see it: whether there is one yet (not before
// the first game), whether it is shown, and its cell, which it keeps while hidden.
EMSCRIPTEN_KEEPALIVE int morlune_cursor_exists() {
  return input && input->Cursor().Exists() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int morlune_cursor_shown() {
  return input && input->Cursor().Shown() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int morlune_cursor_cell() {
  return input ? input->Cursor().Cell() : morlune::NoCell;
}

// What the page's tests read back: the surface as the game sees it, and the game's state.
EMSCRIPTEN_KEEPALIVE std::uint32_t morlune_color_at(int x, int y) {
  return view ? view->ColorAt(x, y) : morlune::UnreadableColor;
}

EMSCRIPTEN_KEEPALIVE const morlune::SurfacePixel* morlune_surface_pixels() {
  return view ? view->Surface().Pixels() : nullptr;
}

// What is on the canvas: the board's own pixels or the board at the display's resolution.
EMSCRIPTEN_KEEPALIVE const morlune::SurfacePixel* morlune_shown_pixels() {
  return view ? view->Shown().pixels : nullptr;
}

EMSCRIPTEN_KEEPALIVE int morlune_shown_width() {
  return view ? view->Shown().width : 0;
}

EMSCRIPTEN_KEEPALIVE int morlune_shown_height() {
  return view ? view->Shown().height : 0;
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
