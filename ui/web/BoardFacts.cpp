// Prints the board's facts that the page needs before its program has loaded: the canvas's
// size, the cells in a row (and the rows), the grey it shows first, and the cell pictures'
// names and size, one "name=value" a line. The site is laid out from them
// (AssembleSite.cmake), so the page repeats none of the program's numbers.
#include <cstdio>
#include <string>

#include "morlune/BoardGeometry.h"
#include "morlune/CoreTypes.h"

int main() {
  using namespace morlune;
  std::string pictures;
  for (const CellImage image : AllCellImages) {
    if (!pictures.empty()) pictures += ' ';
    pictures += CellImageName(image);
  }
  // The grey as CSS writes it: red, green, blue.
  const unsigned red = BackgroundGray & 0xFFu;
  const unsigned green = (BackgroundGray >> 8) & 0xFFu;
  const unsigned blue = (BackgroundGray >> 16) & 0xFFu;
  std::printf(
      "board-width=%d\nboard-height=%d\nboard-side=%d\npicture-size=%d\n"
      "background=#%02x%02x%02x\npictures=%s\n",
      BoardWidth, BoardHeight, BoardSide, CellImageSize, red, green, blue, pictures.c_str());
  return 0;
}
