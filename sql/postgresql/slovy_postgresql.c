/* The PostgreSQL extension: slovy_words and slovy_money of a numeric, a bigint or a text, each
 * with the options as a second text or without them. */
/* clang-format off: postgres.h comes before every other header of the server. */
#include <postgres.h>
/* clang-format on */
#include <fmgr.h>
#include <stdio.h>
#include <string.h>
#include <utils/builtins.h>
#include <utils/numeric.h>

#include "sql/sql_answer.h"

PG_MODULE_MAGIC;

/* The words of `call` for the value's text, with the options of the second argument where the
 * function has one; a problem is the query's error. */
static Datum Answered(FunctionCallInfo fcinfo, enum SqlCall call, const char* value,
                      size_t length) {
  const char* options = "";
  size_t optionsLength = 0;
  struct SqlAnswer answer;
  if (PG_NARGS() > 1) {
    const text* optionText = PG_GETARG_TEXT_PP(1);
    options = VARDATA_ANY(optionText);
    optionsLength = VARSIZE_ANY_EXHDR(optionText);
  }
  AnswerSqlCall(call, value, length, options, optionsLength, &answer);
  if (!answer.isWords) {
    ereport(ERROR, (errcode(ERRCODE_DATA_EXCEPTION), errmsg("%s", answer.text)));
  }
  PG_RETURN_TEXT_P(cstring_to_text_with_len(answer.text, (int)answer.length));
}

/* A numeric as numeric_out writes it ("1234.56", "NaN"), a bigint in decimal, a text as it is. */
static Datum OfNumeric(FunctionCallInfo fcinfo, enum SqlCall call) {
  const char* value = DatumGetCString(DirectFunctionCall1(numeric_out, PG_GETARG_DATUM(0)));
  return Answered(fcinfo, call, value, strlen(value));
}

static Datum OfBigint(FunctionCallInfo fcinfo, enum SqlCall call) {
  char value[24];
  const int length = snprintf(value, sizeof value, "%lld", (long long)PG_GETARG_INT64(0));
  return Answered(fcinfo, call, value, (size_t)length);
}

static Datum OfText(FunctionCallInfo fcinfo, enum SqlCall call) {
  const text* value = PG_GETARG_TEXT_PP(0);
  return Answered(fcinfo, call, VARDATA_ANY(value), VARSIZE_ANY_EXHDR(value));
}

PG_FUNCTION_INFO_V1(pg_slovy_words_numeric);
PG_FUNCTION_INFO_V1(pg_slovy_words_bigint);
PG_FUNCTION_INFO_V1(pg_slovy_words_text);
PG_FUNCTION_INFO_V1(pg_slovy_money_numeric);
PG_FUNCTION_INFO_V1(pg_slovy_money_bigint);
PG_FUNCTION_INFO_V1(pg_slovy_money_text);

Datum pg_slovy_words_numeric(PG_FUNCTION_ARGS) {
  return OfNumeric(fcinfo, kSqlWords);
}
Datum pg_slovy_words_bigint(PG_FUNCTION_ARGS) {
  return OfBigint(fcinfo, kSqlWords);
}
Datum pg_slovy_words_text(PG_FUNCTION_ARGS) {
  return OfText(fcinfo, kSqlWords);
}
Datum pg_slovy_money_numeric(PG_FUNCTION_ARGS) {
  return OfNumeric(fcinfo, kSqlMoney);
}
Datum pg_slovy_money_bigint(PG_FUNCTION_ARGS) {
  return OfBigint(fcinfo, kSqlMoney);
}
Datum pg_slovy_money_text(PG_FUNCTION_ARGS) {
  return OfText(fcinfo, kSqlMoney);
}
