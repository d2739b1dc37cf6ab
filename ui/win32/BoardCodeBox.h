// The board code box: the code of the board in play in a field, selected so that it can be
// copied or typed over, with buttons to copy it, to play the board the field names, and to
// close. A modeless dialog, owned by the main window.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "morlune/BoardCode.h"
#include "morlune/TextCatalog.h"

namespace morlune {

// Plays the board a code names; says why not when the code names none.
using BoardCodePlayer = std::function<std::optional<BoardCodeFault>(std::string_view code)>;

// Opens the box over its owner with `code` in its field and returns at once; null if it could
// not be made. The box closes itself when its board is played or it is closed; the player
// is told in a message box why a code is refused, and the box then stays as it was. Its
// keys (Tab, Enter, Esc, access keys) need IsDialogMessage in the event loop.
HWND OpenBoardCodeBox(HINSTANCE instance, HWND owner, const TextCatalog& texts,
                      const std::string& code, BoardCodePlayer play);

// Puts the text on the clipboard as Unicode text; whether it did.
bool CopyToClipboard(HWND owner, const std::wstring& text);

}  // namespace morlune
