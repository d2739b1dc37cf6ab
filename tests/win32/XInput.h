// Real input through the X server that Wine shows its windows on: xdotool's XTEST key and button
// events reach a program through the X server and Wine's X driver, as a keyboard's and a mouse's
// do. Wine starts Unix programs as well as Windows ones, so the tests run xdotool themselves.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace morlune::testing {

// Whether this runs under Wine, which can start xdotool; elsewhere there is no X server.
bool UnderWine();

// Whether xdotool is installed where Wine's Z: drive shows the machine's files.
bool HasXdotool();

// Runs xdotool with these arguments (no double quotes among them) and waits until it has
// ended, at most `seconds`. Returns what it printed, or nothing when it failed or did not end.
std::optional<std::string> RunXdotool(const std::string& arguments, int seconds = 10);

// The X window that shows a top-level window of any program under Wine; 0 when it has none.
unsigned long XWindowOf(HWND window);

}  // namespace morlune::testing
