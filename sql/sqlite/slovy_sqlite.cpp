// The SQLite extension: slovy_words(x [, options]) and slovy_money(x [, options]), loaded with
// ".load" in the sqlite3 shell or load_extension from a program.
#include <sqlite3ext.h>

#include <cstddef>
#include <initializer_list>

#include "sql/sql_answer.h"

SQLITE_EXTENSION_INIT1

namespace {

// A value as the library reads it: a number as SQLite writes it ("1234", "1234.5"), a text or a
// blob as its bytes.
struct ValueText {
  const char* text;
  std::size_t length;
};

ValueText TextOf(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

template <SqlCall call>
void CallSlovy(sqlite3_context* context, int count, sqlite3_value** values) {
  for (int i = 0; i < count; ++i) {
    if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
      sqlite3_result_null(context);
      return;
    }
  }
  // The value's text first: sqlite3_value_bytes holds only for the last conversion.
  const ValueText value = TextOf(values[0]);
  const ValueText options = count > 1 ? TextOf(values[1]) : ValueText{"", 0};
  SqlAnswer answer;
  AnswerSqlCall(call, value.text, value.length, options.text, options.length, &answer);
  if (answer.isWords != 0) {
    sqlite3_result_text(context, answer.text, static_cast<int>(answer.length), SQLITE_TRANSIENT);
  } else {
    sqlite3_result_error(context, answer.text, static_cast<int>(answer.length));
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int sqlite3_slovy_init(
    sqlite3* db, char** /*error*/, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (const int arguments : {1, 2}) {
    int status = sqlite3_create_function(db, "slovy_words", arguments, kFlags, nullptr,
                                         CallSlovy<kSqlWords>, nullptr, nullptr);
    if (status == SQLITE_OK) {
      status = sqlite3_create_function(db, "slovy_money", arguments, kFlags, nullptr,
                                       CallSlovy<kSqlMoney>, nullptr, nullptr);
    }
    if (status != SQLITE_OK) return status;
  }
  return SQLITE_OK;
}
