/*
 * ShowsBoardWithCursor checks a grabbed image pixel by pixel against what a SurfaceView says it
 * shows: the shown board's own pixels everywhere, except inside the cursor patch's rectangle,
 * where the patch's pixels are expected instead. It reports the first pixel that differs and how
 * many differ in all. CountColorIn counts the pixels of one board color inside a rectangle. Both
 * functions first convert the image to RGB32, so an image in any format is read as QRgb words. The
 * alpha byte is set to opaque on both sides of every comparison, so only the color channels
 * decide.
 */
#include "ShownBoardCheck.h"

#include <cstddef>
#include <sstream>

namespace morlune::testing {

::testing::AssertionResult ShowsBoardWithCursor(const QImage& image, const SurfaceView& view) {
  const ShownBoard shown = view.Shown();
  const ShownPatch patch = view.CursorPatch();
  const QImage seen = image.convertToFormat(QImage::Format_RGB32);
  // A size mismatch returns before any scan line is read, because the loops below index the image
  // by the shown board's width and height.
  if (seen.width() != shown.width || seen.height() != shown.height) {
    return ::testing::AssertionFailure()
           << "the image is " << seen.width() << "x" << seen.height() << ", the shown board "
           << shown.width << "x" << shown.height;
  }
  const PixelRect& where = patch.where;
  long wrong = 0;
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  for (int y = 0; y < shown.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
    // The board's row is found through bytesPerLine rather than width, so a buffer whose rows
    // carry padding past their last pixel is still read correctly.
    const auto* board =
        reinterpret_cast<const SurfacePixel*>(reinterpret_cast<const unsigned char*>(shown.pixels) +
                                              static_cast<std::ptrdiff_t>(y) * shown.bytesPerLine);
    for (int x = 0; x < shown.width; ++x) {
      const bool inPatch =
          x >= where.x && x < where.x + where.width && y >= where.y && y < where.y + where.height;
      const SurfacePixel expected =
          inPatch
              ? patch.pixels[static_cast<std::size_t>((y - where.y) * where.width + x - where.x)]
              : board[x];
      if ((line[x] | 0xFF000000u) == (expected | 0xFF000000u)) continue;
      // Only the first differing pixel is described; the post-increment still counts every later
      // difference, and that total is appended at the end.
      if (wrong++ == 0) {
        std::ostringstream first;
        first << "pixel " << x << "," << y << (inPatch ? " (in the cursor's patch)" : "")
              << " shows " << std::hex << (line[x] & 0xFFFFFFu) << " instead of "
              << (expected & 0xFFFFFFu);
        result = ::testing::AssertionFailure() << first.str();
      }
    }
  }
  if (wrong > 0) result << "; " << wrong << " pixels differ";
  return result;
}

int CountColorIn(const QImage& image, const PixelRect& area, Color color) {
  const QImage seen = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  // The caller must pass an area that lies inside the image. Each pixel is mapped through
  // ToBoardColor, so the comparison is made in the board's 0x00BBGGRR form.
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (ToBoardColor(seen.pixel(x, y)) == color) ++count;
    }
  }
  return count;
}

}  // namespace morlune::testing
