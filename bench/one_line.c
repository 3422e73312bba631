/* The smallest program that does what numwords does on the outside: writes one line and ends.
   scripts/benchmark-processes times the programs against it. */
#include <unistd.h>

int main(void) {
  static const char line[] =
      "Slovy: jeden tis\xa1"
      "c dv\x88st\x88 t\xa9icet \x87ty\xa9i\r\n";
  return write(STDOUT_FILENO, line, sizeof line - 1) == (ssize_t)(sizeof line - 1) ? 0 : 1;
}
