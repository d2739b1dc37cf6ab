// The built game as a player starts it: it lies beside the test program, copied there when
// that is built.
#pragma once

#include <windows.h>

#include <string>

#include "MainWindow.h"
#include "ProcessWindows.h"

namespace morlune::testing {

inline std::wstring ShippedProgramPath() {
  wchar_t own[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring path = own;
  path.resize(path.find_last_of(L"\\/") + 1);
  return path + L"morlune.exe";
}

// The game running in a process of its own; ended by force if it is still running when this
// goes, so that a failed test leaves nothing behind.
class ShippedProgramRun {
 public:
  ShippedProgramRun() {
    std::wstring command = L"\"" + ShippedProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process_)) {
      WaitForInputIdle(process_.hProcess, 10000);
    }
  }
  ~ShippedProgramRun() {
    if (process_.hProcess == nullptr) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  ShippedProgramRun(const ShippedProgramRun&) = delete;
  ShippedProgramRun& operator=(const ShippedProgramRun&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  DWORD ProcessId() const { return process_.dwProcessId; }

  // Its main window once it is shown, waiting up to a minute; null if none came.
  HWND WaitForMainWindow() const {
    return WaitForProcessWindow(process_.dwProcessId, {.className = MainWindow::ClassName}, 60000);
  }

  // Whether it ended within the time, and then its exit code.
  bool WaitForExit(DWORD milliseconds, DWORD& exitCode) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.hProcess, &exitCode) != 0;
  }

 private:
  PROCESS_INFORMATION process_{};
};

}  // namespace morlune::testing
