// The How to play box: the game's rules and keys in a message box of its own, shown like the
// About box, without an owner, so the game goes on beside it, and only one at a time.
#pragma once

#include "morlune/TextCatalog.h"

namespace morlune {

// Returns when the box is closed; while it is open, choosing it again only brings it to the
// front and returns at once.
void ShowHowToPlay(const TextCatalog& texts = SourceTexts());

}  // namespace morlune
