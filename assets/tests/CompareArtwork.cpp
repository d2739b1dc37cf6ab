// Compares a committed artwork file with the one the generator draws today. A PNG is compared
// by what it decodes to (size, channels, every sample), because another zlib, or another
// setting of it, may deflate the same pixels into other bytes; any other file byte for byte.
//   morlune_artwork_compare COMMITTED GENERATED
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"
#include "PngTestReader.h"

namespace {

using morlune::artwork::Image;

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>());
}

std::string Describe(const Image& image) {
  static constexpr const char* Kinds[] = {"grey", "grey and alpha", "RGB", "RGBA"};
  const bool known = image.channels >= 1 && image.channels <= 4;
  return std::to_string(image.width) + " by " + std::to_string(image.height) + ", " +
         (known ? Kinds[image.channels - 1] : "unknown channels");
}

// Names the first pixel that differs and counts them all, so a failure says how much moved.
bool SamePixels(const Image& committed, const Image& generated) {
  if (committed.width != generated.width || committed.height != generated.height ||
      committed.channels != generated.channels) {
    std::cerr << "committed image is " << Describe(committed) << ", generated is "
              << Describe(generated) << '\n';
    return false;
  }
  long differing = 0;
  for (int y = 0; y < committed.height; ++y) {
    for (int x = 0; x < committed.width; ++x) {
      const std::uint8_t* a = committed.PixelAt(x, y);
      const std::uint8_t* b = generated.PixelAt(x, y);
      if (std::equal(a, a + committed.channels, b)) continue;
      if (differing++ == 0) {
        std::cerr << "first differing pixel at " << x << ',' << y << ": committed";
        for (int c = 0; c < committed.channels; ++c)
          std::cerr << ' ' << int{a[c]};
        std::cerr << ", generated";
        for (int c = 0; c < committed.channels; ++c)
          std::cerr << ' ' << int{b[c]};
        std::cerr << '\n';
      }
    }
  }
  if (differing != 0) std::cerr << differing << " pixels differ\n";
  return differing == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: morlune_artwork_compare COMMITTED GENERATED\n";
    return 2;
  }
  const std::filesystem::path committedPath = argv[1];
  const std::filesystem::path generatedPath = argv[2];
  const auto committed = ReadFile(committedPath);
  const auto generated = ReadFile(generatedPath);
  if (!committed || !generated) {
    std::cerr << "cannot read " << (committed ? generatedPath : committedPath).string() << '\n';
    return 1;
  }

  if (committedPath.extension() != ".png") {
    if (*committed == *generated) return 0;
    std::cerr << committedPath.string() << " differs from " << generatedPath.string() << '\n';
    return 1;
  }

  const auto committedImage = morlune::artwork::testing::DecodePng(*committed);
  const auto generatedImage = morlune::artwork::testing::DecodePng(*generated);
  if (!committedImage.image) {
    std::cerr << committedPath.string() << ": " << committedImage.error << '\n';
    return 1;
  }
  if (!generatedImage.image) {
    std::cerr << generatedPath.string() << ": " << generatedImage.error << '\n';
    return 1;
  }
  if (!SamePixels(*committedImage.image, *generatedImage.image)) {
    std::cerr << committedPath.string() << " does not show what the generator draws; run the "
              << "regenerate_artwork target\n";
    return 1;
  }
  return 0;
}
