// The catalog of the language the player reads, as the desktop tells Qt: LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include "morlune/Catalogs.h"

namespace morlune {

const Catalog& PlayersCatalog();

}  // namespace morlune
