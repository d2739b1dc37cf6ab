#include "BoardAutomation.h"

#include <oleauto.h>

#include <utility>

#include "DpiScaling.h"
#include "UiaProviderInterfaces.h"
#include "WideText.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardSpeech.h"

namespace morlune {

namespace {

// UI Automation's library, looked up only when a client first asks: mingw-w64 has no import
// library for it, and a program that never meets a screen reader need not load it at all.
struct UiaLibrary {
  using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
  using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
  using RaiseEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);
  using RaisePropertyChanged = HRESULT(WINAPI*)(IRawElementProviderSimple*, PROPERTYID, VARIANT,
                                                VARIANT);
  using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing,
                                             BSTR text, BSTR activity);
  using Disconnect = HRESULT(WINAPI*)(IRawElementProviderSimple*);

  ReturnProvider returnProvider = nullptr;
  HostProvider hostProvider = nullptr;
  RaiseEvent raiseEvent = nullptr;
  RaisePropertyChanged raisePropertyChanged = nullptr;
  RaiseNotification raiseNotification = nullptr;  // Windows 10 1709 and later
  Disconnect disconnect = nullptr;                // Windows 8 and later
};

template <typename Function>
Function Lookup(HMODULE library, const char* name) {
  // Through void (*)(), the one function type a cast to any other does not warn about.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

const UiaLibrary& Uia() {
  static const UiaLibrary library = [] {
    UiaLibrary found;
    const HMODULE module =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return found;
    found.returnProvider =
        Lookup<UiaLibrary::ReturnProvider>(module, "UiaReturnRawElementProvider");
    found.hostProvider = Lookup<UiaLibrary::HostProvider>(module, "UiaHostProviderFromHwnd");
    found.raiseEvent = Lookup<UiaLibrary::RaiseEvent>(module, "UiaRaiseAutomationEvent");
    found.raisePropertyChanged =
        Lookup<UiaLibrary::RaisePropertyChanged>(module, "UiaRaiseAutomationPropertyChangedEvent");
    found.raiseNotification =
        Lookup<UiaLibrary::RaiseNotification>(module, "UiaRaiseNotificationEvent");
    found.disconnect = Lookup<UiaLibrary::Disconnect>(module, "UiaDisconnectProvider");
    return found;
  }();
  return library;
}

void SetText(VARIANT* value, const std::wstring& text) {
  value->vt = VT_BSTR;
  value->bstrVal = SysAllocString(text.c_str());
}

void SetBool(VARIANT* value, bool flag) {
  value->vt = VT_BOOL;
  value->boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetInt(VARIANT* value, int number) {
  value->vt = VT_I4;
  value->lVal = number;
}

// The rectangle, in screen pixels, of the board window's device pixels that show these board
// pixels.
UiaRect ScreenRect(HWND board, const PixelRect& pixels) {
  const PixelRect device =
      ToDeviceRect(pixels, static_cast<int>(WindowDpi(board)), static_cast<int>(BaseDpi));
  POINT origin{device.x, device.y};
  ClientToScreen(board, &origin);
  return {static_cast<double>(origin.x), static_cast<double>(origin.y),
          static_cast<double>(device.width), static_cast<double>(device.height)};
}

bool BoardAcceptsInput(HWND board) {
  // While a box is open the program's windows are disabled, and a cell takes no turn.
  return IsWindowEnabled(GetAncestor(board, GA_ROOT)) != FALSE;
}

// Called as COM objects of the window's apartment: every call reaches the window's own thread,
// where the game is played.
constexpr int ProviderOptions =
    ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading;

template <typename Interface>
HRESULT Hand(Interface* object, IUnknown** out) {
  *out = object;
  object->AddRef();
  return S_OK;
}

}  // namespace

// What every element of the board answers alike: its references, that the window provides it,
// and its place among the fragments; each element adds the interfaces of its patterns and
// hands them out in OtherInterface.
template <typename... Patterns>
class Element : public IRawElementProviderSimple,
                public IRawElementProviderFragment,
                public Patterns... {
 public:
  explicit Element(BoardAutomation& owner) : owner_(&owner) {}
  // The window has gone: the element answers that it is no longer there.
  void Disown() { owner_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) final {
    if (out == nullptr) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IRawElementProviderSimple) {
      *out = static_cast<IRawElementProviderSimple*>(this);
    } else if (id == IID_IRawElementProviderFragment) {
      *out = static_cast<IRawElementProviderFragment*>(this);
    } else {
      *out = OtherInterface(id);
    }
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() final { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() final {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(enum ProviderOptions* options) final {
    if (options == nullptr) return E_POINTER;
    *options = static_cast<enum ProviderOptions>(ProviderOptions);
    return S_OK;
  }

 protected:
  virtual ~Element() = default;
  // The interface of one of the element's patterns by its ID, or nullptr.
  virtual void* OtherInterface(REFIID id) = 0;

  BoardAutomation* owner_;

 private:
  LONG references_ = 1;
};

// The board as a whole: the fragment root, with the grid's pattern. Its place among the
// windows, its frame and its focus come from the board window's own host element.
class BoardElement final : public Element<IRawElementProviderFragmentRoot, uia::GridProvider> {
 public:
  using Element::Element;

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    if (pattern == UIA_GridPatternId) return Hand(static_cast<uia::GridProvider*>(this), provider);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    if (owner_ == nullptr) return uia::ElementNotAvailable;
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
    return S_OK;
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
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) override {
    if (bounds == nullptr) return E_POINTER;
    *bounds = {};
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *bounds = ScreenRect(owner_->board_, {0, 0, BoardWidth, BoardHeight});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return S_OK;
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
    if (count == nullptr) return E_POINTER;
    *count = BoardSide;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) override {
    if (count == nullptr) return E_POINTER;
    *count = BoardSide;
    return S_OK;
  }

 private:
  ~BoardElement() override = default;

  void* OtherInterface(REFIID id) override {
    if (id == IID_IRawElementProviderFragmentRoot)
      return static_cast<IRawElementProviderFragmentRoot*>(this);
    if (id == uia::GridProviderId) return static_cast<uia::GridProvider*>(this);
    return nullptr;
  }

  // Hands out a cell as a fragment, or nothing for NoCell.
  HRESULT Fragment(CellIndex cell, IRawElementProviderFragment** found);
};

// One cell: a grid item, invoked to wall it.
class CellElement final : public Element<uia::GridItemProvider, uia::InvokeProvider> {
 public:
  CellElement(BoardAutomation& owner, CellIndex cell) : Element(owner), cell_(cell) {}

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    if (pattern == UIA_GridItemPatternId) {
      return Hand(static_cast<uia::GridItemProvider*>(this), provider);
    }
    if (pattern == UIA_InvokePatternId) {
      return Hand(static_cast<uia::InvokeProvider*>(this), provider);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    if (owner_ == nullptr) return uia::ElementNotAvailable;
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
    return S_OK;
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
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) override {
    if (bounds == nullptr) return E_POINTER;
    *bounds = {};
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *bounds = ScreenRect(owner_->board_, CellSquare(cell_));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    // Only the arrows move the cursor: a cell is focused by walking to it, never by a jump
    // that would leave the keys somewhere the player did not take them.
    return owner_ != nullptr ? uia::NotSupported : uia::ElementNotAvailable;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    if (root == nullptr) return E_POINTER;
    *root = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *root = owner_->root_;
    (*root)->AddRef();
    return S_OK;
  }

  // The grid item
  HRESULT STDMETHODCALLTYPE get_Row(int* row) override {
    if (row == nullptr) return E_POINTER;
    *row = RowOf(cell_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Column(int* column) override {
    if (column == nullptr) return E_POINTER;
    *column = ColumnOf(cell_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) override {
    if (span == nullptr) return E_POINTER;
    *span = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) override {
    if (span == nullptr) return E_POINTER;
    *span = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override {
    if (grid == nullptr) return E_POINTER;
    *grid = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *grid = owner_->root_;
    (*grid)->AddRef();
    return S_OK;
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

  void* OtherInterface(REFIID id) override {
    if (id == uia::GridItemProviderId) return static_cast<uia::GridItemProvider*>(this);
    if (id == uia::InvokeProviderId) return static_cast<uia::InvokeProvider*>(this);
    return nullptr;
  }

  const CellIndex cell_;
};

HRESULT BoardElement::Fragment(CellIndex cell, IRawElementProviderFragment** found) {
  *found = nullptr;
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

AutomationEvents SystemAutomationEvents() {
  AutomationEvents events;
  events.raise = [](IRawElementProviderSimple* element, EVENTID event) {
    if (Uia().raiseEvent != nullptr) Uia().raiseEvent(element, event);
  };
  events.textChanged = [](IRawElementProviderSimple* element, PROPERTYID property,
                          const std::wstring& before, const std::wstring& now) {
    if (Uia().raisePropertyChanged == nullptr) return;
    VARIANT old;
    VARIANT current;
    VariantInit(&old);
    VariantInit(&current);
    SetText(&old, before);
    SetText(&current, now);
    Uia().raisePropertyChanged(element, property, old, current);
    VariantClear(&old);
    VariantClear(&current);
  };
  events.notify = [](IRawElementProviderSimple* board, const std::wstring& text) {
    if (Uia().raiseNotification == nullptr) return;
    BSTR spoken = SysAllocString(text.c_str());
    // One activity for every turn: a reader may queue them, and drops none of them.
    BSTR activity = SysAllocString(L"Morlune.Turn");
    Uia().raiseNotification(board, uia::NotificationKindActionCompleted,
                            uia::NotificationProcessingImportantAll, spoken, activity);
    SysFreeString(activity);
    SysFreeString(spoken);
  };
  return events;
}

BoardAutomation::BoardAutomation(HWND board, BoardInput& input, AutomationEvents events)
    : board_(board), input_(input), events_(std::move(events)) {}

BoardAutomation::~BoardAutomation() {
  Disconnect();
}

IRawElementProviderSimple* BoardAutomation::Root() {
  if (root_ == nullptr) {
    root_ = new BoardElement(*this);
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      cells_[cell] = new CellElement(*this, cell);
      names_[cell] = CellName(input_.Game(), cell, input_.Texts());
    }
    focused_ = FocusedCell();
  }
  return root_;
}

std::optional<LRESULT> BoardAutomation::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) != uia::RootObjectId || Uia().returnProvider == nullptr) break;
      return Uia().returnProvider(board_, wParam, lParam, Root());
    case ActivateCellMessage: {
      const auto cell = static_cast<CellIndex>(wParam);
      if (IsOnBoard(cell) && BoardAcceptsInput(board_)) {
        input_.Activate(cell);
        BoardChanged();
      }
      return 0;
    }
    case WM_DESTROY:
      Disconnect();
      break;
    default:
      break;
  }
  return std::nullopt;
}

void BoardAutomation::BoardChanged() {
  if (root_ == nullptr) return;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    std::string name = CellName(input_.Game(), cell, input_.Texts());
    if (name == names_[cell]) continue;
    if (events_.textChanged) {
      events_.textChanged(cells_[cell], UIA_NamePropertyId, ToWide(names_[cell]), ToWide(name));
    }
    names_[cell] = std::move(name);
  }
  const CellIndex focused = FocusedCell();
  if (focused == focused_) return;
  focused_ = focused;
  if (focused != NoCell && events_.raise) events_.raise(cells_[focused], uia::FocusChangedEvent);
}

void BoardAutomation::Announce(const std::string& text) {
  // Elements exist once a client has asked for them; without one nobody listens.
  if (root_ == nullptr) return;
  BoardChanged();
  if (events_.notify) events_.notify(root_, ToWide(text));
}

CellIndex BoardAutomation::FocusedCell() const {
  return input_.Cursor().Exists() ? input_.Cursor().Cell() : NoCell;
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
    Uia().returnProvider(board_, 0, 0, nullptr);
  }
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    cells_[cell]->Release();
    cells_[cell] = nullptr;
  }
  root_->Release();
  root_ = nullptr;
}

}  // namespace morlune
