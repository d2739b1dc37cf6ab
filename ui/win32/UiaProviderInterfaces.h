// The parts of UI Automation's provider side that the board uses and that mingw-w64's headers
// leave out: the grid, grid item and invoke patterns, and the ids of the control types and
// events. They keep names of their own so that headers which do declare them cannot clash.
// mingw-w64's uiautomation.h does not compile as C++ (a parameter is named `new`), so only the
// interface and id headers are taken, and the few values of the functions' header are here.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

namespace morlune::uia {

// WM_GETOBJECT's object id that asks for the window's UI Automation element.
inline constexpr LONG RootObjectId = -25;
// A runtime id's first part for an element that lies in its window's fragment.
inline constexpr int AppendRuntimeId = 3;

inline constexpr HRESULT ElementNotEnabled = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT ElementNotAvailable = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT NotSupported = static_cast<HRESULT>(0x80040204);

inline constexpr CONTROLTYPEID DataGridControlType = 50028;
inline constexpr CONTROLTYPEID DataItemControlType = 50029;

inline constexpr EVENTID FocusChangedEvent = 20005;  // UIA_AutomationFocusChangedEventId

// NotificationKind and NotificationProcessing, as UiaRaiseNotificationEvent takes them.
inline constexpr int NotificationKindActionCompleted = 2;
inline constexpr int NotificationProcessingImportantAll = 0;

// IGridProvider
inline constexpr GUID GridProviderId = {
    0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
struct GridProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column,
                                            IRawElementProviderSimple** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) = 0;
};

// IGridItemProvider
inline constexpr GUID GridItemProviderId = {
    0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};
struct GridItemProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Row(int* row) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Column(int* column) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) = 0;
};

// IInvokeProvider
inline constexpr GUID InvokeProviderId = {
    0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};
struct InvokeProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

}  // namespace morlune::uia
