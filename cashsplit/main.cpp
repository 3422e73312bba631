#include "cashsplit/run_cashsplit.h"

#ifdef _WIN32
#include "platform/windows/windows_services.h"

int main() {
  platform::WindowsServices services;
  RunCashsplit(services);
}
#else
#include "platform/linux/linux_services.h"

int main(int argc, char** argv) {
  platform::LinuxServices services(argc, argv);
  RunCashsplit(services);
}
#endif
