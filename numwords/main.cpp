#include "numwords/run_numwords.h"

#ifdef _WIN32
#include "platform/windows/windows_services.h"

int main() {
  platform::WindowsServices services;
  RunNumwords(services);
}
#else
#include "platform/linux/linux_services.h"

int main(int argc, char** argv) {
  platform::LinuxServices services(argc, argv);
  RunNumwords(services);
}
#endif
