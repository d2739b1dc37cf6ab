// Prints what the site is laid out with (AssembleSite.cmake), one "name=value" a line, all from
// the program's own definitions: the board's facts the page needs before its program has
// loaded (the canvas's size, the cells in a row and the rows, the grey it shows first), the
// page's texts as written in the source language, which it shows until the program has put
// them into the player's, and the numbers by which the page's script and the program speak of
// the board's keys and of the page's texts.
#include <cstdio>
#include <string>
#include <string_view>

#include "PageTextTable.h"
#include "morlune/AccessKey.h"
#include "morlune/BoardCursor.h"
#include "morlune/BoardGeometry.h"
#include "morlune/Catalogs.h"
#include "morlune/CoreTypes.h"
#include "morlune/PageTexts.h"

namespace {

void Print(std::string_view name, std::string_view value) {
  std::printf("%.*s=%.*s\n", static_cast<int>(name.size()), name.data(),
              static_cast<int>(value.size()), value.data());
}

void PrintNumber(std::string_view name, int value) {
  Print("number-" + std::string(name), std::to_string(value));
}

}  // namespace

int main() {
  using namespace morlune;
  // The grey as CSS writes it: red, green, blue.
  const unsigned red = BackgroundGray & 0xFFu;
  const unsigned green = (BackgroundGray >> 8) & 0xFFu;
  const unsigned blue = (BackgroundGray >> 16) & 0xFFu;
  std::printf("board-width=%d\nboard-height=%d\nboard-side=%d\nbackground=#%02x%02x%02x\n",
              BoardWidth, BoardHeight, BoardSide, red, green, blue);

  // A menu text as its three parts: before its access key, the key, and after it.
  for (const PageTextEntry& entry : PageTextEntries) {
    const std::string text = PageTextIn(SourceCatalog(), entry.text);
    if (entry.marksAccessKey) {
      const AccessKeyText split = SplitAccessKey(text);
      Print("menu-text-" + std::string(entry.name), split.before);
      Print("menu-key-" + std::string(entry.name), split.key);
      Print("menu-rest-" + std::string(entry.name), split.after);
    } else {
      Print("text-" + std::string(entry.name), text);
    }
    PrintNumber("page-text-" + std::string(entry.name), static_cast<int>(entry.text));
  }
  Print("text-no-script", NoScriptText);

  PrintNumber("board-key-left", static_cast<int>(BoardKey::Left));
  PrintNumber("board-key-right", static_cast<int>(BoardKey::Right));
  PrintNumber("board-key-up", static_cast<int>(BoardKey::Up));
  PrintNumber("board-key-down", static_cast<int>(BoardKey::Down));
  PrintNumber("board-key-activate", static_cast<int>(BoardKey::Activate));
  return 0;
}
