// Prints what the page needs before its program has loaded, one "name=value" a line: the
// board's facts (the canvas's size, the cells in a row and the rows, the grey it shows first)
// and the page's texts as written in the source language,
// which it shows until the program has put them into the player's. The site is laid out from
// them (AssembleSite.cmake), so the page repeats none of the program's numbers or texts.
#include <cstdio>
#include <string>
#include <string_view>

#include "morlune/BoardGeometry.h"
#include "morlune/BoardSpeech.h"
#include "morlune/Catalogs.h"
#include "morlune/CoreTypes.h"
#include "morlune/GameTexts.h"
#include "morlune/PageTexts.h"

namespace {

void PrintText(const char* name, std::string_view text) {
  std::printf("text-%s=%.*s\n", name, static_cast<int>(text.size()), text.data());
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

  // The page's language until the program has chosen the player's.
  std::printf("language=%s\n", SourceCatalog().LanguageTag().c_str());
  PrintText("game-menu", GameMenuText);
  PrintText("start-game-item", StartGameItemText);
  PrintText("help-menu", HelpMenuText);
  PrintText("about-item", AboutItemText);
  PrintText("about-caption", AboutCaption);
  PrintText("about-name", AboutApplicationName);
  PrintText("about-credit", AboutCreditLine);
  PrintText("ok-button", OkButtonText.text);
  PrintText("no-script", NoScriptText);
  PrintText("board-name", BoardName(SourceTexts()));
  PrintText("app-description", WebAppDescription);
  return 0;
}
