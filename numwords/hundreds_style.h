#pragma once

#include "platform/clock_time.h"

// The draw behind HundredsStyle: a pseudo-random integer from 0 to 6, each with an equal chance,
// from a generator seeded with the time of day. The same time always gives the same draw.
int DrawZeroToSix(platform::ClockTime time);

// True when the draw for this time of day is 0, so in about one run in seven.
bool DrawHundredsStyle(platform::ClockTime time);
