/*
 * Carries out the board element's walks for UI Automation: to the first and last cell, from a
 * screen point to the cell under it, to the focused cell, and to a cell by row and column. Each
 * walk checks the out pointer and that the owner is still there, then hands out a cell from cells_
 * with one added reference, which the client releases.
 */
#include "BoardElements.h"

#include "DpiScaling.h"

namespace morlune {

// Scales to the window's DPI before moving only the origin to the screen; the scaled width and
// height carry over as they are.
UiaRect ScreenRect(HWND board, const PixelRect& pixels) {
  const PixelRect device =
      ToDeviceRect(pixels, static_cast<int>(WindowDpi(board)), static_cast<int>(BaseDpi));
  POINT origin{device.x, device.y};
  ClientToScreen(board, &origin);
  return {static_cast<double>(origin.x), static_cast<double>(origin.y),
          static_cast<double>(device.width), static_cast<double>(device.height)};
}

bool BoardAcceptsInput(HWND board) {
  // Asks the top-level window rather than the board, since that is the window an open box
  // disables.
  return IsWindowEnabled(GetAncestor(board, GA_ROOT)) != FALSE;
}

HRESULT BoardElement::Fragment(CellIndex cell, IRawElementProviderFragment** found) {
  *found = nullptr;
  // A cell off the board is no error: the call succeeds with nothing found.
  if (!IsOnBoard(cell)) return S_OK;
  *found = owner_->cells_[cell];
  (*found)->AddRef();
  return S_OK;
}

HRESULT BoardElement::Navigate(enum NavigateDirection direction,
                               IRawElementProviderFragment** found) {
  if (found == nullptr) return E_POINTER;
  *found = nullptr;
  if (owner_ == nullptr) return uia::ElementNotAvailable;
  // The parent and the siblings are the window's, which UI Automation finds on its own.
  if (direction == NavigateDirection_FirstChild) return Fragment(1, found);
  if (direction == NavigateDirection_LastChild) return Fragment(CellCount, found);
  return S_OK;
}

HRESULT BoardElement::ElementProviderFromPoint(double x, double y,
                                               IRawElementProviderFragment** found) {
  if (found == nullptr) return E_POINTER;
  *found = nullptr;
  if (owner_ == nullptr) return uia::ElementNotAvailable;
  POINT point{static_cast<LONG>(x), static_cast<LONG>(y)};
  ScreenToClient(owner_->board_, &point);
  const POINT pixel = BoardPixelAtDpi(point.x, point.y, WindowDpi(owner_->board_));
  // Between the discs lies the board itself.
  const CellIndex cell = CellSquareAt(pixel.x, pixel.y);
  if (cell != NoCell) return Fragment(cell, found);
  *found = this;
  AddRef();
  return S_OK;
}

HRESULT BoardElement::GetFocus(IRawElementProviderFragment** found) {
  if (found == nullptr) return E_POINTER;
  *found = nullptr;
  if (owner_ == nullptr) return uia::ElementNotAvailable;
  return Fragment(owner_->FocusedCell(), found);
}

HRESULT BoardElement::GetItem(int row, int column, IRawElementProviderSimple** item) {
  if (item == nullptr) return E_POINTER;
  *item = nullptr;
  if (owner_ == nullptr) return uia::ElementNotAvailable;
  if (row < 0 || row >= BoardSide || column < 0 || column >= BoardSide) return E_INVALIDARG;
  *item = owner_->cells_[CellOf(row, column)];
  (*item)->AddRef();
  return S_OK;
}

}  // namespace morlune
