#include "platform/services.h"

#include <cassert>
#include <cstdlib>

namespace platform {

namespace {

Services* installed = nullptr;

}  // namespace

Services& CurrentServices() {
  assert(installed != nullptr);
  return *installed;
}

void InstallServices(Services& services) {
  installed = &services;
}

Services* InstalledServices() {
  return installed;
}

void InstallServices(Services* services) {
  installed = services;
}

void TerminateProgram(std::uint8_t exitCode) {
  CurrentServices().Terminate(exitCode);
  std::abort();  // services whose Terminate came back have broken their contract
}

}  // namespace platform
