// A window whose messages go to a C++ object: the object creates the window, handles every
// message it gets from WM_NCCREATE to WM_NCDESTROY, and destroys it if it is still there when
// the object goes.
#pragma once

#include <windows.h>

namespace morlune {

class MessageWindow {
 public:
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Null until the window is created and once it is gone.
  HWND Handle() const { return window_; }

 protected:
  MessageWindow() = default;
  virtual ~MessageWindow();

  // Registers the window class on first use and creates the window. The class needs only its
  // own settings (name, instance, style, cursor, icons, background): its procedure is this
  // object's.
  void Create(WNDCLASSEXW windowClass, DWORD style, const wchar_t* title, int x, int y, int width,
              int height, HWND parent, HMENU menu);

  // Every message of the window while it exists, except WM_NCDESTROY.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace morlune
