// What morlune.exe carries inside: the icon in its four forms, the pictures, the version.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "CellPictureDecoder.h"
#include "ResourceIds.h"
#include "ShippedProgram.h"

namespace morlune::testing {
namespace {

#pragma pack(push, 2)
// Packed to 2 bytes so that the fields lie as in an RT_GROUP_ICON entry, 14 bytes each with no
// padding; id is the number of the RT_ICON resource that holds the image.
struct IconDirectoryEntry {
  BYTE width;
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInResource;
  WORD id;
};
// A 6-byte header; the resource holds count entries straight after it, which are reached by
// indexing entries beyond its declared one.
struct IconDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

class ProgramResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loaded as data and as an image resource, so none of the program's code runs; only its
    // resources are read.
    program_ = LoadLibraryExW(ShippedProgramPath().c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // A fatal failure in SetUp keeps the test body from running, so no test reads through a null
    // module.
    ASSERT_NE(program_, nullptr) << "morlune.exe must lie beside the test program";
  }
  void TearDown() override {
    if (program_ != nullptr) FreeLibrary(program_);
  }

  // Points into the loaded module and stays valid until TearDown frees it; null when the resource
  // is absent, and size is set only when it is found.
  const void* Resource(LPCWSTR name, LPCWSTR type, DWORD* size = nullptr) {
    HRSRC found = FindResourceW(program_, name, type);
    if (found == nullptr) return nullptr;
    if (size != nullptr) *size = SizeofResource(program_, found);
    return LockResource(LoadResource(program_, found));
  }

  HMODULE program_ = nullptr;
};

TEST_F(ProgramResourcesTest, TheIconComesInEverySizeWindowsAsksFor) {
  const auto* directory = static_cast<const IconDirectory*>(
      Resource(MAKEINTRESOURCEW(MORLUNE_PROGRAM_ICON), RT_GROUP_ICON));
  ASSERT_NE(directory, nullptr);
  std::set<std::pair<int, int>> forms;  // (size, bits per pixel)
  for (int index = 0; index < directory->count; ++index) {
    const IconDirectoryEntry& entry = directory->entries[index];
    EXPECT_EQ(entry.width, entry.height);
    // Width is one byte, so a 256-pixel image is listed with width 0.
    forms.insert({entry.width, entry.bitCount});
    EXPECT_NE(Resource(MAKEINTRESOURCEW(entry.id), RT_ICON), nullptr);
  }
  for (const int size : {16, 24, 32, 48}) {
    EXPECT_TRUE(forms.count({size, 8})) << size << " pixels, 256 colors";
    EXPECT_TRUE(forms.count({size, 32})) << size << " pixels, 32-bit";
  }
  // 256 pixels are written as 0 in the directory, and held as a PNG only.
  EXPECT_TRUE(forms.count({0, 32})) << "256 pixels, 32-bit";
  // Four sizes at two depths make 8 forms, and the 256-pixel form makes 9; any further form fails
  // here, while a repeated form collapses in the set.
  EXPECT_EQ(forms.size(), 9u);
}

TEST_F(ProgramResourcesTest, CarriesTheFourPicturesAndTheyDecode) {
  for (const CellImage image : AllCellImages) {
    const auto bytes = EmbeddedPictureBytes(program_, image);
    ASSERT_FALSE(bytes.empty()) << CellImageName(image);
    EXPECT_TRUE(DecodeCellPicture(bytes).has_value()) << CellImageName(image);
  }
}

TEST_F(ProgramResourcesTest, TheVersionResourceCarriesTheProjectVersion) {
  DWORD size = 0;
  // The size bounds the copy made just below.
  const void* resource = Resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION, &size);
  ASSERT_NE(resource, nullptr);
  // VerQueryValue wants a writable copy of the block.
  std::string block(static_cast<const char*>(resource), size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  // The root path "\\" yields the fixed-size version structure.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength));
  ASSERT_NE(fixed, nullptr);
  // Major, minor and build: dwFileVersionMS 0x00010002 with dwFileVersionLS 0x00030000 gives
  // "1.2.3"; the fourth part, LOWORD of dwFileVersionLS, is not compared.
  const std::string fixedVersion = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                   std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                   std::to_string(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(fixedVersion, MORLUNE_EXPECTED_VERSION);

  wchar_t* text = nullptr;
  UINT textLength = 0;
  // The path names a single language and code page block; a string table stored under any other
  // name fails this assertion.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\080404B0\\ProductVersion",
                             reinterpret_cast<void**>(&text), &textLength));
  // Each byte becomes one wide character, which matches only for ASCII text such as digits and
  // dots; the minus one drops the literal's terminating NUL.
  const std::wstring expected(MORLUNE_EXPECTED_VERSION,
                              MORLUNE_EXPECTED_VERSION + sizeof(MORLUNE_EXPECTED_VERSION) - 1);
  EXPECT_EQ(std::wstring(text), expected);
}

TEST_F(ProgramResourcesTest, AManifestAsksForTheModernControlsAndDpiAwareness) {
  DWORD size = 0;
  // Resource number 1 holds the manifest that Windows reads when it starts an executable.
  const void* manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST, &size);
  ASSERT_NE(manifest, nullptr);
  // The copy is bounded by the size, since resource data ends with no NUL.
  const std::string text(static_cast<const char*>(manifest), size);
  EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  // "<dpiAware" is a prefix of "<dpiAwareness", so either element satisfies this check.
  EXPECT_NE(text.find("<dpiAware"), std::string::npos);
}

}  // namespace
}  // namespace morlune::testing
