// The installer as a Windows user starts it: its window speaks the user's display language.
// Run once for each language Wine is given, with MORLUNE_EXPECTED_CATALOG naming it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "ProcessWindows.h"

namespace {

struct Caption {
  std::string_view catalog;
  const wchar_t* setup;
};

// NSIS's own caption for each language: "$(^Name) Setup", "$(^Name) 安装".
constexpr Caption Expected[] = {{"en", L"Morlune Setup"}, {"zh_CN", L"Morlune 安装"}};

std::wstring FromThisProgram(std::wstring_view relative) {
  wchar_t own[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring path = own;
  path.resize(path.find_last_of(L"\\/") + 1);
  return path + std::wstring(relative);
}

TEST(InstallerLanguageTest, TheInstallersWindowSpeaksTheUsersLanguage) {
  const char* name = std::getenv("MORLUNE_EXPECTED_CATALOG");
  const Caption* expected = nullptr;
  for (const Caption& caption : Expected)
    if (name != nullptr && caption.catalog == name) expected = &caption;
  ASSERT_NE(expected, nullptr) << "MORLUNE_EXPECTED_CATALOG names no language of this test";

  std::wstring command = L"\"" + FromThisProgram(MORLUNE_INSTALLER_W) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  const HWND window =
      morlune::testing::WaitForProcessWindow(process.dwProcessId, {.unownedOnly = true}, 30000);
  wchar_t caption[128] = {};
  if (window != nullptr) GetWindowTextW(window, caption, 128);
  // Nothing is installed before the first page is left; the installer is ended where it is.
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ASSERT_NE(window, nullptr) << "the installer showed no window";
  // NSIS ends its caption with a space.
  std::wstring shown = caption;
  shown.erase(shown.find_last_not_of(L' ') + 1);
  EXPECT_EQ(shown, expected->setup);
}

}  // namespace
