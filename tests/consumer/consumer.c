/* A program of another project that uses libslovy as installed: every function once, each
 * answer on a line of its own, in C99. */
#include <slovy.h>
#include <stdio.h>
#include <string.h>

static void show(const char* call, int code, const char* buf) {
  printf("%s: %s\n", call, code == SLOVY_OK ? buf : slovy_error_message(code));
}

int main(void) {
  char buf[SLOVY_VALUE_SIZE];
  size_t needed = 0;
  size_t error_at = 0;
  struct slovy_cash cash;
  int k;

  show("words", slovy_words(1234, SLOVY_DOS, buf, sizeof buf, NULL), buf);
  show("words_text", slovy_words_text("1 234,56", 8, 0, buf, sizeof buf, NULL, NULL), buf);
  show("money",
       slovy_money("1 234,56", SLOVY_NUL_TERMINATED, SLOVY_FULL_NAME, buf, sizeof buf, NULL, NULL),
       buf);
  show("money_minor", slovy_money_minor(201, SLOVY_EUR, buf, sizeof buf, NULL), buf);
  show("read", slovy_read("1.234,50 Kč", strlen("1.234,50 Kč"), buf, sizeof buf, NULL, NULL), buf);
  if (slovy_words(21, 0, NULL, 0, &needed) == SLOVY_ERROR_BUFFER) printf("needed: %zu\n", needed);
  if (slovy_money("12a", 3, 0, buf, sizeof buf, NULL, &error_at) == SLOVY_ERROR_SYNTAX) {
    printf("error_at: %zu\n", error_at);
  }
  show("range", slovy_words(1000000000, SLOVY_DOS, buf, sizeof buf, NULL), buf);
  if (slovy_breakdown("0.35", 4, SLOVY_DOS, &cash, NULL) == SLOVY_OK) {
    printf("breakdown:");
    for (k = 0; k < cash.count; ++k) {
      if (cash.pieces[k] != 0) {
        printf(" %llux%llu", (unsigned long long)cash.pieces[k],
               (unsigned long long)cash.denominations[k]);
      }
    }
    printf(" remainder %llu\n", (unsigned long long)cash.remainder);
  }
  return 0;
}
