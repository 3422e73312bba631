#pragma once

#include "core/czech_notation.h"

// The bytes of the no-break space and of č in the selected output alphabet, the one the user types
// in. ASCII, UTF-8 (for a text that is not valid UTF-8) and no selection read their bytes as CP 437
// does.
const NotationBytes& SelectedNotationBytes();
