// The board as UI Automation shows it to a screen reader: a grid of 11 rows of 11 cells, each
// named by its row, its column and what stands on it, the keyboard cursor's cell focused, and
// each cell walled when invoked, as Enter on it would. Every turn is announced as a
// notification. Nothing is made until a client first asks the board window for its element,
// so a run without a screen reader spends nothing on it; UI Automation's library itself is
// loaded only then.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "morlune/BoardInput.h"
#include "morlune/CoreTypes.h"
#include "morlune/ReaderTracker.h"

namespace morlune {

// What the board tells UI Automation's clients. The system's by default; a test may watch
// them on their way there.
struct AutomationEvents {
  std::function<void(IRawElementProviderSimple* element, EVENTID event)> raise;
  std::function<void(IRawElementProviderSimple* element, PROPERTYID property,
                     const std::wstring& before, const std::wstring& now)>
      textChanged;
  // A turn's announcement, spoken without the player moving.
  std::function<void(IRawElementProviderSimple* board, const std::wstring& text)> notify;
};

// Through UI Automation's library (UiAutomationLibrary.h), loaded at the first event; a system
// without notifications (before Windows 10 1709, or Wine 8.0) announces no turns.
AutomationEvents SystemAutomationEvents();

class BoardElement;
class CellElement;

class BoardAutomation {
 public:
  // The window must be the board's; input must outlive this.
  BoardAutomation(HWND board, BoardInput& input,
                  AutomationEvents events = SystemAutomationEvents());
  ~BoardAutomation();
  BoardAutomation(const BoardAutomation&) = delete;
  BoardAutomation& operator=(const BoardAutomation&) = delete;

  // The board window's messages that concern its elements: a client's WM_GETOBJECT, a cell's
  // invocation, the window's end. Returns the answer for those it handles.
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // After anything that may have moved the cursor or changed the board: tells the clients of
  // each name that changed and of the focus moving, once elements exist.
  void BoardChanged();

  // A turn's announcement, after the names it changed.
  void Announce(const std::string& text);

  // Called after an invoked cell was played, as a press calls its handler: the window learns
  // of a turn it did not play itself.
  void SetCellPlayed(std::function<void()> played) { cellPlayed_ = std::move(played); }

  // The board's element, made now if no client asked before. Not counted as a reference.
  IRawElementProviderSimple* Root();

  // The message an invoked cell posts to the board window, so that the client's call returns
  // before the turn (which may open the end box) is played.
  static constexpr UINT ActivateCellMessage = WM_APP + 0x41;

 private:
  friend class BoardElement;
  friend class CellElement;

  void Disconnect();
  CellIndex FocusedCell() const { return tracker_.FocusedCell(); }

  HWND board_;
  BoardInput& input_;
  AutomationEvents events_;
  std::function<void()> cellPlayed_;
  BoardElement* root_ = nullptr;  // holds a reference while it exists
  std::array<CellElement*, CellCount + 1> cells_{};
  // What clients were last told.
  ReaderTracker tracker_{input_};
};

}  // namespace morlune
