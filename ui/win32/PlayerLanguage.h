// The catalog of the language the player reads: the user's preferred UI languages, in order.
#pragma once

#include "morlune/Catalogs.h"

namespace morlune {

const Catalog& PlayersCatalog();

}  // namespace morlune
