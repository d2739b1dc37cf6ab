// The Windows installer as a user meets it, run unattended: a silent install for the current
// user and one for all users, each checked for its files, its Start-menu shortcut and its entry
// among the installed programs; the installed game started from the shortcut and shown; then
// the silent uninstall, which must leave none of it behind.
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ProcessWindows.h"

namespace morlune::testing {
namespace {

constexpr wchar_t UninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Morlune";

std::wstring Widen(const char* text) {
  return std::wstring(text, text + strlen(text));
}

// The built installer and program, found from where this test program lies in the build tree.
std::wstring FromThisProgram(const char* relative) {
  wchar_t own[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring path = own;
  path.resize(path.find_last_of(L"\\/") + 1);
  return path + Widen(relative);
}

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring result;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = path;
  CoTaskMemFree(path);
  // Windows puts the user's own programs folder in the local application data; Wine does not
  // name that folder, and the installer falls back on the same place.
  if (result.empty() && IsEqualGUID(id, FOLDERID_UserProgramFiles)) {
    result = KnownFolder(FOLDERID_LocalAppData) + L"\\Programs";
  }
  return result;
}

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
  result.resize(std::strlen(result.c_str()));
  return result;
}

// Windows paths name the same file whatever their letters' case.
::testing::AssertionResult SamePath(const std::wstring& actual, const std::wstring& expected) {
  if (CompareStringOrdinal(actual.c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "'" << Utf8(actual) << "' is not '" << Utf8(expected) << "'";
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<char> Bytes(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool KeyExists(HKEY root) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, UninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<std::wstring> ReadString(HKEY root, const wchar_t* name) {
  DWORD size = 0;
  if (RegGetValueW(root, UninstallKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(root, UninstallKey, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(wcslen(value.c_str()));
  return value;
}

std::optional<DWORD> ReadNumber(HKEY root, const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (RegGetValueW(root, UninstallKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

struct Shortcut {
  std::wstring target;
  std::wstring workingFolder;
  std::wstring icon;
  int iconIndex = -1;
};

std::optional<Shortcut> ReadShortcut(const std::wstring& path) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return std::nullopt;
  }
  std::optional<Shortcut> result;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
      wchar_t target[MAX_PATH] = {};
      wchar_t folder[MAX_PATH] = {};
      wchar_t icon[MAX_PATH] = {};
      Shortcut shortcut;
      if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)))
        shortcut.target = target;
      if (SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))) shortcut.workingFolder = folder;
      if (SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &shortcut.iconIndex)))
        shortcut.icon = icon;
      result = shortcut;
    }
    file->Release();
  }
  link->Release();
  return result;
}

struct Finished {
  bool inTime = false;
  DWORD exitCode = 0;
};

// Runs a command line and waits for it within the bound; a process past it is ended.
Finished RunAndWait(std::wstring command, DWORD milliseconds, DWORD* processId = nullptr) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cannot start: " << Utf8(command);
    return {};
  }
  if (processId != nullptr) *processId = process.dwProcessId;
  Finished finished;
  finished.inTime = WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0;
  if (!finished.inTime) TerminateProcess(process.hProcess, 99);
  GetExitCodeProcess(process.hProcess, &finished.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return finished;
}

// An NSIS uninstaller copies itself to the temporary folder, starts the copy and returns at
// once; the copy does the work. Waits for every process the given one started.
void WaitForChildrenOf(DWORD parent, DWORD milliseconds) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  std::vector<HANDLE> children;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID != parent) continue;
    if (HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID))
      children.push_back(child);
  }
  CloseHandle(snapshot);
  for (HANDLE child : children) {
    WaitForSingleObject(child, milliseconds);
    CloseHandle(child);
  }
}

// Waits until the condition holds, checking ten times a second, up to the bound.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  while (!condition()) {
    if (GetTickCount64() >= end) return false;
    Sleep(100);
  }
  return true;
}

struct InstallMode {
  const char* name;
  const wchar_t* commandSwitch;
  HKEY root;
  HKEY otherRoot;
  KNOWNFOLDERID installParent;
  KNOWNFOLDERID programsMenu;
};

void PrintTo(const InstallMode& mode, std::ostream* out) {
  *out << mode.name;
}

const InstallMode CurrentUser{"CurrentUser",      L"/CurrentUser",           HKEY_CURRENT_USER,
                              HKEY_LOCAL_MACHINE, FOLDERID_UserProgramFiles, FOLDERID_Programs};
const InstallMode AllUsers{"AllUsers",        L"/AllUsers",          HKEY_LOCAL_MACHINE,
                           HKEY_CURRENT_USER, FOLDERID_ProgramFiles, FOLDERID_CommonPrograms};

class InstallerTest : public ::testing::TestWithParam<InstallMode> {
 protected:
  void SetUp() override {
    com_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  }

  // A failed case must not leave an installation for the next one to find.
  void TearDown() override {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      if (const auto quiet = ReadString(root, L"QuietUninstallString")) {
        DWORD uninstaller = 0;
        RunAndWait(*quiet, 120000, &uninstaller);
        WaitForChildrenOf(uninstaller, 120000);
      }
    }
    if (SUCCEEDED(com_)) CoUninitialize();
  }

 private:
  HRESULT com_ = E_FAIL;
};

TEST_P(InstallerTest, InstallsSilentlyStartsTheGameAndUninstallsWithoutATrace) {
  const InstallMode& mode = GetParam();
  const std::wstring folder = KnownFolder(mode.installParent) + L"\\Morlune";
  const std::wstring program = folder + L"\\morlune.exe";
  const std::wstring uninstaller = folder + L"\\uninstall.exe";
  const std::wstring shortcutPath = KnownFolder(mode.programsMenu) + L"\\Morlune.lnk";
  ASSERT_FALSE(KeyExists(mode.root) || KeyExists(mode.otherRoot) || Exists(folder) ||
               Exists(shortcutPath))
      << "the prefix is not fresh: Morlune is installed already";

  const std::wstring installer = FromThisProgram(MORLUNE_INSTALLER);
  const Finished install = RunAndWait(L"\"" + installer + L"\" /S " + mode.commandSwitch, 180000);
  ASSERT_TRUE(install.inTime) << "the silent install did not finish";
  ASSERT_EQ(install.exitCode, 0u);

  // The files: the game as built, its licence and the uninstaller, and nothing else.
  ASSERT_TRUE(Exists(folder)) << "nothing installed in " << Utf8(folder);
  std::set<std::wstring> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder))) {
    files.insert(entry.path().filename().wstring());
  }
  EXPECT_EQ(files, (std::set<std::wstring>{L"LICENSE.txt", L"morlune.exe", L"uninstall.exe"}));
  EXPECT_EQ(Bytes(program), Bytes(FromThisProgram(MORLUNE_BUILT_PROGRAM)))
      << "the installed program is not the one built";

  // The entry among the installed programs, in this mode's hive only.
  EXPECT_FALSE(KeyExists(mode.otherRoot));
  EXPECT_EQ(ReadString(mode.root, L"DisplayName"), L"Morlune");
  EXPECT_EQ(ReadString(mode.root, L"DisplayVersion"), Widen(MORLUNE_EXPECTED_VERSION));
  EXPECT_EQ(ReadString(mode.root, L"Publisher"), L"Velko");
  EXPECT_TRUE(SamePath(ReadString(mode.root, L"DisplayIcon").value_or(L""), program + L",0"));
  EXPECT_TRUE(SamePath(ReadString(mode.root, L"InstallLocation").value_or(L""), folder));
  const std::wstring uninstall = L"\"" + uninstaller + L"\" " + mode.commandSwitch;
  EXPECT_TRUE(SamePath(ReadString(mode.root, L"UninstallString").value_or(L""), uninstall));
  const auto quietUninstall = ReadString(mode.root, L"QuietUninstallString");
  EXPECT_TRUE(SamePath(quietUninstall.value_or(L""), uninstall + L" /S"));
  EXPECT_EQ(ReadNumber(mode.root, L"NoModify"), 1u);
  EXPECT_EQ(ReadNumber(mode.root, L"NoRepair"), 1u);
  EXPECT_GT(ReadNumber(mode.root, L"EstimatedSize").value_or(0), 0u);

  // The Start-menu shortcut starts the installed game and shows its icon.
  const auto shortcut = ReadShortcut(shortcutPath);
  ASSERT_TRUE(shortcut.has_value()) << "no shortcut in the Start menu's Programs";
  EXPECT_TRUE(SamePath(shortcut->target, program));
  EXPECT_TRUE(SamePath(shortcut->workingFolder, folder));
  EXPECT_TRUE(SamePath(shortcut->icon, program));
  EXPECT_EQ(shortcut->iconIndex, 0);

  // The game, started from the shortcut's target, shows its window; closing it ends the game.
  {
    std::wstring command = L"\"" + shortcut->target + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               shortcut->workingFolder.c_str(), &startup, &process));
    const HWND shown = WaitForProcessWindow(process.dwProcessId, {.title = L"Morlune"}, 60000);
    if (shown != nullptr) PostMessageW(shown, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 99);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_NE(shown, nullptr) << "the installed game showed no window titled Morlune";
    EXPECT_TRUE(ended) << "the installed game did not end when its window was closed";
    EXPECT_EQ(exitCode, 0u);
  }

  // The silent uninstall, as registered, takes away the files, the folder, the shortcut and
  // the entry.
  ASSERT_TRUE(quietUninstall.has_value());
  DWORD uninstallerProcess = 0;
  const Finished removal = RunAndWait(*quietUninstall, 120000, &uninstallerProcess);
  ASSERT_TRUE(removal.inTime) << "the silent uninstall did not finish";
  EXPECT_EQ(removal.exitCode, 0u);
  WaitForChildrenOf(uninstallerProcess, 120000);
  WaitUntil([&] { return !KeyExists(mode.root) && !Exists(folder) && !Exists(shortcutPath); },
            60000);
  EXPECT_FALSE(KeyExists(mode.root)) << "the uninstall entry is left";
  EXPECT_FALSE(Exists(folder)) << "the installation folder is left";
  EXPECT_FALSE(Exists(shortcutPath)) << "the Start-menu shortcut is left";
}

INSTANTIATE_TEST_SUITE_P(Modes, InstallerTest, ::testing::Values(CurrentUser, AllUsers),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Windows shows the installer's own version in its properties and when it asks to run it.
TEST(InstallerFileTest, CarriesTheProjectVersion) {
  const std::wstring installer = FromThisProgram(MORLUNE_INSTALLER);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(installer.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "the installer has no version resource";
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(installer.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::string version = std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwProductVersionLS));
  EXPECT_EQ(version, MORLUNE_EXPECTED_VERSION);
}

}  // namespace
}  // namespace morlune::testing
