/*
 * Ties each window to the MessageWindow that creates it: Create passes the object as the creation
 * parameter, Procedure stores it in the window's user data at WM_NCCREATE, and every later message
 * up to WM_NCDESTROY goes to HandleMessage. Clearing that user data, at WM_NCDESTROY or in the
 * destructor, sends any message after it to DefWindowProcW.
 */
#include "MessageWindow.h"

namespace morlune {

MessageWindow::~MessageWindow() {
  if (window_ != nullptr) {
    // The object is going: the messages of the window's destruction go to the default
    // procedure instead.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MessageWindow::Create(WNDCLASSEXW windowClass, DWORD style, const wchar_t* title, int x, int y,
                           int width, int height, HWND parent, HMENU menu) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // Only the first Create for a class name registers it; later ones reuse that registration, and
  // their other class settings are ignored.
  if (!GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing)) {
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &MessageWindow::Procedure;
    RegisterClassExW(&windowClass);
  }
  CreateWindowExW(0, windowClass.lpszClassName, title, style, x, y, width, height, parent, menu,
                  windowClass.hInstance, this);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner =
        static_cast<MessageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    owner->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    owner->window_ = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return owner->HandleMessage(message, wParam, lParam);
}

}  // namespace morlune
