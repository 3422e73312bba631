#include "bench/discarding_services.h"

#include <cstdlib>

#include "console_alphabet/console_alphabet.h"
#include "runtime/console.h"

// Every write succeeds, so nothing in a report ends the program; should something still do so,
// the benchmark stops with the program's exit code.
void DiscardingServices::Terminate(std::uint8_t exitCode) {
  std::exit(exitCode);
}

void StartDiscardingConsole() {
  static DiscardingServices services;
  static bool started = false;
  if (started) return;
  platform::InstallServices(services);
  StartConsole();
  StartConsoleAlphabet();
  started = true;
}
