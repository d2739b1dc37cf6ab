// The program behind the page, with the cell pictures built in. The page's script calls these
// functions: it opens the board, forwards menu commands, board presses, board keys, the cells a
// screen reader activates and the board codes the player gives, asks which menu items may be
// chosen, and asks which cells' names to show anew in its accessible grid and which cell has
// its focus. A question for the solver is asked here and answered here; the page's script
// carries it to the solver's worker and back. The controller lives as long as the page.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "BuiltInPictures.h"
#include "PageCalls.h"
#include "PageLanguage.h"
#include "WebBoardView.h"
#include "morlune/BoardCursor.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardInput.h"
#include "morlune/BoardQuestions.h"
#include "morlune/BoardSpeech.h"
#include "morlune/BoxTexts.h"
#include "morlune/GameController.h"
#include "morlune/MenuTexts.h"
#include "morlune/MillisecondClock.h"
#include "morlune/ReaderTracker.h"

namespace {

morlune::SteadyMillisecondClock steadyClock;
morlune::GameController controller(steadyClock, morlune::PageCatalog());

std::optional<morlune::DecodedPixels> DecodeBuiltInPicture(morlune::CellImage image, int size) {
  return morlune::BuiltInPicturePixels(morlune::BuiltInPictures(), image, size);
}

// The pictures of one size, drawn from the ones built in when a display first needs them.
morlune::ScaledPictureSet BuiltInScaledSet(int size) {
  return morlune::DecodeScaledPictures(size, DecodeBuiltInPicture);
}

std::optional<morlune::WebBoardView> view;
// The one way in for what the player does to the board, with the keyboard cursor; it exists
// once the view does.
std::optional<morlune::BoardInput> input;
// What the page's grid was last told, and what it must be told next.
std::optional<morlune::ReaderTracker> reader;
morlune::ReaderNews readerNews;

// The question last asked of the solver, answered only while the game stands as it was. A new
// game, an undo, a redo, a restart or a board code played drops it, even one that leaves the
// game as it stood; the page then stops the search.
std::optional<morlune::QuestionAsked> asked;
// The question as the solver's worker takes it, in 32-bit numbers: the cat's cell, the goal
// (SolverGoal), the budget in milliseconds, and the board's codes from slot 0.
std::array<std::int32_t, 3 + morlune::CellCount + 1> solverQuestion{};

}  // namespace

extern "C" {

// Creates the board, drawn for a display of `scale` device pixels per CSS pixel. The page shows
// the grey board it opens on already, so nothing is presented until the first game.
EMSCRIPTEN_KEEPALIVE void morlune_open_board(double scale) {
  if (view) return;
  view.emplace(morlune::DecodeCellPictures(DecodeBuiltInPicture), morlune::BuiltInScaledSizes,
               BuiltInScaledSet);
  view->SetDeviceScale(scale);
  input.emplace(controller, *view, morlune::PageCatalog());
  reader.emplace(*input);
  // Each turn goes to the page's live region, the one that ends a game before its box opens.
  input->SetAnnouncer([](const std::string& text) { morlune_page_announce(text.c_str()); });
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
  asked.reset();
  input->StartNewGame();
  view->Flush();
}

// The game's history. Playing a turn again may end the game in its message, so a redo may
// suspend as a press does.
EMSCRIPTEN_KEEPALIVE void morlune_undo() {
  if (!input) return;
  asked.reset();
  input->Undo();
  view->Flush();
}

EMSCRIPTEN_KEEPALIVE void morlune_redo() {
  if (!input) return;
  asked.reset();
  input->Redo();
  view->Flush();
}

EMSCRIPTEN_KEEPALIVE void morlune_restart() {
  if (!input) return;
  asked.reset();
  input->Restart();
  view->Flush();
}

// Starts a game on the board the code names. Returns why the code was refused, in the
// player's language, or nothing when the game started. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morlune_play_board_code(const char* code) {
  static std::string fault;
  fault.clear();
  if (!input) return fault.c_str();
  if (const auto refused = input->PlayBoardCode(code)) {
    fault = morlune::BoardCodeFaultText(*refused, morlune::PageCatalog());
  } else {
    asked.reset();
  }
  view->Flush();
  return fault.c_str();
}

// The code of the board in play; empty before the first game. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morlune_board_code() {
  static std::string code;
  code = input ? input->BoardCode() : std::string();
  return code.c_str();
}

// Asks `question` (BoardQuestion's number) of the game now. Returns the question for the
// solver's worker, or null when there is nothing to ask.
EMSCRIPTEN_KEEPALIVE const std::int32_t* morlune_ask(int question) {
  asked.reset();
  if (question != static_cast<int>(morlune::BoardQuestion::Hint) &&
      question != static_cast<int>(morlune::BoardQuestion::FewestWalls)) {
    return nullptr;
  }
  asked = morlune::AskQuestion(static_cast<morlune::BoardQuestion>(question), controller);
  if (!asked) return nullptr;
  solverQuestion[0] = asked->catCell;
  solverQuestion[1] = static_cast<std::int32_t>(asked->limits.goal);
  solverQuestion[2] = static_cast<std::int32_t>(asked->limits.budget.count());
  std::copy(asked->board.begin(), asked->board.end(), solverQuestion.begin() + 3);
  return solverQuestion.data();
}

// Whether the game still stands as it did when the question was asked; once not, the page
// stops the search.
EMSCRIPTEN_KEEPALIVE int morlune_still_asked() {
  return asked && morlune::StillAsked(*asked, controller) ? 1 : 0;
}

// The solver's answer to the question (morlune_solve's four numbers). A hint moves the cursor
// to its cell and is announced; returns the text of the box to show instead, or of the fewest
// walls' box, or nothing once the game has moved on. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* morlune_answer(int winnability, int atLeast, int atMost,
                                                int hint) {
  static std::string box;
  box.clear();
  if (!asked || !input) return box.c_str();
  morlune::BoardAnalysis answer;
  answer.winnability = static_cast<morlune::Winnability>(winnability);
  answer.fewestWallsAtLeast = atLeast;
  answer.fewestWallsAtMost = atMost;
  answer.hint = hint;
  if (asked->question == morlune::BoardQuestion::Hint) {
    box = input->ShowHint(*asked, answer);
  } else if (morlune::StillAsked(*asked, controller)) {
    box = morlune::FewestWallsText(*asked, answer, morlune::PageCatalog());
  }
  view->Flush();
  return box.c_str();
}

// The caption of the box that answers the question, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* morlune_answer_caption() {
  static std::string caption;
  const bool hint = asked && asked->question == morlune::BoardQuestion::Hint;
  caption = morlune::PageCatalog().Text(hint ? morlune::HintCaption : morlune::FewestWallsCaption);
  return caption.c_str();
}

// Whether the menu bar's `menu`th menu's `item`th item may be chosen now.
EMSCRIPTEN_KEEPALIVE int morlune_menu_item_enabled(int menu, int item) {
  if (menu < 0 || static_cast<std::size_t>(menu) >= std::size(morlune::MenuBar)) return 0;
  const auto items = morlune::MenuBar[static_cast<std::size_t>(menu)].items;
  if (item < 0 || static_cast<std::size_t>(item) >= items.size()) return 0;
  const morlune::MenuCommand command = items[static_cast<std::size_t>(item)].command;
  return morlune::MenuItemEnabled(command, controller) ? 1 : 0;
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

// What the page's grid must be told since it was last told: returns how many cells' names
// changed, which the page then reads one by one, and keeps the focus for it to read.
EMSCRIPTEN_KEEPALIVE int morlune_reader_update() {
  if (!reader) return 0;
  readerNews = reader->Update();
  return static_cast<int>(readerNews.renamed.size());
}

EMSCRIPTEN_KEEPALIVE int morlune_reader_renamed_cell(int nth) {
  if (nth < 0 || static_cast<std::size_t>(nth) >= readerNews.renamed.size()) return morlune::NoCell;
  return readerNews.renamed[static_cast<std::size_t>(nth)].cell;
}

// The renamed cell's name as a screen reader reads it, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* morlune_reader_renamed_name(int nth) {
  if (nth < 0 || static_cast<std::size_t>(nth) >= readerNews.renamed.size()) return "";
  return readerNews.renamed[static_cast<std::size_t>(nth)].now.c_str();
}

// The cell that took the grid's focus at the last update, or NoCell when the focus stayed.
EMSCRIPTEN_KEEPALIVE int morlune_reader_focus_moved_to() {
  return readerNews.focusMoved ? readerNews.focus : morlune::NoCell;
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
