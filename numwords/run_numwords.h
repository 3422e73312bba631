#pragma once

#include "platform/services.h"

// One run of numwords against `services`, from its start-up to its end: draws the hundreds style
// from the services' clock, gets the input line, extracts the number, spells it and writes the
// result line. The program ends through the services; this never returns.
[[noreturn]] void RunNumwords(platform::Services& services);
