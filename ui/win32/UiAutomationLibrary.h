// UI Automation's library, loaded at run time: mingw-w64 has no import library for it, and a
// program that never meets a screen reader need not load it at all. Its functions are looked up
// when a client first asks for the board; the board's events are raised through them.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

namespace morlune {

// The library's functions that the board calls; each is null where the system lacks it.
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

// The library, loaded on the first call; every function is null where it could not be loaded.
const UiaLibrary& Uia();

}  // namespace morlune
