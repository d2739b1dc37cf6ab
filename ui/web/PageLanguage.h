// The language the page speaks: the browser's preferred languages choose a catalog, which
// the game and the page's own texts then read from.
#pragma once

#include "morlune/TextCatalog.h"

namespace morlune {

// The chosen catalog, the source texts until the page has told the browser's languages. The
// controller keeps this one for its life; it answers from whichever catalog is chosen.
const TextCatalog& PageCatalog();

}  // namespace morlune
