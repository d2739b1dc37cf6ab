// The program's entry: the command line is read first, then the controller is created before
// the window that shows its game and released after that window is gone. "--board CODE"
// starts the window with that board in play; a code that names no board ends the run at once,
// with why on standard error and exit status 2.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>

#include "MainWindow.h"
#include "PlayerLanguage.h"
#include "WideText.h"
#include "morlune/BoardCode.h"
#include "morlune/BoxTexts.h"
#include "morlune/GameController.h"
#include "morlune/MillisecondClock.h"

namespace {

constexpr int BadCommandLineStatus = 2;

// The code after "--board", empty when it is the last word; none without "--board".
std::optional<std::string> BoardCodeArgument() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return std::nullopt;
  std::optional<std::string> code;
  for (int index = 1; index < count; ++index) {
    if (std::wstring(words[index]) != L"--board") continue;
    code = index + 1 < count ? morlune::ToUtf8(words[index + 1]) : std::string();
    break;
  }
  LocalFree(words);
  return code;
}

// To standard error as UTF-8 when it is a pipe or a file; to the console the program was
// started from, as wide text, when there is one; nowhere else, since a windowed program has
// no console of its own.
void WriteError(const std::string& line) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE && GetFileType(error) != FILE_TYPE_CHAR &&
      GetFileType(error) != FILE_TYPE_UNKNOWN) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (console != INVALID_HANDLE_VALUE) {
    const std::wstring text = morlune::ToWide(line) + L"\r\n";
    DWORD written = 0;
    WriteConsoleW(console, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(console);
  }
  FreeConsole();
}

void RunEventLoop(morlune::MainWindow& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.TakeMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const morlune::TextCatalog& texts = morlune::PlayersCatalog();
  const std::optional<std::string> boardCode = BoardCodeArgument();
  if (boardCode) {
    if (const auto fault = morlune::ReadBoardCode(*boardCode).fault) {
      WriteError("morlune: " + morlune::BoardCodeFaultText(*fault, texts));
      return BadCommandLineStatus;
    }
  }

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The picture decoder is a COM component.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  {
    morlune::SteadyMillisecondClock clock;
    auto controller = std::make_unique<morlune::GameController>(clock, texts);

    auto window = std::make_unique<morlune::MainWindow>(instance, *controller, texts);
    window->FitClientToBoard();
    if (boardCode) window->PlayBoardCode(*boardCode);
    // The first ShowWindow honors how the program was started (normally SW_SHOWNORMAL).
    ShowWindow(window->Handle(), showCommand);
    UpdateWindow(window->Handle());
    // Closing the window is the only way out, and it always ends the run cleanly.
    RunEventLoop(*window);

    window.reset();
    controller.reset();
  }

  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
