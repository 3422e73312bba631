#pragma once

#include "platform/services.h"

// One run of cashsplit against `services`, from its start-up to its end: gets the input line,
// extracts the amount, breaks it down and writes the cash list. The program ends through the
// services; this never returns.
[[noreturn]] void RunCashsplit(platform::Services& services);
