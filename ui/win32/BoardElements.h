// The board's grid as UI Automation's clients walk it: the board element, the fragment root
// with the grid pattern, and its 121 cells, grid items invoked to wall them. Each reads the game
// through its BoardAutomation when asked, and answers that it is gone once that has let it go.
#pragma once

#include "AutomationElement.h"
#include "BoardAutomation.h"
#include "UiAutomationLibrary.h"
#include "UiaProviderInterfaces.h"
#include "WideText.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardSpeech.h"

namespace morlune {

// The rectangle, in screen pixels, of the board window's device pixels that show these board
// pixels.
UiaRect ScreenRect(HWND board, const PixelRect& pixels);

// While a box is open the program's windows are disabled, and a cell takes no turn.
bool BoardAcceptsInput(HWND board);

// The board as a whole: the fragment root, with the grid's pattern. Its place among the
// windows, its frame and its focus come from the board window's own host element.
class BoardElement final : public Element<IRawElementProviderFragmentRoot, uia::GridProvider> {
 public:
  using Element::Element;

  // IRawElementProviderSimple
  IUnknown* Pattern(PATTERNID pattern) override {
    if (pattern == UIA_GridPatternId) return static_cast<uia::GridProvider*>(this);
    return nullptr;
  }
  void Property(PROPERTYID property, VARIANT* value) override {
    switch (property) {
      case UIA_NamePropertyId:
        SetText(value, ToWide(BoardName(owner_->input_.Texts())));
        break;
      case UIA_ControlTypePropertyId:
        SetInt(value, uia::DataGridControlType);
        break;
      case UIA_AutomationIdPropertyId:
        SetText(value, L"Board");
        break;
      default:
        break;  // the host element's answer, or none
    }
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    return Uia().hostProvider != nullptr ? Uia().hostProvider(owner_->board_, host) : S_OK;
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(enum NavigateDirection direction,
                                     IRawElementProviderFragment** found) override;
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
    if (id == nullptr) return E_POINTER;
    *id = nullptr;  // a root hosted by a window takes the window's
    return owner_ != nullptr ? S_OK : uia::ElementNotAvailable;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    return owner_ != nullptr ? S_OK : uia::ElementNotAvailable;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    if (root == nullptr) return E_POINTER;
    *root = this;
    AddRef();
    return S_OK;
  }

  // IRawElementProviderFragmentRoot
  HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                     IRawElementProviderFragment** found) override;
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** found) override;

  // The grid
  HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) override;
  HRESULT STDMETHODCALLTYPE get_RowCount(int* count) override {
    return ReturnValue(count, int{BoardSide});
  }
  HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) override {
    return ReturnValue(count, int{BoardSide});
  }

 private:
  ~BoardElement() override = default;

  void* OtherInterface(REFIID id) override {
    if (id == IID_IRawElementProviderFragmentRoot)
      return static_cast<IRawElementProviderFragmentRoot*>(this);
    if (id == uia::GridProviderId) return static_cast<uia::GridProvider*>(this);
    return nullptr;
  }
  UiaRect ScreenBounds() const override {
    return ScreenRect(owner_->board_, {0, 0, BoardWidth, BoardHeight});
  }

  // Hands out a cell as a fragment, or nothing for NoCell.
  HRESULT Fragment(CellIndex cell, IRawElementProviderFragment** found);
};

// One cell: a grid item, invoked to wall it.
class CellElement final : public Element<uia::GridItemProvider, uia::InvokeProvider> {
 public:
  CellElement(BoardAutomation& owner, CellIndex cell) : Element(owner), cell_(cell) {}

  // IRawElementProviderSimple
  IUnknown* Pattern(PATTERNID pattern) override {
    if (pattern == UIA_GridItemPatternId) return static_cast<uia::GridItemProvider*>(this);
    if (pattern == UIA_InvokePatternId) return static_cast<uia::InvokeProvider*>(this);
    return nullptr;
  }
  void Property(PROPERTYID property, VARIANT* value) override {
    switch (property) {
      case UIA_NamePropertyId:
        SetText(value, ToWide(CellName(owner_->input_.Game(), cell_, owner_->input_.Texts())));
        break;
      case UIA_ControlTypePropertyId:
        SetInt(value, uia::DataItemControlType);
        break;
      case UIA_HasKeyboardFocusPropertyId:
        SetBool(value, owner_->FocusedCell() == cell_);
        break;
      case UIA_IsKeyboardFocusablePropertyId:
        SetBool(value, true);  // the arrows reach every cell
        break;
      case UIA_IsEnabledPropertyId:
        SetBool(value, BoardAcceptsInput(owner_->board_));
        break;
      case UIA_IsInvokePatternAvailablePropertyId:
        SetBool(value, true);
        break;
      default:
        break;
    }
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;  // only the root lies in a window of its own
    return S_OK;
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(enum NavigateDirection direction,
                                     IRawElementProviderFragment** found) override {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    // The cells lie in reading order, the root's children and nothing's parents.
    CellIndex next = NoCell;
    if (direction == NavigateDirection_Parent) {
      *found = owner_->root_;
      (*found)->AddRef();
      return S_OK;
    }
    if (direction == NavigateDirection_NextSibling && cell_ < CellCount) next = cell_ + 1;
    if (direction == NavigateDirection_PreviousSibling && cell_ > 1) next = cell_ - 1;
    if (next == NoCell) return S_OK;
    *found = owner_->cells_[next];
    (*found)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
    if (id == nullptr) return E_POINTER;
    *id = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    // Unique within the board's window, which UI Automation adds in front.
    const int parts[] = {uia::AppendRuntimeId, cell_};
    *id = SafeArrayCreateVector(VT_I4, 0, 2);
    if (*id == nullptr) return E_OUTOFMEMORY;
    for (LONG at = 0; at < 2; ++at) {
      SafeArrayPutElement(*id, &at, const_cast<int*>(&parts[at]));
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    // Only the arrows move the cursor: a cell is focused by walking to it, never by a jump
    // that would leave the keys somewhere the player did not take them.
    return owner_ != nullptr ? uia::NotSupported : uia::ElementNotAvailable;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    return ReturnRoot(root);
  }

  // The grid item
  HRESULT STDMETHODCALLTYPE get_Row(int* row) override { return ReturnValue(row, RowOf(cell_)); }
  HRESULT STDMETHODCALLTYPE get_Column(int* column) override {
    return ReturnValue(column, ColumnOf(cell_));
  }
  HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) override { return ReturnValue(span, 1); }
  HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) override { return ReturnValue(span, 1); }
  HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override {
    return ReturnRoot(grid);
  }

  // Invoke
  HRESULT STDMETHODCALLTYPE Invoke() override {
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    if (!BoardAcceptsInput(owner_->board_)) return uia::ElementNotEnabled;
    // The turn is played once the client has its answer: a turn may open the end box, whose
    // modal loop would otherwise hold the client's call until the box is closed.
    return PostMessageW(owner_->board_, BoardAutomation::ActivateCellMessage,
                        static_cast<WPARAM>(cell_), 0)
               ? S_OK
               : HRESULT_FROM_WIN32(GetLastError());
  }

 private:
  ~CellElement() override = default;

  // Hands out the board's element, the root of every cell's fragment and its grid.
  template <typename Interface>
  HRESULT ReturnRoot(Interface** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *out = owner_->root_;
    (*out)->AddRef();
    return S_OK;
  }

  void* OtherInterface(REFIID id) override {
    if (id == uia::GridItemProviderId) return static_cast<uia::GridItemProvider*>(this);
    if (id == uia::InvokeProviderId) return static_cast<uia::InvokeProvider*>(this);
    return nullptr;
  }
  UiaRect ScreenBounds() const override { return ScreenRect(owner_->board_, CellSquare(cell_)); }

  const CellIndex cell_;
};

}  // namespace morlune
