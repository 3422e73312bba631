#pragma once

#include "platform/services.h"

// The language of the programs' texts: Czech when the first of LC_ALL, LC_MESSAGES and LANG that
// is set (not empty) in the environment of `services` names Czech, "cs" or "cs_CZ", with or
// without a code set and a modifier ("cs_CZ.UTF-8", "cs_CZ.ISO-8859-2@euro"); when none of them is
// set, Czech when the system's user interface is (Windows' user interface language); English
// otherwise.
bool CzechChosen(const platform::Services& services);
