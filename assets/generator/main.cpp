// Writes every artwork file under the folder given on the command line:
// pictures/<name>.png, pictures/<name>-<size>.png for each larger size, and
// icon/morlune-<size>.png, icon/morlune-maskable-<size>.png, icon/morlune.svg, icon/morlune.ico.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CellPictures.h"
#include "Glyphs.h"
#include "IcoWriter.h"
#include "IconImages.h"
#include "PngWriter.h"
#include "SvgWriter.h"
#include "morlune/CellPictureSizes.h"

namespace {

using morlune::artwork::Bytes;

// Truncates any existing file. A failed open or write leaves the stream failed, and that is caught
// by the check after close(). Failure only prints a message and returns false, so the caller can
// go on writing the other files.
bool WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Checking after close() also catches errors raised while the buffered bytes are flushed.
  if (!file) std::cerr << "morlune_artwork: cannot write " << path.string() << '\n';
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morlune;
  using namespace morlune::artwork;
  if (argc != 2) {
    std::cerr << "usage: morlune_artwork <output folder>\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::filesystem::path pictures = root / "pictures";
  const std::filesystem::path icon = root / "icon";
  std::error_code error;
  // The error code keeps a failed mkdir from throwing. A folder that could not be made then shows
  // up as failed writes of its files.
  std::filesystem::create_directories(pictures, error);
  std::filesystem::create_directories(icon, error);

  bool ok = true;
  // Each cell picture is written at its base size and then once per scaled size.
  for (const CellImage image : AllCellImages) {
    const std::string name(CellImageName(image));
    // Using &= means every file is still attempted after one fails, and the exit code records
    // whether any failed.
    ok &= WriteFile(pictures / (name + ".png"), EncodePng(CellPicture(image)));
    for (const int size : morlune::ScaledCellPictureSizes) {
      ok &= WriteFile(pictures / (name + "-" + std::to_string(size) + ".png"),
                      EncodePng(CellPicture(image, size)));
    }
  }

  for (const int size : IconSizes) {
    const Image image = IconImage(size);
    ok &= WriteFile(icon / ("morlune-" + std::to_string(size) + ".png"), EncodePng(image));
  }
  // All Windows sizes go into one ICO file, in the order of WindowsIconSizes.
  std::vector<Image> icoImages;
  for (const int size : WindowsIconSizes)
    icoImages.push_back(IconImage(size));
  ok &= WriteFile(icon / "morlune.ico", EncodeIco(icoImages));
  for (const int size : MaskableIconSizes) {
    ok &= WriteFile(icon / ("morlune-maskable-" + std::to_string(size) + ".png"),
                    EncodePng(MaskableIconImage(size)));
  }

  // The 256 is only the nominal pixel size; the viewBox is in design units, so the SVG scales
  // freely.
  const std::string svg = SvgDocument(Disc(), GlyphDrawing(CatImage), 256);
  ok &= WriteFile(icon / "morlune.svg", Bytes(svg.begin(), svg.end()));
  // The exit code is 0 when every file was written and 1 when any write failed; 2 is returned
  // earlier for bad usage.
  return ok ? 0 : 1;
}
