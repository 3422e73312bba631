/* The answer of the SQL functions slovy_words and slovy_money to one value, for the extensions of
 * SQLite and PostgreSQL: the words, or the message of the problem as the programs word it
 * ("not a number: '12a'"), which the extension raises as its SQL error. C, so that an extension
 * written in C takes it too. */
#ifndef SQL_ANSWER_H
#define SQL_ANSWER_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum SqlCall { kSqlWords, kSqlMoney };

/* Room for the longest words and for the longest message: a quoted text of 60 characters, each
 * of them up to four bytes written as \xNN. */
#define SQL_ANSWER_SIZE 1024

struct SqlAnswer {
  int isWords; /* 1: `text` holds the words; 0: the message of the problem */
  size_t length;
  char text[SQL_ANSWER_SIZE]; /* UTF-8, ending with a NUL after `length` bytes */
};

/* The words of `call` for the value `text` (`length` bytes), with the options `options`
 * (`optionsLength` bytes): the command line's long names without their dashes, comma-separated
 * ("full-name,currency=EUR"), and the library's "dos" and "hundreds"; empty for none. */
void AnswerSqlCall(enum SqlCall call, const char* text, size_t length, const char* options,
                   size_t optionsLength, struct SqlAnswer* answer);

#ifdef __cplusplus
}
#endif

#endif
