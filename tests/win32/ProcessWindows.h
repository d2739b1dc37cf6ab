// Finding another process's top-level windows, as the tests that start the game or its
// installer do: by class, by title, shown or not, owned or not.
#pragma once

#include <windows.h>

#include <string>

namespace morlune::testing {

struct WindowWanted {
  const wchar_t* className = nullptr;  // any class when null
  const wchar_t* title = nullptr;      // any title when null
  bool shownOnly = true;
  bool unownedOnly = false;  // a window no other window owns, such as a dialog's owner
};

// The first top-level window of the process that is as wanted; null if there is none.
inline HWND FindProcessWindow(DWORD processId, const WindowWanted& wanted) {
  struct Search {
    DWORD processId;
    const WindowWanted& wanted;
    HWND found;
  } search{processId, wanted, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& lookup = *reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != lookup.processId) return TRUE;
        if (lookup.wanted.shownOnly && !IsWindowVisible(window)) return TRUE;
        if (lookup.wanted.unownedOnly && GetWindow(window, GW_OWNER) != nullptr) return TRUE;
        wchar_t text[256] = {};
        if (lookup.wanted.className != nullptr && (GetClassNameW(window, text, 256) == 0 ||
                                                   std::wstring(text) != lookup.wanted.className)) {
          return TRUE;
        }
        if (lookup.wanted.title != nullptr) {
          text[0] = L'\0';
          GetWindowTextW(window, text, 256);
          if (std::wstring(text) != lookup.wanted.title) return TRUE;
        }
        lookup.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Waits for such a window to come, up to `milliseconds`; null if none came.
inline HWND WaitForProcessWindow(DWORD processId, const WindowWanted& wanted, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    if (HWND window = FindProcessWindow(processId, wanted)) return window;
    if (GetTickCount64() >= deadline) return nullptr;
    Sleep(50);
  }
}

}  // namespace morlune::testing
