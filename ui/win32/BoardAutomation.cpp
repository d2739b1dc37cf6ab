/*
 * Builds the board's automation elements on first demand and keeps UI Automation's clients in step
 * with the game. Root makes the board element and one element per cell the first time a client
 * asks, and acquaints the tracker so that only later changes are reported. HandleMessage answers
 * WM_GETOBJECT with that root, plays posted cell invocations through the input, and disconnects on
 * WM_DESTROY. BoardChanged turns the tracker's news into name and focus events. Disconnect
 * disowns, disconnects and releases every element, so a later Root builds them afresh.
 */
#include "BoardAutomation.h"

#include <utility>

#include "BoardElements.h"
#include "UiAutomationLibrary.h"
#include "UiaProviderInterfaces.h"
#include "WideText.h"

namespace morlune {

BoardAutomation::BoardAutomation(HWND board, BoardInput& input, AutomationEvents events)
    : board_(board), input_(input), events_(std::move(events)) {}

BoardAutomation::~BoardAutomation() {
  Disconnect();
}

IRawElementProviderSimple* BoardAutomation::Root() {
  if (root_ == nullptr) {
    root_ = new BoardElement(*this);
    // Cells run from 1 to CellCount; entry 0 of cells_ stays null.
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      cells_[cell] = new CellElement(*this, cell);
    // The client meets the board as it stands; only what changes after is told.
    tracker_.Acquaint();
  }
  return root_;
}

std::optional<LRESULT> BoardAutomation::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETOBJECT:
      // Only the root object is answered, and only when the library offers returnProvider;
      // anything else yields nullopt and is left to the window.
      if (static_cast<LONG>(lParam) != uia::RootObjectId || Uia().returnProvider == nullptr) break;
      return Uia().returnProvider(board_, wParam, lParam, Root());
    case ActivateCellMessage: {
      const auto cell = static_cast<CellIndex>(wParam);
      // An index off the board, or one posted after the board stopped taking input, is dropped,
      // yet the message still counts as handled.
      if (IsOnBoard(cell) && BoardAcceptsInput(board_)) {
        input_.Activate(cell);
        BoardChanged();
        if (cellPlayed_) cellPlayed_();
      }
      return 0;
    }
    case WM_DESTROY:
      // Break rather than return, so the window's own WM_DESTROY handling still runs after the
      // elements are gone.
      Disconnect();
      break;
    default:
      break;
  }
  return std::nullopt;
}

void BoardAutomation::BoardChanged() {
  if (root_ == nullptr) return;
  const ReaderNews news = tracker_.Update();
  if (events_.textChanged) {
    for (const RenamedCell& renamed : news.renamed) {
      events_.textChanged(cells_[renamed.cell], UIA_NamePropertyId, ToWide(renamed.before),
                          ToWide(renamed.now));
    }
  }
  // Focus is raised only when it moved onto a real cell; moving to NoCell raises nothing.
  if (news.focusMoved && news.focus != NoCell && events_.raise)
    events_.raise(cells_[news.focus], uia::FocusChangedEvent);
}

void BoardAutomation::Announce(const std::string& text) {
  // Elements exist once a client has asked for them; without one nobody listens.
  if (root_ == nullptr) return;
  BoardChanged();
  if (events_.notify) events_.notify(root_, ToWide(text));
}

void BoardAutomation::Disconnect() {
  if (root_ == nullptr) return;
  // Clients may hold elements past this: from now on they answer that they are gone.
  root_->Disown();
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    cells_[cell]->Disown();
  if (Uia().disconnect != nullptr) {
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      Uia().disconnect(cells_[cell]);
    Uia().disconnect(root_);
  }
  if (Uia().returnProvider != nullptr && IsWindow(board_)) {
    // A null provider with zero parameters tells the library the window has none now; skipped once
    // the window is destroyed.
    Uia().returnProvider(board_, 0, 0, nullptr);
  }
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    // This drops only this object's reference; elements a client still holds live on, disowned,
    // until it releases them.
    cells_[cell]->Release();
    cells_[cell] = nullptr;
  }
  root_->Release();
  root_ = nullptr;
}

}  // namespace morlune
