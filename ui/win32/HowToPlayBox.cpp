#include "HowToPlayBox.h"

#include <windows.h>

#include <string>

#include "WideText.h"
#include "morlune/BoxTexts.h"

namespace morlune {

namespace {

// The open box of this thread with this caption; null if there is none.
HWND FindThreadBox(const std::wstring& caption) {
  struct Search {
    const std::wstring& caption;
    HWND found;
  } search{caption, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM context) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(context);
        wchar_t text[256] = {};
        GetClassNameW(window, text, 256);
        if (std::wstring(text) != L"#32770") return TRUE;
        GetWindowTextW(window, text, 256);
        if (wanted.caption != text) return TRUE;
        wanted.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Whether the box is open, its MessageBoxW call not yet returned.
bool howToPlayOpen = false;

}  // namespace

void ShowHowToPlay(const TextCatalog& texts) {
  const std::wstring caption = ToWide(texts.Text(HowToPlayCaption));
  if (howToPlayOpen) {
    if (HWND box = FindThreadBox(caption)) SetForegroundWindow(box);
    return;
  }
  howToPlayOpen = true;
  MessageBoxW(nullptr, ToWide(HowToPlayText(texts)).c_str(), caption.c_str(),
              MB_OK | MB_ICONINFORMATION);
  howToPlayOpen = false;
}

}  // namespace morlune
