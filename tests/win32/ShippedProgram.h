// The built game as a player starts it, with or without arguments: it lies beside the test
// program, copied there when that is built.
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
  // `arguments` follow the program's name on its command line.
  explicit ShippedProgramRun(const std::wstring& arguments = {}) {
    std::wstring command = L"\"" + ShippedProgramPath() + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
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

struct FinishedRun {
  bool ended = false;  // within the time; the rest counts only then
  DWORD exitCode = 0;
  std::string standardError;
};

// Runs the game with these arguments to its end, its standard error into a pipe, which a
// windowed program writes to only when it is given one; ended by force after `milliseconds`.
inline FinishedRun RunShippedProgramToEnd(const std::wstring& arguments, DWORD milliseconds) {
  FinishedRun run;
  SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  std::wstring command = L"\"" + ShippedProgramPath() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  // Only the program holds the write end now: reading ends when it does.
  CloseHandle(writeEnd);
  if (started) {
    run.ended = WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0;
    if (!run.ended) {
      TerminateProcess(process.hProcess, 99);
      WaitForSingleObject(process.hProcess, 5000);
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
      run.standardError.append(buffer, read);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  return run;
}

}  // namespace morlune::testing
