#include "numwords/run_numwords.h"
#include "platform/linux/linux_services.h"

int main(int argc, char** argv) {
  platform::LinuxServices services(argc, argv);
  RunNumwords(services);
}
