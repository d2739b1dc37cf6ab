// The board as UI Automation's clients see it, in the real main window: its elements asked
// through their own COM interfaces, the events and announcements each change sends (watched on
// their way to the system's library), and the same board through the UI Automation client
// Wine has.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BoardAutomation.h"
#include "DpiScaling.h"
#include "GameWindowFixture.h"
#include "MainMenu.h"
#include "ModalBoxWatcher.h"
#include "UiaClient.h"
#include "UiaProviderInterfaces.h"
#include "WideText.h"
#include "morlune/BoardSpeech.h"
#include "morlune/GameTexts.h"

namespace morlune::testing {
namespace {

using Microsoft::WRL::ComPtr;

template <typename Interface>
ComPtr<Interface> Ask(IUnknown* object, REFIID id) {
  ComPtr<Interface> found;
  if (object != nullptr) object->QueryInterface(id, reinterpret_cast<void**>(found.GetAddressOf()));
  return found;
}

// One object is one element whatever interface it is reached through.
bool SameElement(IUnknown* one, IUnknown* other) {
  const ComPtr<IUnknown> first = Ask<IUnknown>(one, IID_IUnknown);
  const ComPtr<IUnknown> second = Ask<IUnknown>(other, IID_IUnknown);
  return first && first == second;
}

// The cell an element stands for, by its grid item's row and column; NoCell for any other.
CellIndex CellOfElement(IUnknown* element) {
  const auto item = Ask<uia::GridItemProvider>(element, uia::GridItemProviderId);
  int row = -1;
  int column = -1;
  if (!item || FAILED(item->get_Row(&row)) || FAILED(item->get_Column(&column))) return NoCell;
  return CellOf(row, column);
}

struct Property {
  HRESULT result = E_FAIL;
  VARIANT value{};
  Property() { VariantInit(&value); }
  ~Property() { VariantClear(&value); }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
  std::wstring Text() const { return value.vt == VT_BSTR ? value.bstrVal : L"<not text>"; }
  int Number() const { return value.vt == VT_I4 ? value.lVal : -1; }
  bool Flag() const { return value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE; }
};

std::wstring NameOf(IRawElementProviderSimple* element) {
  Property name;
  name.result = element->GetPropertyValue(UIA_NamePropertyId, &name.value);
  return name.Text();
}

// What the board told its clients, in order.
struct Heard {
  std::vector<CellIndex> focused;
  std::map<CellIndex, std::wstring> renamed;  // each cell's latest name
  std::vector<std::wstring> announced;
};

class BoardAutomationTest : public GameWindowFixture {
 protected:
  // Everything is written down and passed on to the system's library as the program does.
  AutomationEvents AutomationEventsToUse() override {
    const AutomationEvents system = SystemAutomationEvents();
    AutomationEvents watched;
    watched.raise = [this, system](IRawElementProviderSimple* element, EVENTID event) {
      if (event == uia::FocusChangedEvent) heard_.focused.push_back(CellOfElement(element));
      system.raise(element, event);
    };
    watched.textChanged = [this, system](IRawElementProviderSimple* element, PROPERTYID property,
                                         const std::wstring& before, const std::wstring& now) {
      EXPECT_EQ(property, UIA_NamePropertyId);
      EXPECT_NE(before, now);
      heard_.renamed[CellOfElement(element)] = now;
      system.textChanged(element, property, before, now);
    };
    watched.notify = [this, system](IRawElementProviderSimple* board, const std::wstring& text) {
      EXPECT_TRUE(SameElement(board, Root()));
      heard_.announced.push_back(text);
      system.notify(board, text);
    };
    return watched;
  }

  IRawElementProviderSimple* Root() { return window_->Automation().Root(); }

  ComPtr<uia::GridProvider> Grid() {
    ComPtr<IUnknown> pattern;
    EXPECT_EQ(Root()->GetPatternProvider(UIA_GridPatternId, pattern.GetAddressOf()), S_OK);
    return Ask<uia::GridProvider>(pattern.Get(), uia::GridProviderId);
  }

  ComPtr<IRawElementProviderSimple> Cell(CellIndex cell) {
    ComPtr<IRawElementProviderSimple> item;
    EXPECT_EQ(Grid()->GetItem(RowOf(cell), ColumnOf(cell), item.GetAddressOf()), S_OK) << cell;
    return item;
  }

  CellIndex Focus() {
    const auto root =
        Ask<IRawElementProviderFragmentRoot>(Root(), IID_IRawElementProviderFragmentRoot);
    ComPtr<IRawElementProviderFragment> focused;
    EXPECT_EQ(root->GetFocus(focused.GetAddressOf()), S_OK);
    return focused ? CellOfElement(focused.Get()) : NoCell;
  }

  bool HasKeyboardFocus(CellIndex cell) {
    Property focus;
    focus.result = Cell(cell)->GetPropertyValue(UIA_HasKeyboardFocusPropertyId, &focus.value);
    return focus.Flag();
  }

  // A screen reader's default action on a cell, and the messages that play it.
  void Invoke(CellIndex cell) {
    ComPtr<IUnknown> pattern;
    ASSERT_EQ(Cell(cell)->GetPatternProvider(UIA_InvokePatternId, pattern.GetAddressOf()), S_OK);
    const auto invoke = Ask<uia::InvokeProvider>(pattern.Get(), uia::InvokeProviderId);
    ASSERT_TRUE(invoke);
    ASSERT_EQ(invoke->Invoke(), S_OK);
    PumpMessages();
  }

  void Key(UINT key) { SendMessageW(Main(), WM_KEYDOWN, key, 1); }

  // Every cell's name as the game says it must read now.
  std::array<std::wstring, CellCount + 1> GameNames() const {
    std::array<std::wstring, CellCount + 1> names;
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      names[cell] = ToWide(CellName(controller_, cell, SourceTexts()));
    return names;
  }

  void ExpectNamesOfTheGame() {
    const auto expected = GameNames();
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      EXPECT_EQ(NameOf(Cell(cell).Get()), expected[cell]) << "cell " << cell;
  }

  Heard heard_;
};

TEST_F(BoardAutomationTest, TheBoardIsAGridOfElevenRowsOfElevenNamedCells) {
  Property type;
  type.result = Root()->GetPropertyValue(UIA_ControlTypePropertyId, &type.value);
  EXPECT_EQ(type.Number(), uia::DataGridControlType);
  EXPECT_EQ(NameOf(Root()), ToWide(BoardName(SourceTexts())));
  int rows = 0;
  int columns = 0;
  EXPECT_EQ(Grid()->get_RowCount(&rows), S_OK);
  EXPECT_EQ(Grid()->get_ColumnCount(&columns), S_OK);
  EXPECT_EQ(rows, BoardSide);
  EXPECT_EQ(columns, BoardSide);
  ExpectNamesOfTheGame();

  StartGameWithWalls(DistantWalls);
  ExpectNamesOfTheGame();
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    SCOPED_TRACE(::testing::Message() << "cell " << cell);
    const ComPtr<IRawElementProviderSimple> element = Cell(cell);
    Property kind;
    kind.result = element->GetPropertyValue(UIA_ControlTypePropertyId, &kind.value);
    EXPECT_EQ(kind.Number(), uia::DataItemControlType);
    const auto item = Ask<uia::GridItemProvider>(element.Get(), uia::GridItemProviderId);
    ASSERT_TRUE(item);
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    item->get_Row(&row);
    item->get_Column(&column);
    item->get_RowSpan(&rowSpan);
    item->get_ColumnSpan(&columnSpan);
    EXPECT_EQ(row, RowOf(cell));
    EXPECT_EQ(column, ColumnOf(cell));
    EXPECT_EQ(rowSpan, 1);
    EXPECT_EQ(columnSpan, 1);
    ComPtr<IRawElementProviderSimple> grid;
    item->get_ContainingGrid(grid.GetAddressOf());
    EXPECT_TRUE(SameElement(grid.Get(), Root()));
  }

  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {BoardSide, 0}, {0, BoardSide}};
  for (const auto& [row, column] : outside) {
    ComPtr<IRawElementProviderSimple> item;
    EXPECT_EQ(Grid()->GetItem(row, column, item.GetAddressOf()), E_INVALIDARG) << row << column;
    EXPECT_FALSE(item);
  }
}

// The root's children are the cells in reading order, each the root's child and nothing's
// parent; the root leaves its own parent and siblings to its window.
TEST_F(BoardAutomationTest, NavigationWalksTheCellsInReadingOrder) {
  const auto root = Ask<IRawElementProviderFragment>(Root(), IID_IRawElementProviderFragment);
  ComPtr<IRawElementProviderFragment> at;
  ASSERT_EQ(root->Navigate(NavigateDirection_FirstChild, at.GetAddressOf()), S_OK);
  std::vector<CellIndex> walked;
  while (at && walked.size() <= CellCount) {
    walked.push_back(CellOfElement(at.Get()));
    ComPtr<IRawElementProviderFragment> parent;
    at->Navigate(NavigateDirection_Parent, parent.GetAddressOf());
    EXPECT_TRUE(SameElement(parent.Get(), Root())) << walked.back();
    ComPtr<IRawElementProviderFragment> child;
    at->Navigate(NavigateDirection_FirstChild, child.GetAddressOf());
    EXPECT_FALSE(child) << walked.back();
    ComPtr<IRawElementProviderFragment> next;
    at->Navigate(NavigateDirection_NextSibling, next.GetAddressOf());
    at = next;
  }
  std::vector<CellIndex> readingOrder;
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    readingOrder.push_back(cell);
  EXPECT_EQ(walked, readingOrder);

  ComPtr<IRawElementProviderFragment> last;
  root->Navigate(NavigateDirection_LastChild, last.GetAddressOf());
  EXPECT_EQ(CellOfElement(last.Get()), CellCount);
  ComPtr<IRawElementProviderFragment> beforeFirst;
  Ask<IRawElementProviderFragment>(Cell(1).Get(), IID_IRawElementProviderFragment)
      ->Navigate(NavigateDirection_PreviousSibling, beforeFirst.GetAddressOf());
  EXPECT_FALSE(beforeFirst);
  for (const auto direction : {NavigateDirection_Parent, NavigateDirection_NextSibling,
                               NavigateDirection_PreviousSibling}) {
    ComPtr<IRawElementProviderFragment> outside;
    root->Navigate(direction, outside.GetAddressOf());
    EXPECT_FALSE(outside) << direction;
  }
}

// A new game, a press, keys and an invoked cell each rename exactly the cells whose names
// changed, and afterwards every name reads the game's board.
TEST_F(BoardAutomationTest, NamesFollowTheBoardAndEveryChangeIsTold) {
  Root();
  struct Change {
    const char* what;
    std::function<void()> play;
  };
  const Change changes[] = {
      {"a new game", [&] { StartGameWithWalls(DistantWalls); }},
      {"a press", [&] { PressCell(38); }},
      {"keys",
       [&] {
         Key(VK_RIGHT);
         Key(VK_RIGHT);
         Key(VK_RETURN);
       }},
      {"an invoked cell", [&] { Invoke(84); }},
      {"a refused invocation", [&] { Invoke(84); }},
      {"a new game over a played one",
       [&] {
         StartGameWithWalls({112, 113, 114, 115, 116, 117, 118, 119, 120});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const auto before = GameNames();
    heard_.renamed.clear();
    change.play();
    const auto after = GameNames();
    std::map<CellIndex, std::wstring> renamed;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (before[cell] != after[cell]) renamed[cell] = after[cell];
    }
    EXPECT_EQ(heard_.renamed, renamed);
    ExpectNamesOfTheGame();
  }
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_EQ(controller_.Cells()[84], OpenCell) << "the new game cleared the invoked wall";
}

// A screen reader's invocation is the player's turn on that cell, drawn and told as Enter on
// it or a press there make it.
TEST_F(BoardAutomationTest, AnInvokedCellIsWalledJustAsEnterAndAPressWallIt) {
  Root();
  constexpr CellIndex Target = 62;
  struct Way {
    const char* name;
    std::function<void()> wall;
  };
  const Way ways[] = {
      {"a press", [&] { PressCell(Target); }},
      {"Enter",
       [&] {
         Key(VK_RIGHT);
         Key(VK_RIGHT);
         Key(VK_RETURN);
       }},
      {"invoked", [&] { Invoke(Target); }},
  };
  struct Outcome {
    Board cells;
    CellIndex cat;
    std::vector<SurfacePixel> pixels;
    std::wstring announced;
  };
  std::vector<Outcome> outcomes;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartGameWithWalls(DistantWalls);
    way.wall();
    EXPECT_EQ(controller_.Cells()[Target], PlayerWall);
    EXPECT_EQ(controller_.PlayerStepCount(), 1);
    const SurfacePixel* pixels = Canvas().Surface().Pixels();
    outcomes.push_back({controller_.Cells(), controller_.CatCell(),
                        std::vector<SurfacePixel>(pixels, pixels + BoardWidth * BoardHeight),
                        heard_.announced.back()});
  }
  for (std::size_t way = 1; way < outcomes.size(); ++way) {
    SCOPED_TRACE(ways[way].name);
    EXPECT_EQ(outcomes[way].cells, outcomes[0].cells);
    EXPECT_EQ(outcomes[way].cat, outcomes[0].cat);
    EXPECT_TRUE(outcomes[way].pixels == outcomes[0].pixels) << "the board is drawn alike";
    EXPECT_EQ(outcomes[way].announced, outcomes[0].announced);
  }

  // Refused alike too: the walled cell again, a cross, the cat.
  for (const CellIndex refused : {Target, DistantWalls[0], controller_.CatCell()}) {
    Invoke(refused);
    EXPECT_EQ(controller_.PlayerStepCount(), 1) << refused;
  }
}

TEST_F(BoardAutomationTest, TheFocusIsTheCursorsCellAndEachMoveIsTold) {
  EXPECT_EQ(Focus(), NoCell) << "no cursor before the first game";
  StartGameWithWalls(DistantWalls);
  struct Step {
    const char* what;
    std::function<void()> act;
    CellIndex focus;
  };
  const Step steps[] = {
      {"the first key only shows the cursor", [&] { Key(VK_RIGHT); }, StartCell},
      {"right", [&] { Key(VK_RIGHT); }, 62},
      {"down", [&] { Key(VK_DOWN); }, 73},
      {"left", [&] { Key(VK_LEFT); }, 72},
      {"a press hides the cursor on its cell", [&] { PressCell(38); }, 72},
      {"an invoked cell takes it", [&] { Invoke(100); }, 100},
      {"a new game puts it back", [&] { StartGameWithWalls(DistantWalls); }, StartCell},
  };
  std::vector<CellIndex> told{StartCell};  // the new game's cursor
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    if (step.focus != told.back()) told.push_back(step.focus);
    EXPECT_EQ(Focus(), step.focus);
    for (const CellIndex cell : {StartCell, 62, 72, 73, 100}) {
      EXPECT_EQ(HasKeyboardFocus(cell), cell == step.focus) << cell;
    }
  }
  // Root() came first, before the game: every move since was told, once.
  EXPECT_EQ(heard_.focused, told);
}

// Undo, redo and restart from the menu rename exactly the cells they changed, leave the focus
// on the cursor's cell and are announced, as a key's turn is.
TEST_F(BoardAutomationTest, UndoRedoAndRestartAreToldAsAKeysTurnIs) {
  Root();
  StartGameWithWalls(DistantWalls);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_RETURN);
  const TurnReport turn = controller_.LastTurn();
  ASSERT_EQ(turn.wall, 62);
  ASSERT_TRUE(turn.CatStepped());
  struct Change {
    const char* what;
    UINT command;
    std::function<std::string()> said;
    CellIndex focus;
  };
  const Change changes[] = {
      {"undo", UndoCommand, [&] { return UndoAnnouncement(turn, SourceTexts()); }, 62},
      {"redo", RedoCommand, [&] { return RedoAnnouncement(turn, SourceTexts()); }, 62},
      {"restart", RestartCommand, [&] { return RestartAnnouncement(controller_, SourceTexts()); },
       StartCell},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const auto before = GameNames();
    heard_.renamed.clear();
    heard_.announced.clear();
    SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(change.command, 0), 0);
    const auto after = GameNames();
    std::map<CellIndex, std::wstring> renamed;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (before[cell] != after[cell]) renamed[cell] = after[cell];
    }
    EXPECT_FALSE(renamed.empty());
    EXPECT_EQ(heard_.renamed, renamed);
    ExpectNamesOfTheGame();
    EXPECT_EQ(heard_.announced, std::vector<std::wstring>{ToWide(change.said())});
    EXPECT_EQ(Focus(), change.focus);
  }
}

// The board window holds the keyboard focus, so that a screen reader looks there for the
// focused cell, and passes every key on to the main window; it has the focus again once the
// end box is closed.
TEST_F(BoardAutomationTest, TheBoardWindowHoldsTheFocusAndPassesTheKeysOn) {
  ModalBoxWatcher watcher(Main());
  SetForegroundWindow(Main());
  PumpMessages();
  EXPECT_EQ(GetFocus(), CanvasWindow());
  StartGameWithWalls(DistantWalls);
  for (const UINT key : {VK_RIGHT, VK_RIGHT, VK_RETURN}) {
    SendMessageW(CanvasWindow(), WM_KEYDOWN, key, 1);
  }
  EXPECT_EQ(Canvas().CursorCell(), 62);
  EXPECT_EQ(controller_.Cells()[62], PlayerWall);
  for (CellIndex cell = 1; cell <= BoardSide && watcher.Seen().empty(); ++cell) {
    if (controller_.Cells()[cell] == OpenCell && controller_.CatCell() != cell) PressCell(cell);
  }
  for (CellIndex cell = CellCount; cell > 0 && watcher.Seen().empty(); --cell) {
    if (controller_.Cells()[cell] == OpenCell && controller_.CatCell() != cell) PressCell(cell);
  }
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(GetFocus(), CanvasWindow()) << "the focus is the board's again after the box";
}

// Every turn is announced as it ends: a whole game played from the elements alone, each open
// cell found by its name and invoked, with the announcement of the last turn made before the
// end box opens.
TEST_F(BoardAutomationTest, AGamePlayedThroughTheElementsAloneAnnouncesEveryTurn) {
  std::size_t announcedWhenTheBoxOpened = 0;
  ModalBoxWatcher watcher(
      Main(), [&](const SeenBox&) { announcedWhenTheBoxOpened = heard_.announced.size(); });
  Root();
  StartGameWithWalls(DistantWalls);
  ASSERT_EQ(heard_.announced.size(), 1u);
  EXPECT_EQ(heard_.announced.back(), ToWide(NewGameAnnouncement(controller_, SourceTexts())));

  const std::wstring openEnding = L"，空位";
  for (int turn = 0; turn < CellCount && watcher.Seen().empty(); ++turn) {
    CellIndex open = NoCell;
    for (CellIndex cell = 1; cell <= CellCount && open == NoCell; ++cell) {
      const std::wstring name = NameOf(Cell(cell).Get());
      if (name.ends_with(openEnding)) open = cell;
    }
    ASSERT_NE(open, NoCell);
    const std::size_t announced = heard_.announced.size();
    Invoke(open);
    ASSERT_EQ(controller_.Cells()[open], PlayerWall) << open;
    ASSERT_EQ(controller_.LastTurn().wall, open);
    ASSERT_EQ(heard_.announced.size(), announced + 1);
    EXPECT_EQ(heard_.announced.back(),
              ToWide(TurnAnnouncement(controller_.LastTurn(), SourceTexts())));
  }
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(controller_.State(), GameState::Over);
  EXPECT_EQ(announcedWhenTheBoxOpened, heard_.announced.size())
      << "the last turn is announced before its box opens";
  ExpectNamesOfTheGame();
}

// Each cell's rectangle is its disc's square on the screen at the window's DPI, and a point
// there finds the cell; a point between discs finds the board.
TEST_F(BoardAutomationTest, CellsLieOnTheirDiscsInTheWindowAtDpi) {
  const UINT dpi = Canvas().Dpi();
  if (const char* expected = std::getenv("MORLUNE_EXPECTED_DPI")) {
    ASSERT_EQ(dpi, static_cast<UINT>(std::atoi(expected)));
  }
  const auto root =
      Ask<IRawElementProviderFragmentRoot>(Root(), IID_IRawElementProviderFragmentRoot);
  POINT origin{0, 0};
  ClientToScreen(CanvasWindow(), &origin);
  for (const CellIndex cell : {1, 11, 12, 22, StartCell, 111, 121}) {
    SCOPED_TRACE(::testing::Message() << "cell " << cell);
    const PixelPoint at = CellOrigin(cell);
    const PixelRect device = ToDeviceRect({at.x, at.y, CellImageSize, CellImageSize},
                                          static_cast<int>(dpi), static_cast<int>(BaseDpi));
    UiaRect bounds{};
    ASSERT_EQ(Ask<IRawElementProviderFragment>(Cell(cell).Get(), IID_IRawElementProviderFragment)
                  ->get_BoundingRectangle(&bounds),
              S_OK);
    EXPECT_EQ(bounds.left, origin.x + device.x);
    EXPECT_EQ(bounds.top, origin.y + device.y);
    EXPECT_EQ(bounds.width, device.width);
    EXPECT_EQ(bounds.height, device.height);

    ComPtr<IRawElementProviderFragment> found;
    EXPECT_EQ(root->ElementProviderFromPoint(bounds.left + bounds.width / 2,
                                             bounds.top + bounds.height / 2, found.GetAddressOf()),
              S_OK);
    EXPECT_EQ(CellOfElement(found.Get()), cell);
  }
  // The gray between the first two discs of the top row.
  const PixelRect between =
      ToDeviceRect({CellImageSize + 4, 20, 1, 1}, static_cast<int>(dpi), static_cast<int>(BaseDpi));
  ComPtr<IRawElementProviderFragment> found;
  root->ElementProviderFromPoint(origin.x + between.x, origin.y + between.y, found.GetAddressOf());
  EXPECT_TRUE(SameElement(found.Get(), Root()));
}

// A client may keep an element after the window is gone; it then answers that the element is
// no longer there, and an invocation plays nothing.
TEST_F(BoardAutomationTest, ElementsKeptPastTheWindowSayTheyAreGone) {
  StartGameWithWalls(DistantWalls);
  const ComPtr<IRawElementProviderSimple> root = Root();
  const ComPtr<IRawElementProviderSimple> cell = Cell(62);
  ComPtr<IUnknown> pattern;
  ASSERT_EQ(cell->GetPatternProvider(UIA_InvokePatternId, pattern.GetAddressOf()), S_OK);
  const auto invoke = Ask<uia::InvokeProvider>(pattern.Get(), uia::InvokeProviderId);
  DestroyWindow(Main());
  PumpMessages();
  for (IRawElementProviderSimple* element : {root.Get(), cell.Get()}) {
    Property name;
    EXPECT_EQ(element->GetPropertyValue(UIA_NamePropertyId, &name.value), uia::ElementNotAvailable);
  }
  EXPECT_EQ(invoke->Invoke(), uia::ElementNotAvailable);
  EXPECT_EQ(controller_.Cells()[62], OpenCell);
}

// Nothing of UI Automation is loaded, or made, while no client asks.
TEST_F(BoardAutomationTest, WithoutAClientNothingOfUiAutomationIsLoaded) {
  StartGameWithWalls(DistantWalls);
  PressCell(38);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_RETURN);
  ASSERT_EQ(controller_.PlayerStepCount(), 2);
  EXPECT_EQ(GetModuleHandleW(L"uiautomationcore.dll"), nullptr);
  EXPECT_TRUE(heard_.announced.empty());
  EXPECT_TRUE(heard_.focused.empty());
}

// The board through the system's UI Automation client (Wine's under the tests), from a thread
// of its own as a screen reader's calls come: the board window answers WM_GETOBJECT with the
// board's element. Wine 8.0 goes no further with an element of the window's apartment: it
// deadlocks navigating to the cells, and has no patterns on the client side.
TEST_F(BoardAutomationTest, AClientFindsTheBoardByItsWindow) {
  StartGameWithWalls(DistantWalls);
  struct Answers {
    HWND board = nullptr;
    HRESULT found = E_FAIL;
    Property name;
    Property type;
  } answers;
  answers.board = CanvasWindow();
  const HANDLE client = CreateThread(
      nullptr, 0,
      [](void* parameter) -> DWORD {
        auto& asked = *static_cast<Answers*>(parameter);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        const UiaClient uia = UiaClient::Load();
        if (uia.nodeFromHandle && uia.getPropertyValue && uia.nodeRelease) {
          UiaClient::Node node = nullptr;
          asked.found = uia.nodeFromHandle(asked.board, &node);
          if (SUCCEEDED(asked.found)) {
            asked.name.result = uia.getPropertyValue(node, UIA_NamePropertyId, &asked.name.value);
            asked.type.result =
                uia.getPropertyValue(node, UIA_ControlTypePropertyId, &asked.type.value);
            uia.nodeRelease(node);
          }
        }
        CoUninitialize();
        return 0;
      },
      &answers, 0, nullptr);
  ASSERT_NE(client, nullptr);
  // The window's thread keeps answering while the client asks.
  const ULONGLONG deadline = GetTickCount64() + 30000;
  bool done = false;
  while (!done && GetTickCount64() < deadline) {
    done = MsgWaitForMultipleObjects(1, &client, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0;
    PumpMessages();
  }
  if (!done) TerminateThread(client, 1);
  CloseHandle(client);
  ASSERT_TRUE(done) << "the client got no answer";
  ASSERT_EQ(answers.found, S_OK);
  EXPECT_EQ(answers.name.result, S_OK);
  EXPECT_EQ(answers.name.Text(), ToWide(BoardName(SourceTexts())));
  EXPECT_EQ(answers.type.result, S_OK);
  EXPECT_EQ(answers.type.Number(), uia::DataGridControlType);
}

}  // namespace
}  // namespace morlune::testing
