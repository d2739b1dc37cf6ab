// The real morlune.exe played with the keyboard alone, by real key events through the X server
// (xdotool, see XInput.h): a game from Alt+F, S to the end box and its closing with Enter, a
// mouse press in between, Esc in the menu bar, and Esc on the board ending the program; turns
// taken back and played again with Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, a restart, and a board
// played from the board code box by typing its code and Enter; the hint's H key and Enter on
// the hinted cell. After every key the screen is read back: it must show the board of the
// game's pictures, the fences where the test put them, and the cursor's ring around the
// cursor's cell and nowhere else. It runs at whatever DPI Wine has; scripts/windows-test.sh
// runs it at 96 and at 192 DPI.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "BoardSketch.h"
#include "CellPictureDecoder.h"
#include "DpiScaling.h"
#include "PlayerLanguage.h"
#include "ShippedProgram.h"
#include "WideText.h"
#include "WindowPixels.h"
#include "XInput.h"
#include "morlune/BoardCode.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CellPictureSizes.h"
#include "morlune/CursorRing.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"
#include "morlune/SurfaceView.h"

namespace morlune::testing {
namespace {

// How long to wait for what a key must show. Each wait ends as soon as it shows, so only a
// failure takes this long, and a busy machine can be slow.
constexpr int PatienceSeconds = 60;
constexpr ULONGLONG Patience = PatienceSeconds * 1000ULL;

// Asks again and again until the answer is yes or the patience runs out.
template <typename Condition>
bool WaitUntil(Condition condition) {
  const ULONGLONG deadline = GetTickCount64() + Patience;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(20);
  }
  return true;
}

// A board drawn as the program must show it at a DPI, from the same pictures: this test
// program carries the game's resources.
class ExpectedBoard final : public SurfaceView {
 public:
  explicit ExpectedBoard(UINT dpi)
      : SurfaceView(LoadCellPictures(GetModuleHandleW(nullptr)), ScaledCellPictureSizes) {
    SetDeviceScale(static_cast<double>(dpi) / BaseDpi);
  }
  void ShowInfo(std::string_view, std::string_view) override {}

 private:
  void SurfaceChanged(const PixelRect&) override {}
  ScaledPictureSet LoadScaledPictures(int size) override {
    return LoadScaledPictureSet(GetModuleHandleW(nullptr), size);
  }
};

using CellPictures = PerCell<std::optional<CellImage>>;

// Tells which picture each disc on the screen shows, by the device pixels deep inside the disc,
// where no ring ever lies, and compares the whole screen with the board those pictures make.
class ScreenJudge {
 public:
  explicit ScreenJudge(UINT dpi) : expected_(dpi) {
    for (const CellImage image : AllCellImages) {
      references_[CellImageSlot(image)] = std::make_unique<ExpectedBoard>(dpi);
      for (CellIndex cell = 1; cell <= CellCount; ++cell) {
        references_[CellImageSlot(image)]->DrawCell(image, cell, false);
      }
    }
  }

  int PictureSize() const { return expected_.Shown().pictureSize; }

  CellPictures Read(const WindowImage& screen) const {
    CellPictures pictures{};
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      for (const CellImage image : AllCellImages) {
        if (DiscMatches(screen, cell, references_[CellImageSlot(image)]->Shown())) {
          pictures[static_cast<std::size_t>(cell)] = image;
          break;
        }
      }
    }
    return pictures;
  }

  // Empty when every device pixel is the board of these pictures with the ring around
  // `ring` (none for NoCell); else how many differ and the first.
  std::string Differences(const WindowImage& screen, const CellPictures& pictures, CellIndex ring) {
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      const auto& picture = pictures[static_cast<std::size_t>(cell)];
      if (!picture) return "cell " + std::to_string(cell) + " shows none of the pictures";
      expected_.DrawCell(*picture, cell, false);
    }
    expected_.ShowCursorAt(ring);
    const ShownBoard shown = expected_.Shown();
    const ShownPatch patch = expected_.CursorPatch();
    if (screen.width != shown.width || screen.height != shown.height) return "the wrong size";
    long differing = 0;
    std::ostringstream first;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const PixelRect& at = patch.where;
        const bool onPatch = x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
        const SurfacePixel expected =
            onPatch ? patch.pixels[static_cast<std::size_t>(y - at.y) * at.width + (x - at.x)]
                    : shown.pixels[static_cast<std::size_t>(y) * shown.width + x];
        if (screen.At(x, y) == expected) continue;
        if (differing++ == 0) {
          first << std::hex << "device pixel " << std::dec << x << "," << y << " shows " << std::hex
                << screen.At(x, y) << " for " << expected;
        }
      }
    }
    if (differing == 0) return {};
    return std::to_string(differing) + " device pixels differ, first " + first.str();
  }

 private:
  // Device pixels whose whole square lies within this many board pixels of the cell's centre.
  static constexpr double InnerRadius = 16.0;

  bool DiscMatches(const WindowImage& screen, CellIndex cell, const ShownBoard& reference) const {
    const PixelPoint origin = CellOrigin(cell);
    const int size = reference.pictureSize;
    const double perDevice = static_cast<double>(CellImageSize) / size;
    const int left = origin.x * size / CellImageSize;
    const int top = origin.y * size / CellImageSize;
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) {
        const double dx = std::max(std::abs(x * perDevice - origin.x - 20.0),
                                   std::abs((x + 1) * perDevice - origin.x - 20.0));
        const double dy = std::max(std::abs(y * perDevice - origin.y - 20.0),
                                   std::abs((y + 1) * perDevice - origin.y - 20.0));
        if (dx * dx + dy * dy > InnerRadius * InnerRadius) continue;
        if (screen.At(x, y) !=
            reference.pixels[static_cast<std::size_t>(y) * reference.width + x]) {
          return false;
        }
      }
    }
    return true;
  }

  ExpectedBoard expected_;
  std::array<std::unique_ptr<ExpectedBoard>, CellImageCount> references_;
};

// The key that chooses a menu title or item as the program shows it in the player's language:
// the letter after "&", as xdotool names it.
std::string AccessKey(std::string_view text) {
  const std::string_view shown = PlayersCatalog().Text(text);
  const std::size_t amp = shown.find('&');
  if (amp == std::string_view::npos || amp + 1 >= shown.size()) return "?";
  const char key = shown[amp + 1];
  return std::string(1, static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key));
}

class KeyboardGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWine()) GTEST_SKIP() << "real X key events need Wine's X server";
    ASSERT_TRUE(HasXdotool()) << "xdotool is not installed; scripts/windows-test.sh installs it";
    dpi_ = GetDpiForSystem();
    if (const char* expected = std::getenv("MORLUNE_EXPECTED_DPI")) {
      ASSERT_EQ(dpi_, static_cast<UINT>(std::stoi(expected))) << "Wine did not take the DPI";
    }
    judge_ = std::make_unique<ScreenJudge>(dpi_);
    program_ = std::make_unique<ShippedProgramRun>();
    ASSERT_TRUE(program_->Started());
    window_ = program_->WaitForMainWindow();
    ASSERT_NE(window_, nullptr) << "the program showed no window";
    canvas_ = GetWindow(window_, GW_CHILD);
    ASSERT_NE(canvas_, nullptr);
    // In the screen's top-left corner the whole board is on the screen, at 200% too.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(canvas_, &client);
    const SIZE board = BoardSizeAtDpi(dpi_);
    ASSERT_EQ(client.right, board.cx);
    ASSERT_EQ(client.bottom, board.cy);
    POINT corner{client.right, client.bottom};
    ClientToScreen(canvas_, &corner);
    ASSERT_LE(corner.x, GetSystemMetrics(SM_CXSCREEN));
    ASSERT_LE(corner.y, GetSystemMetrics(SM_CYSCREEN));

    // The window has the keyboard, as a player's click would give it, and keeps it.
    xWindow_ = XWindowOf(window_);
    ASSERT_NE(xWindow_, 0u);
    ASSERT_TRUE(RunXdotool("windowfocus --sync " + std::to_string(xWindow_), PatienceSeconds));
    ASSERT_TRUE(WaitUntil([this] {
      for (int check = 0; check < 3; ++check) {
        if (!HasTheKeyboard()) return false;
        Sleep(100);
      }
      return true;
    })) << "the window did not take the keyboard";
  }

  // Whether keys reach the window: it is the foreground window, and the X server sends the
  // keys to its X window.
  bool HasTheKeyboard() const {
    if (GetForegroundWindow() != window_) return false;
    const std::optional<std::string> focus = RunXdotool("getwindowfocus", PatienceSeconds);
    return focus && *focus == std::to_string(xWindow_) + "\n";
  }

  // Real key strokes, in order, to whichever window has the keyboard.
  void Keys(const std::string& keys) {
    ASSERT_TRUE(RunXdotool("key --delay 40 " + keys, PatienceSeconds)) << "xdotool key " << keys;
  }

  // Reads the screen until it shows the fences the test put, the crosses the game began with,
  // one cat and the ring around `ring_` (or none), within the patience: the program takes
  // the keys in its own time.
  ::testing::AssertionResult ScreenShowsTheGame() {
    std::string problem;
    const ULONGLONG deadline = GetTickCount64() + Patience;
    do {
      const WindowImage screen = CaptureFromScreen(canvas_);
      const CellPictures pictures = judge_->Read(screen);
      problem = GameProblem(pictures);
      if (problem.empty()) problem = judge_->Differences(screen, pictures, ring_);
      if (problem.empty()) {
        seen_ = pictures;
        return ::testing::AssertionSuccess();
      }
    } while (GetTickCount64() < deadline);
    return ::testing::AssertionFailure() << problem;
  }

  ::testing::AssertionResult CellShows(CellIndex cell, CellImage image) {
    if (WaitUntil([&] {
          return judge_->Read(CaptureFromScreen(canvas_))[static_cast<std::size_t>(cell)] == image;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "cell " << cell << " does not show " << CellImageName(image);
  }

  std::string GameProblem(const CellPictures& pictures) const {
    int cats = 0;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      const auto& picture = pictures[static_cast<std::size_t>(cell)];
      if (!picture) return "cell " + std::to_string(cell) + " shows none of the pictures";
      const CellImage expected = fences_.count(cell) != 0    ? FenceImage
                                 : crosses_.count(cell) != 0 ? CrossImage
                                 : *picture == CatImage      ? CatImage
                                                             : EmptyCellImage;
      if (*picture != expected) {
        return "cell " + std::to_string(cell) + " shows " + std::string(CellImageName(*picture)) +
               ", not " + std::string(CellImageName(expected));
      }
      if (*picture == CatImage) ++cats;
    }
    return cats == 1 ? std::string{} : std::to_string(cats) + " cats";
  }

  CellIndex Cat() const {
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (seen_[static_cast<std::size_t>(cell)] == CatImage) return cell;
    }
    return NoCell;
  }

  bool Open(CellIndex cell) const {
    return seen_[static_cast<std::size_t>(cell)] == EmptyCellImage;
  }

  // How far apart two cells are, in rows and columns.
  static int Apart(CellIndex a, CellIndex b) {
    return std::abs(RowOf(a) - RowOf(b)) + std::abs(ColumnOf(a) - ColumnOf(b));
  }

  // The open cell nearest the cursor, and at least `fromCat` rows and columns from the cat.
  CellIndex NearestOpenCell(int fromCat) const {
    CellIndex best = NoCell;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (!Open(cell) || cell == cursor_ || Apart(cell, Cat()) < fromCat) continue;
      if (best == NoCell || Apart(cell, cursor_) < Apart(best, cursor_)) best = cell;
    }
    return best;
  }

  CellIndex OpenCellNearestTheCat() const {
    CellIndex best = NoCell;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (Open(cell) && (best == NoCell || Apart(cell, Cat()) < Apart(best, Cat()))) best = cell;
    }
    return best;
  }

  // Waits for the screen to show a game's nine crosses and takes them as the game's.
  ::testing::AssertionResult SeeTheCrosses() {
    WaitUntil([this] {
      const CellPictures pictures = judge_->Read(CaptureFromScreen(canvas_));
      crosses_.clear();
      for (CellIndex cell = 1; cell <= CellCount; ++cell) {
        if (pictures[static_cast<std::size_t>(cell)] == CrossImage) crosses_.insert(cell);
      }
      return crosses_.size() == PresetWallCount;
    });
    if (crosses_.size() == PresetWallCount) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << crosses_.size() << " crosses";
  }

  // One arrow, and the ring where it must go; a hidden ring only shows.
  void Arrow(const char* key, int rows, int columns) {
    Keys(key);
    if (ring_ != NoCell) cursor_ = CellOf(RowOf(cursor_) + rows, ColumnOf(cursor_) + columns);
    ring_ = cursor_;
    ASSERT_TRUE(ScreenShowsTheGame()) << "after " << key << ", ring on " << ring_;
  }

  void MoveCursorTo(CellIndex cell) {
    if (ring_ == NoCell) {
      ASSERT_NO_FATAL_FAILURE(Arrow("Up", 0, 0));
    }
    while (RowOf(cursor_) != RowOf(cell)) {
      const bool down = RowOf(cursor_) < RowOf(cell);
      ASSERT_NO_FATAL_FAILURE(Arrow(down ? "Down" : "Up", down ? 1 : -1, 0));
    }
    while (ColumnOf(cursor_) != ColumnOf(cell)) {
      const bool right = ColumnOf(cursor_) < ColumnOf(cell);
      ASSERT_NO_FATAL_FAILURE(Arrow(right ? "Right" : "Left", 0, right ? 1 : -1));
    }
  }

  // The end box, if there is one. The program's window shows a fence only once
  // its thread takes messages again: after the turn, or in the box's own loop, the box then made
  // already though perhaps not yet shown. So once the fence is on the screen, a box is there or
  // none comes.
  HWND FindEndBox() const { return FindProgramWindow(L"#32770", false); }

  HWND FindProgramWindow(const wchar_t* className, bool shownOnly) const {
    return FindProcessWindow(program_->ProcessId(),
                             {.className = className, .shownOnly = shownOnly});
  }

  // Whether the menu bar has the keyboard (the system's menu loop runs for the window), and
  // whether a menu is open: a shown window of the menus' class.
  bool InMenuMode() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) &&
           (info.flags & GUI_INMENUMODE) != 0;
  }
  bool MenuOpen() const { return FindProgramWindow(L"#32768", true) != nullptr; }

  // A left click of the real mouse on a cell's centre. The X server takes the move and the
  // click in order; no --sync, which waits for ever when the pointer is there already.
  void ClickCell(CellIndex cell) {
    const PixelPoint center = CenterOf(cell);
    POINT screen{center.x * static_cast<int>(dpi_) / static_cast<int>(BaseDpi),
                 center.y * static_cast<int>(dpi_) / static_cast<int>(BaseDpi)};
    ClientToScreen(canvas_, &screen);
    ASSERT_TRUE(RunXdotool(
        "mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1",
        PatienceSeconds));
  }

  UINT dpi_ = BaseDpi;
  std::unique_ptr<ScreenJudge> judge_;
  std::unique_ptr<ShippedProgramRun> program_;
  HWND window_ = nullptr;
  unsigned long xWindow_ = 0;
  HWND canvas_ = nullptr;
  std::set<CellIndex> fences_;
  std::set<CellIndex> crosses_;
  CellIndex cursor_ = StartCell;
  CellIndex ring_ = NoCell;
  CellPictures seen_{};
};

TEST_F(KeyboardGameTest, AWholeGameWithTheKeyboardAloneFromTheMenuToTheEndBox) {
  // Before the first game the board takes no key: still all gray, and no ring. The game menu,
  // opened by the keys after them and closed again, shows they have been handled: the first
  // Esc closes the menu, the second gives the keyboard back to the board.
  const std::string gameMenu = "alt+" + AccessKey(GameMenuText);
  Keys("Right Return space " + gameMenu);
  ASSERT_TRUE(WaitUntil([this] { return MenuOpen(); })) << "the game menu did not open";
  Keys("Escape");
  ASSERT_TRUE(WaitUntil([this] { return !MenuOpen() && InMenuMode(); }))
      << "Esc did not close the menu and keep the menu bar";
  Keys("Escape");
  ASSERT_TRUE(WaitUntil([this] { return !InMenuMode(); })) << "Esc did not leave the menu bar";
  const WindowImage before = CaptureFromScreen(canvas_);
  ExpectedBoard gray(dpi_);
  const ShownBoard grayShown = gray.Shown();
  long notGray = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      if (before.At(x, y) != grayShown.pixels[static_cast<std::size_t>(y) * grayShown.width + x]) {
        ++notGray;
      }
    }
  }
  EXPECT_EQ(notGray, 0) << "device pixels off the empty board before any game";

  // The menu by keys, and an arrow at once: the board has the keyboard again, the ring shows on
  // the centre, around the cat, among the game's nine crosses.
  Keys(gameMenu + " " + AccessKey(StartGameItemText) + " Right");
  ring_ = StartCell;
  ASSERT_TRUE(SeeTheCrosses()) << "no game started";
  ASSERT_TRUE(ScreenShowsTheGame());
  ASSERT_EQ(Cat(), StartCell);

  // Turns until the end box: the cursor to the open cell nearest it away from the cat, then
  // Enter or Space; on the second turn a real mouse press instead, which hides the ring. Walls
  // out of the cat's way let it run to the rim in a few turns. A cat beside the rim may step
  // to and fro there while the walls stay away, so later walls may close in on it: the game
  // ends either way.
  HWND box = nullptr;
  std::ostringstream turns;
  for (int turn = 0; turn < 30 && box == nullptr; ++turn) {
    SCOPED_TRACE(::testing::Message() << "turn " << turn);
    const CellIndex target = turn < 10 ? NearestOpenCell(3) : OpenCellNearestTheCat();
    turns << " cat " << Cat() << " wall " << target << ";";
    ASSERT_NE(target, NoCell);
    const CellIndex catBefore = Cat();
    if (turn == 1) {
      ASSERT_NO_FATAL_FAILURE(ClickCell(target));
      ring_ = NoCell;
    } else {
      ASSERT_NO_FATAL_FAILURE(MoveCursorTo(target));
      Keys(turn % 2 == 0 ? "Return" : "space");
    }
    fences_.insert(target);
    // The end box may cover the board on the screen: it is read whole only without one.
    ASSERT_TRUE(CellShows(target, FenceImage)) << "after walling " << target;
    box = FindEndBox();
    if (box == nullptr) {
      ASSERT_TRUE(ScreenShowsTheGame()) << "after walling " << target;
      EXPECT_NE(Cat(), catBefore) << "the cat did not step";
    }
    if (turn == 1) {
      // The next arrow only shows the ring again, on the cell it had.
      ASSERT_NO_FATAL_FAILURE(Arrow("Down", 0, 0));
    }
  }
  ASSERT_NE(box, nullptr) << "the game did not end:" << turns.str();
  wchar_t caption[32] = {};
  GetWindowTextW(box, caption, 32);
  EXPECT_EQ(std::wstring(caption), ToWide(PlayersCatalog().Text(GameOverCaption)));

  // Enter closes the box once it has the keyboard; then the window has it back and still
  // shows the ring.
  WaitUntil([box] { return GetForegroundWindow() == box; });
  ASSERT_EQ(GetForegroundWindow(), box) << "the box did not take the keyboard";
  Keys("Return");
  WaitUntil([box] { return !IsWindow(box); });
  ASSERT_FALSE(IsWindow(box)) << "Enter did not close the box";
  ASSERT_TRUE(WaitUntil([this] { return HasTheKeyboard(); })) << "the keyboard did not come back";
  ASSERT_TRUE(ScreenShowsTheGame()) << "after the box";

  // Over, the cursor still moves, but Enter walls nothing: the arrow after it shows the ring
  // moved and no new fence.
  const CellIndex open = NearestOpenCell(0);
  ASSERT_NE(open, NoCell);
  ASSERT_NO_FATAL_FAILURE(MoveCursorTo(open));
  const bool up = RowOf(cursor_) > 0;
  Keys("Return");
  ASSERT_NO_FATAL_FAILURE(Arrow(up ? "Up" : "Down", up ? -1 : 1, 0));

  // Esc closes the open menu and leaves the keyboard on the menu bar; a second Esc leaves the
  // menu bar, and the next arrow reaches the board.
  Keys(gameMenu);
  ASSERT_TRUE(WaitUntil([this] { return InMenuMode() && MenuOpen(); })) << "no menu open";
  Keys("Escape");
  ASSERT_TRUE(WaitUntil([this] { return InMenuMode() && !MenuOpen(); }))
      << "the first Esc did not leave just the menu bar";
  Keys("Escape");
  ASSERT_TRUE(WaitUntil([this] { return !InMenuMode(); })) << "the second Esc kept the menu bar";
  ASSERT_NO_FATAL_FAILURE(Arrow(up ? "Down" : "Up", up ? 1 : -1, 0));
  EXPECT_TRUE(IsWindow(window_));

  // Esc on the board ends the program.
  Keys("Escape");
  DWORD exitCode = 1;
  EXPECT_TRUE(program_->WaitForExit(static_cast<DWORD>(Patience), exitCode))
      << "Esc did not end the program";
  EXPECT_EQ(exitCode, 0u);
}

TEST_F(KeyboardGameTest, TurnsTakenBackAndPlayedAgainByKeysThenABoardByItsCode) {
  const std::string gameMenu = "alt+" + AccessKey(GameMenuText);
  Keys(gameMenu + " " + AccessKey(StartGameItemText) + " Right");
  ring_ = StartCell;
  ASSERT_TRUE(SeeTheCrosses()) << "no game started";
  ASSERT_TRUE(ScreenShowsTheGame());

  // A wall well away from the cat: the cat steps, and the game goes on.
  const CellIndex target = NearestOpenCell(3);
  ASSERT_NE(target, NoCell);
  ASSERT_NO_FATAL_FAILURE(MoveCursorTo(target));
  Keys("Return");
  fences_.insert(target);
  ASSERT_TRUE(CellShows(target, FenceImage));
  ASSERT_TRUE(ScreenShowsTheGame()) << "after walling " << target;
  const CellIndex catAfter = Cat();
  ASSERT_NE(catAfter, StartCell);

  // Each key's board is on the screen before the next key: the ring stays where it was.
  struct Step {
    const char* keys;
    bool fenced;
    CellIndex cat;
  };
  const Step steps[] = {{"ctrl+z", false, StartCell},
                        {"ctrl+y", true, catAfter},
                        {"ctrl+z", false, StartCell},
                        {"ctrl+shift+z", true, catAfter}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    Keys(step.keys);
    if (step.fenced) {
      fences_.insert(target);
    } else {
      fences_.erase(target);
    }
    ASSERT_TRUE(CellShows(target, step.fenced ? FenceImage : EmptyCellImage));
    ASSERT_TRUE(ScreenShowsTheGame());
    EXPECT_EQ(Cat(), step.cat);
  }

  // Restart from the menu: the same crosses, no fence, the cat on the start, the ring hidden
  // until an arrow shows it on the centre.
  Keys(gameMenu + " " + AccessKey(RestartItemText));
  fences_.clear();
  ring_ = NoCell;
  cursor_ = StartCell;
  ASSERT_TRUE(CellShows(target, EmptyCellImage));
  ASSERT_TRUE(ScreenShowsTheGame()) << "after the restart";
  EXPECT_EQ(Cat(), StartCell);

  // The board code box by keys: its field has the keyboard, with the code selected, so typing
  // replaces it, and Enter plays the typed board.
  const std::set<CellIndex> bottomRow{112, 113, 114, 115, 116, 117, 118, 119, 120};
  PresetCells bottomRowCrosses{};
  std::copy(bottomRow.begin(), bottomRow.end(), bottomRowCrosses.begin());
  std::string code = BoardCodeOf(bottomRowCrosses);
  std::transform(code.begin(), code.end(), code.begin(), [](char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  Keys(gameMenu + " " + AccessKey(BoardCodeItemText));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    box = FindProgramWindow(L"#32770", true);
    return box != nullptr && GetForegroundWindow() == box;
  })) << "the board code box did not take the keyboard";
  ASSERT_TRUE(RunXdotool("type --delay 40 " + code, PatienceSeconds));
  Keys("Return");
  ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); })) << "Enter did not play the code";
  crosses_ = bottomRow;
  ASSERT_TRUE(ScreenShowsTheGame()) << "the typed board is not in play";
  EXPECT_EQ(Cat(), StartCell);

  // Esc closes the box and nothing more; the board has the keyboard again.
  Keys(gameMenu + " " + AccessKey(BoardCodeItemText));
  ASSERT_TRUE(WaitUntil([&] {
    box = FindProgramWindow(L"#32770", true);
    return box != nullptr && GetForegroundWindow() == box;
  })) << "the board code box did not open again";
  Keys("Escape");
  ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); })) << "Esc did not close the box";
  ASSERT_TRUE(WaitUntil([this] { return HasTheKeyboard(); })) << "the keyboard did not come back";
  ASSERT_NO_FATAL_FAILURE(Arrow("Up", 0, 0));
  EXPECT_TRUE(IsWindow(window_));
}

// The hint's key: H rings an open cell the program's solver chose, and moves the cursor
// there, so that Enter walls it.
TEST_F(KeyboardGameTest, HRingsACellToWallAndEnterWallsIt) {
  const std::string gameMenu = "alt+" + AccessKey(GameMenuText);
  Keys(gameMenu + " " + AccessKey(StartGameItemText));
  ASSERT_TRUE(SeeTheCrosses()) << "no game started";
  ASSERT_TRUE(ScreenShowsTheGame());

  Keys("h");
  CellIndex hinted = NoCell;
  ASSERT_TRUE(WaitUntil([&] {
    const WindowImage screen = CaptureFromScreen(canvas_);
    const CellPictures pictures = judge_->Read(screen);
    if (!GameProblem(pictures).empty()) return false;
    seen_ = pictures;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (Open(cell) && judge_->Differences(screen, pictures, cell).empty()) hinted = cell;
    }
    return hinted != NoCell;
  })) << "no ring came around an open cell";

  Keys("Return");
  fences_.insert(hinted);
  ring_ = hinted;
  ASSERT_TRUE(CellShows(hinted, FenceImage)) << "Enter did not wall the hinted cell " << hinted;
  ASSERT_TRUE(ScreenShowsTheGame()) << "after walling " << hinted;
  EXPECT_NE(Cat(), StartCell) << "the cat did not step";
}

}  // namespace
}  // namespace morlune::testing
