#include "cashsplit/run_cashsplit.h"
#include "platform/linux/linux_services.h"

int main(int argc, char** argv) {
  platform::LinuxServices services(argc, argv);
  RunCashsplit(services);
}
