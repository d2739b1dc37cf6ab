// The game menu's commands beyond a new game, in the real main window: which items may be
// chosen as the game stands, undo, redo and restart as the board shows them, and the board
// code box with its field, its buttons and the message for a code it refuses.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "MainMenu.h"
#include "ModalBoxWatcher.h"
#include "ResourceIds.h"
#include "WideText.h"
#include "WindowPixels.h"
#include "morlune/BoardCode.h"
#include "morlune/BoxTexts.h"

namespace morlune::testing {
namespace {

using GameMenuCommandsTest = GameWindowFixture;

// Another board than DistantWalls: nine crosses along the bottom row.
const PresetCells BottomRowCrosses{112, 113, 114, 115, 116, 117, 118, 119, 120};

// Sent, not posted: the window handles the command before this returns, so each check after it
// sees the command's effect. A high word of 0 marks the command as coming from a menu.
void Command(HWND window, UINT command) {
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// The game menu's items that can be chosen, as the window leaves them when the menu opens.
std::vector<UINT> EnabledGameItems(HWND window) {
  // The game menu is the first one on the menu bar.
  HMENU game = GetSubMenu(GetMenu(window), 0);
  // The window grays and enables the game items on this message, as it does when the player opens
  // the menu, so the states read below match the game as it stands now.
  SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(game), MAKELPARAM(0, FALSE));
  std::vector<UINT> enabled;
  for (int position = 0; position < GetMenuItemCount(game); ++position) {
    // Items are read by position, so the list comes out in menu order, and each expected list must
    // keep that order to compare equal.
    if ((GetMenuState(game, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) == 0) {
      enabled.push_back(GetMenuItemID(game, position));
    }
  }
  return enabled;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  // Text longer than 511 characters comes back cut short.
  GetWindowTextW(window, text, 512);
  return text;
}

std::wstring ClipboardText() {
  std::wstring text;
  // Returns this marker, not an empty string, so a clipboard held elsewhere makes the comparison
  // fail with a readable value.
  if (!OpenClipboard(nullptr)) return L"<clipboard not opened>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    // The locked text is copied into the string before the handle is unlocked; the clipboard keeps
    // owning the data.
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

TEST_F(GameMenuCommandsTest, ItemsAreGrayedUntilTheGameHasWhatTheyNeed) {
  // One step of play, a label for failures, and the items expected to be enabled afterwards, in
  // menu order.
  struct Step {
    const char* what;
    std::function<void()> play;
    std::vector<UINT> enabled;
  };
  // The last step ends the game, which brings up the end box; the watcher on the main window is
  // there for it.
  ModalBoxWatcher endBox(Main());
  // Steps run in order, each on the game the one before left. Undo needs a wall played, Redo needs
  // an undo, a restart clears both, and the game over keeps Undo but takes away Hint.
  const Step steps[] = {
      {"before any game", [] {}, {StartGameCommand, BoardCodeCommand}},
      {"a new game",
       [&] { StartGameWithWalls(DistantWalls); },
       {StartGameCommand, RestartCommand, BoardCodeCommand, HintCommand, FewestWallsCommand}},
      {"a wall",
       [&] { PressCell(38); },
       {StartGameCommand, UndoCommand, RestartCommand, BoardCodeCommand, HintCommand,
        FewestWallsCommand}},
      {"undone",
       [&] { Command(Main(), UndoCommand); },
       {StartGameCommand, RedoCommand, RestartCommand, BoardCodeCommand, HintCommand,
        FewestWallsCommand}},
      {"redone",
       [&] { Command(Main(), RedoCommand); },
       {StartGameCommand, UndoCommand, RestartCommand, BoardCodeCommand, HintCommand,
        FewestWallsCommand}},
      {"restarted",
       [&] { Command(Main(), RestartCommand); },
       {StartGameCommand, RestartCommand, BoardCodeCommand, HintCommand, FewestWallsCommand}},
      {"the game over",
       [&] {
         // On this board a single wall traps the cat, so the press below ends the game at once.
         StartGameWithWalls(OneWallFromATrap());
         PressCell(OneWallExit);
       },
       {StartGameCommand, UndoCommand, RestartCommand, BoardCodeCommand, FewestWallsCommand}},
  };
  for (const Step& step : steps) {
    // Names the step in any failure from the check below.
    SCOPED_TRACE(step.what);
    step.play();
    EXPECT_EQ(EnabledGameItems(Main()), step.enabled);
  }
}

TEST_F(GameMenuCommandsTest, UndoRedoAndRestartGiveBackTheBoardsPixels) {
  StartGameWithWalls(DistantWalls);
  const WindowImage dealt = CaptureByPrintWindow(CanvasWindow());
  PressCell(38);
  const WindowImage oneWall = CaptureByPrintWindow(CanvasWindow());
  PressCell(84);
  const WindowImage twoWalls = CaptureByPrintWindow(CanvasWindow());
  // Each press must change the picture; otherwise the equalities below would hold even if undo and
  // redo did nothing.
  ASSERT_NE(oneWall.pixels, dealt.pixels);
  ASSERT_NE(twoWalls.pixels, oneWall.pixels);

  Command(Main(), UndoCommand);
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, oneWall.pixels) << "one undo";
  Command(Main(), UndoCommand);
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, dealt.pixels) << "two undos";
  // Both undone walls come back in order, and the step count agrees with what the board shows.
  Command(Main(), RedoCommand);
  Command(Main(), RedoCommand);
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, twoWalls.pixels) << "two redos";
  EXPECT_EQ(controller_.PlayerStepCount(), 2);

  // Restart goes back to the board as dealt and drops the redo history as well as the walls.
  Command(Main(), RestartCommand);
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, dealt.pixels) << "restarted";
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_FALSE(controller_.CanRedo()) << "a restart leaves nothing to play again";
}

// How to play runs a modal loop of its own, beside the game: Ctrl+Z on the board still undoes
// while it is open.
TEST_F(GameMenuCommandsTest, CtrlZWorksWhileHowToPlayIsOpen) {
  StartGameWithWalls(DistantWalls);
  PressCell(38);
  ASSERT_TRUE(controller_.CanUndo());
  // Posting WM_KEYDOWN does not change key state, so Control is marked down in this thread's
  // keyboard state, for the board to find it held when the posted Z arrives.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  {
    // The key comes to the board while the box is open, before the watcher closes it.
    ModalBoxWatcher watcher(
        Main(), [&](const SeenBox&) { PostMessageW(CanvasWindow(), WM_KEYDOWN, 'Z', 1); });
    // Returns only once the How to play box is closed; the posted key is handled meanwhile by the
    // box's own message loop.
    Command(Main(), HowToPlayCommand);
    EXPECT_EQ(watcher.Seen().size(), 1u);
  }
  // Control is let go again, so no later key reads as Ctrl.
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  // The one wall is taken back: nothing is left to undo, there are no steps, and cell 38 is open
  // again.
  EXPECT_FALSE(controller_.CanUndo());
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_EQ(controller_.Cells()[38], OpenCell);
}

// Adds to the window fixture ways to find the board code box and to work its controls through
// messages.
class BoardCodeBoxTest : public GameWindowFixture {
 protected:
  // Opens the box from the menu; it is the thread's one shown dialog.
  HWND OpenBox() {
    Command(Main(), BoardCodeCommand);
    const std::vector<HWND> boxes = ShownBoxes();
    // A helper that returns a value cannot use ASSERT, so it expects one box and gives null
    // otherwise; each caller asserts against that null.
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? nullptr : boxes.front();
  }

  // Every visible top-level window of this thread with the system dialog class #32770; hidden or
  // destroyed dialogs are not counted.
  static std::vector<HWND> ShownBoxes() {
    std::vector<HWND> boxes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
          wchar_t name[16] = {};
          GetClassNameW(window, name, 16);
          if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
            // The vector comes through the LPARAM, and returning TRUE keeps the enumeration going
            // over all windows.
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
  }

  static HWND Field(HWND box) { return GetDlgItem(box, MORLUNE_BOARD_CODE_FIELD); }

  // BM_CLICK pushes the button as a mouse click would, so the box gets the button's command before
  // this returns.
  static void Click(HWND box, int button) { SendMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0); }
};

TEST_F(BoardCodeBoxTest, ShowsTheBoardsCodeSelectedAndCopiesIt) {
  HWND empty = OpenBox();
  ASSERT_NE(empty, nullptr);
  // With no game yet there is no code to show.
  EXPECT_EQ(TextOf(Field(empty)), L"") << "before the first game";
  Click(empty, IDCANCEL);
  EXPECT_FALSE(IsWindow(empty)) << "Close closes the box";

  StartGameWithWalls(DistantWalls);
  const std::wstring code = ToWide(BoardCodeOf(controller_.Crosses()));
  ASSERT_EQ(code.size(), static_cast<std::size_t>(BoardCodeLength));
  HWND box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GetWindow(box, GW_OWNER), Main());
  EXPECT_EQ(TextOf(box), ToWide(BoardCodeCaption));
  EXPECT_EQ(TextOf(GetDlgItem(box, MORLUNE_BOARD_CODE_EXPLANATION)), ToWide(BoardCodeExplanation));
  EXPECT_EQ(TextOf(GetDlgItem(box, MORLUNE_BOARD_CODE_LABEL)), ToWide(BoardCodeFieldLabel));
  EXPECT_EQ(TextOf(GetDlgItem(box, MORLUNE_COPY_CODE_BUTTON)), ToWide(CopyCodeButton.text));
  EXPECT_EQ(TextOf(GetDlgItem(box, IDOK)), ToWide(PlayCodeButton.text));
  EXPECT_EQ(TextOf(GetDlgItem(box, IDCANCEL)), ToWide(CloseButton.text));
  // The default push button style is what makes Enter press Play.
  EXPECT_NE(GetWindowLongW(GetDlgItem(box, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON, 0)
      << "Enter plays";
  EXPECT_EQ(TextOf(Field(box)), code);
  // Start is seeded away from zero, so a selection message that wrote nothing fails the check.
  DWORD start = 99;
  DWORD end = 0;
  SendMessageW(Field(box), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // With the whole code selected, a typed code replaces the shown one at once.
  EXPECT_EQ(end, code.size()) << "the whole code is selected";
  EXPECT_EQ(GetFocus(), Field(box));

  // Choosing the item again opens no second box.
  EXPECT_EQ(OpenBox(), box);

  // The clipboard is emptied first, so text left behind by an earlier run cannot pass the check.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  Click(box, MORLUNE_COPY_CODE_BUTTON);
  EXPECT_EQ(ClipboardText(), code);
  EXPECT_TRUE(IsWindow(box)) << "copying leaves the box open";
}

TEST_F(BoardCodeBoxTest, ARefusedCodeSaysWhyAndChangesNothing) {
  StartGameWithWalls(DistantWalls);
  // One wall is played, so the board and step count the refused codes must leave alone differ from
  // a fresh deal.
  PressCell(38);
  const std::string good = BoardCodeOf(controller_.Crosses());
  // One character changed, which the check character catches.
  std::string typo = good;
  // Swaps A and B at index 2, so the character changes whatever it was.
  typo[2] = typo[2] == 'A' ? 'B' : 'A';
  struct Refused {
    std::string code;
    BoardCodeFault fault;
  };
  // One code for each refusal the box reports, each expected to show its own message.
  const Refused codes[] = {{"ABC", BoardCodeFault::WrongLength},
                           {"0000000000", BoardCodeFault::UnknownCharacter},
                           {typo, BoardCodeFault::FailedCheck}};
  HWND box = OpenBox();
  ASSERT_NE(box, nullptr);
  const WindowImage before = CaptureByPrintWindow(CanvasWindow());
  const Board cellsBefore = controller_.Cells();
  for (const Refused& refused : codes) {
    SCOPED_TRACE(refused.code);
    SetWindowTextW(Field(box), ToWide(refused.code).c_str());
    std::vector<SeenBox> seen;
    {
      // Only for the message: the code box was activated before it watched.
      ModalBoxWatcher watcher(box);
      Click(box, IDOK);
      // Copied inside the block, before the watcher goes out of scope.
      seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, ToWide(BoardCodeCaption));
    EXPECT_EQ(seen[0].text, ToWide(BoardCodeFaultText(refused.fault)));
    // The message is owned by the code box, not by the main window.
    EXPECT_EQ(seen[0].owner, box);
    ASSERT_TRUE(IsWindow(box)) << "the box stays open";
    EXPECT_EQ(TextOf(Field(box)), ToWide(refused.code)) << "the field keeps what was typed";
  }
  // After all three refusals the game is the one from before: the same cells, one step, the same
  // code and the same pixels.
  EXPECT_TRUE(controller_.Cells() == cellsBefore);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
  EXPECT_EQ(BoardCodeOf(controller_.Crosses()), good);
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, before.pixels);
}

TEST_F(BoardCodeBoxTest, AGoodCodeClosesTheBoxAndStartsItsBoard) {
  StartGameWithWalls(DistantWalls);
  PressCell(38);
  HWND box = OpenBox();
  ASSERT_NE(box, nullptr);
  // Typed in lower case, with spaces around it, as a player might.
  std::string typed = BoardCodeOf(BottomRowCrosses);
  // Only ASCII capitals are lowered; every other character passes unchanged.
  std::transform(typed.begin(), typed.end(), typed.begin(), [](char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  // Two spaces before the code and one after, so the box must trim both ends.
  SetWindowTextW(Field(box), ToWide("  " + typed + " ").c_str());
  Click(box, IDOK);
  // A code that plays closes the box and deals a new game with no history.
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(controller_.State(), GameState::Playing);
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_FALSE(controller_.CanUndo());
  for (const CellIndex cross : BottomRowCrosses) {
    EXPECT_EQ(controller_.Cells()[cross], PresetWall) << cross;
  }
  EXPECT_EQ(controller_.Cells()[38], OpenCell) << "the old game's wall is gone";

  // The board shows the new game: the same pixels as the board dealt with those crosses.
  const WindowImage played = CaptureByPrintWindow(CanvasWindow());
  // Starting a game with the same crosses through the fixture gives the reference picture; equal
  // pixels show that the typed code dealt exactly that board.
  StartGameWithWalls({BottomRowCrosses.begin(), BottomRowCrosses.end()});
  EXPECT_EQ(CaptureByPrintWindow(CanvasWindow()).pixels, played.pixels);
}

}  // namespace
}  // namespace morlune::testing
