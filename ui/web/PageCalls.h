// What the program asks of the page; implemented in morlune_library.js.
#pragma once

#include <cstdint>

extern "C" {
// Copies width * height RGBA pixels onto the canvas with their top-left at (x, y), in the
// pixels of a board shown boardWidth by boardHeight: the board's own, or a display's.
void morlune_page_present(const std::uint8_t* rgba, int x, int y, int width, int height,
                          int boardWidth, int boardHeight);
// Opens the modal message dialog and suspends the program until it is closed.
void morlune_page_show_info(const char* text, const char* caption);
// Puts what a turn or a new game did in the page's live region, for a screen reader to speak.
void morlune_page_announce(const char* text);
}
