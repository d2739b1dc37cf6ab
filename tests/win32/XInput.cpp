/*
 * Lets tests under Wine send real X input by starting xdotool through /bin/sh, which Wine can run
 * alongside Windows programs. Wine is recognised by whether kernel32 exports its Unix path
 * converter. RunXdotool turns two temp file names into Unix paths, has the shell write xdotool's
 * output to one and its exit status to the other, polls until the status file appears or time runs
 * out, then reads and deletes both. XWindowOf reads the X window id that Wine keeps on a top-level
 * window.
 */
#include "XInput.h"

#include <atomic>

namespace morlune::testing {
namespace {

// Wine's own export: the Unix path of a Windows one, on the process heap.
using UnixFileName = char*(CDECL*)(const wchar_t*);

// Null when kernel32 lacks the export, as outside Wine; the lookup is repeated on every call.
UnixFileName UnixFileNameFunction() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return nullptr;
  return reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
}

// Empty when not under Wine or when conversion fails; the text is copied into the string before
// the heap block is freed.
std::string UnixPathOf(const std::wstring& path) {
  const UnixFileName convert = UnixFileNameFunction();
  if (convert == nullptr) return {};
  char* unix = convert(path.c_str());
  if (unix == nullptr) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// Reads until ReadFile reports zero bytes; a file that cannot be opened and an empty file both
// give an empty string.
std::string ReadWhole(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
    text.append(buffer, read);
  CloseHandle(file);
  return text;
}

}  // namespace

bool UnderWine() {
  return UnixFileNameFunction() != nullptr;
}

bool HasXdotool() {
  // Only checked under Wine, whose Z: drive shows the machine's root, so this path is
  // /usr/bin/xdotool.
  return UnderWine() && GetFileAttributesW(L"Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> RunXdotool(const std::string& arguments, int seconds) {
  // With the process id, this counter keeps each call's files apart, even across threads: process
  // 4242's second call uses morlune-xdotool-4242-2.out and .status.
  static std::atomic<int> runs{0};
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring base = std::wstring(folder) + L"morlune-xdotool-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++runs);
  const std::wstring output = base + L".out";
  const std::wstring status = base + L".status";
  const std::string unixOutput = UnixPathOf(output);
  const std::string unixStatus = UnixPathOf(status);
  // Without Unix paths the shell could not be told where to write.
  if (unixOutput.empty() || unixStatus.empty()) return std::nullopt;

  // Wine gives a Unix program no handle to wait on, so the shell leaves the exit status in a
  // file, renamed into place once it is written whole.
  const std::string script = "/usr/bin/xdotool " + arguments + " >'" + unixOutput +
                             "' 2>&1; echo $? >'" + unixStatus + ".part' && mv '" + unixStatus +
                             ".part' '" + unixStatus + "'";
  // Each byte is widened to one wide character, so only ASCII text survives; the paths sit inside
  // single quotes, and any double quote would end the -c argument.
  std::wstring command = L"/bin/sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return std::nullopt;
  }
  // Both handles are closed at once: whether the shell has finished is learned only from the
  // status file.
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);

  // For seconds = 10, the deadline is 10000 ms after now.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  // The status file appears only through the mv, so once it exists it holds the whole status; the
  // loop checks every 5 ms.
  while (GetFileAttributesW(status.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount64() > deadline) return std::nullopt;
    Sleep(5);
  }
  const std::string exitCode = ReadWhole(status);
  std::string printed = ReadWhole(output);
  DeleteFileW(status.c_str());
  DeleteFileW(output.c_str());
  // Accepts only text that starts with "0\n": a status of "0\n" passes, while "1\n" or "10\n"
  // gives nothing.
  if (exitCode.rfind("0\n", 0) != 0) return std::nullopt;
  return printed;
}

unsigned long XWindowOf(HWND window) {
  // Wine's X driver keeps the X window of each top-level window as a window property.
  return static_cast<unsigned long>(
      reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window")));
}

}  // namespace morlune::testing
