// UI Automation's client side as a screen reader uses it to find a window's element and read
// it: the flat functions of uiautomationcore.dll, looked up at run time since mingw-w64 has no
// import library for them. Wine 8.0 has these but not the COM client (CUIAutomation), whose
// class it cannot create.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

namespace morlune::testing {

struct UiaClient {
  using Node = void*;  // HUIANODE
  HRESULT(WINAPI* nodeFromHandle)(HWND window, Node* node) = nullptr;
  HRESULT(WINAPI* getPropertyValue)(Node node, PROPERTYID property, VARIANT* value) = nullptr;
  BOOL(WINAPI* nodeRelease)(Node node) = nullptr;

  // The system's; a function it lacks stays null.
  static UiaClient Load() {
    UiaClient client;
    const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (library == nullptr) return client;
    Find(library, "UiaNodeFromHandle", client.nodeFromHandle);
    Find(library, "UiaGetPropertyValue", client.getPropertyValue);
    Find(library, "UiaNodeRelease", client.nodeRelease);
    return client;
  }

 private:
  template <typename Function>
  static void Find(HMODULE library, const char* name, Function& function) {
    function =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  }
};

}  // namespace morlune::testing
