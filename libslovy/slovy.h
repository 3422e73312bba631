/* libslovy: Czech numbers and amounts in words, the Czech number notation and the cash breakdown
 * of an amount in crowns, as one C interface (C99 and C++). Every text out is UTF-8.
 *
 * Every function returns a code (enum slovy_code, SLOVY_OK = 0). A text goes into the caller's
 * buffer `buf` of `size` bytes: the length it needs, without its NUL, comes back through
 * `needed` (which may be NULL). A buffer too small gives SLOVY_ERROR_BUFFER and, when `size` is
 * not 0, an empty text, so a call with `size` 0 (and `buf` NULL) sizes the buffer. Nothing is
 * written past `size`, and a text written always ends with its NUL; on any other error the
 * buffer, when it has room, holds an empty text and `needed` is 0.
 *
 * A text in is `length` bytes at `text`, with no NUL needed, or a NUL-terminated string when
 * `length` is SLOVY_NUL_TERMINATED. A text that is no number gives SLOVY_ERROR_SYNTAX and the
 * 0-based byte position of the first character not accepted through `error_at` (which may be
 * NULL; it is 0 after any other outcome but SLOVY_ERROR_CURRENCY, where it is the first byte of
 * the currency written).
 *
 * The library keeps no state, reads no environment, never prints and never exits: every
 * function is reentrant and may be called from many threads at once. */
#ifndef SLOVY_H
#define SLOVY_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(SLOVY_BUILDING_LIBRARY) && defined(_WIN32)
#define SLOVY_API __declspec(dllexport)
#elif defined(SLOVY_BUILDING_LIBRARY) && defined(__GNUC__)
#define SLOVY_API __attribute__((visibility("default")))
#else
#define SLOVY_API
#endif

#define SLOVY_VERSION_MAJOR 1
#define SLOVY_VERSION_MINOR 1

/* The version of the library that runs, as "MAJOR.MINOR.PATCH" ("1.1.0"): it may be newer than
 * the header a program was built with. Never NULL. */
SLOVY_API const char* slovy_version(void);

enum slovy_code {
  SLOVY_OK = 0,
  SLOVY_ERROR_NULL = 1,     /* a pointer the call needs is NULL */
  SLOVY_ERROR_BUFFER = 2,   /* the buffer is too small for the text; `needed` says how long */
  SLOVY_ERROR_RANGE = 3,    /* the number lies beyond what the style has words or a list for */
  SLOVY_ERROR_SYNTAX = 4,   /* the text is no number; `error_at` says where it stops being one */
  SLOVY_ERROR_STYLE = 5,    /* a style flag that the call does not take */
  SLOVY_ERROR_CURRENCY = 6, /* an amount written in another currency than the call's: Kč or CZK
                               with SLOVY_EUR, € or EUR without it or for a cash list; `error_at`
                               says where the currency begins */
  SLOVY_ERROR_NEGATIVE = 7  /* a line of slovy_cash_lines whose amount lies below 0 by a haléř or
                              more, so that no piece pays it */
};

/* The style: flags or-ed together, 0 for today's spelling in crowns. A flag that a call does not
 * take gives SLOVY_ERROR_STYLE, so a later flag is an addition, never a change. */
/* The DOS spelling (jedno sto, dvěstě, milión), below 10^9; without it today's (sto, dvě stě,
 * milion), below 10^12. For slovy_words_text and slovy_money a text read as numwords --lines
 * reads it, into the DOS real type: [+|-]digits[.digits][E[+|-]digits] after blanks, at most 255
 * bytes, so "1234,56" is SLOVY_ERROR_SYNTAX at byte 0, and a value the type rounds to 10^9 or
 * more ("999999999.9999999999") SLOVY_ERROR_RANGE, where the program writes "Sorry!"; slovy_money
 * spells that value as an amount, its hundredths rounded half away from zero from the value the
 * type holds ("1.005" is "jedna koruna"). For a breakdown, the DOS list of 17 denominations. */
#define SLOVY_DOS 0x01u
/* With SLOVY_DOS: 1100 to 1999 below the millions said as hundreds (dvanáctset třicet čtyři). */
#define SLOVY_HUNDREDS 0x02u
/* The words of each numeral written together: dvacetjedna. */
#define SLOVY_JOINED 0x04u
/* The first letter upper case: Tisíc. */
#define SLOVY_CAPITAL 0x08u
/* Money in euros and cents (jedno euro, dvě eura, pět eur), not crowns and haléře. */
#define SLOVY_EUR 0x10u
/* Money: koruna česká, koruny české, korun českých; no effect on euros. */
#define SLOVY_FULL_NAME 0x20u
/* Money: the hundredths as digits over 100, always two, the units always said ("56/100"). */
#define SLOVY_FRACTION 0x40u
/* Today's spelling with the one written out before every group word and before sto: jeden tisíc,
 * jeden milion tři sta tisíc, dva tisíce jedno sto šedesát osm; no effect with SLOVY_DOS, which
 * always writes it. Since 1.1. */
#define SLOVY_WITH_ONE 0x80u

/* `length` for a NUL-terminated text. */
#define SLOVY_NUL_TERMINATED ((size_t)-1)

/* A buffer of this size holds every text of the words and money calls below (the wide ones
 * excepted), NUL included, and one of
 * SLOVY_VALUE_SIZE every value text of slovy_read, in this header's release; slovy_size gives
 * them for the library that runs. */
#define SLOVY_WORDS_SIZE 256
#define SLOVY_VALUE_SIZE 280

/* The words of a whole number. Flags: SLOVY_DOS, SLOVY_HUNDREDS, SLOVY_JOINED, SLOVY_CAPITAL,
 * SLOVY_WITH_ONE.
 * slovy_words(1234, 0, ...) gives "tisíc dvě stě třicet čtyři". */
SLOVY_API int slovy_words(int64_t number, unsigned flags, char* buf, size_t size, size_t* needed);

/* The words of the whole part of a number in the Czech notation (see slovy_read), truncated
 * toward zero: "1 234,56" gives the words of 1234, "-0,5" "nula". Flags as slovy_words. */
SLOVY_API int slovy_words_text(const char* text, size_t length, unsigned flags, char* buf,
                               size_t size, size_t* needed, size_t* error_at);

/* An amount in words: its units and their noun, then its hundredths and theirs, each left out when
 * 0 ("nula korun" when both are). From a text in the Czech notation, rounded to whole hundredths
 * from the digits as typed, halves away from zero (1,005 is one crown and one haléř); or from a
 * whole number of hundredths. Flags: SLOVY_DOS, SLOVY_JOINED, SLOVY_CAPITAL, SLOVY_EUR,
 * SLOVY_FULL_NAME, SLOVY_FRACTION, SLOVY_WITH_ONE. A currency written must be the call's: Kč or
 * CZK for crowns, € or EUR with SLOVY_EUR; another gives SLOVY_ERROR_CURRENCY. */
SLOVY_API int slovy_money(const char* text, size_t length, unsigned flags, char* buf, size_t size,
                          size_t* needed, size_t* error_at);
SLOVY_API int slovy_money_minor(int64_t hundredths, unsigned flags, char* buf, size_t size,
                                size_t* needed);

/* The four calls above, past 10^12: today's words of a magnitude below 10^18 (bilion 10^12,
 * biliarda 10^15: slovy_words_wide(2000000000000, 0, ...) gives "dva biliony", slovy_money_wide of
 * "2000000000000,5" "dva biliony korun padesát haléřů"), SLOVY_ERROR_RANGE from 10^18 on; the DOS
 * spelling stays below 10^9. The words take up to SLOVY_WIDE_WORDS_SIZE bytes, NUL included. */
#define SLOVY_WIDE_WORDS_SIZE 320
SLOVY_API int slovy_words_wide(int64_t number, unsigned flags, char* buf, size_t size,
                               size_t* needed);
SLOVY_API int slovy_words_text_wide(const char* text, size_t length, unsigned flags, char* buf,
                                    size_t size, size_t* needed, size_t* error_at);
SLOVY_API int slovy_money_wide(const char* text, size_t length, unsigned flags, char* buf,
                               size_t size, size_t* needed, size_t* error_at);
SLOVY_API int slovy_money_minor_wide(int64_t hundredths, unsigned flags, char* buf, size_t size,
                                     size_t* needed);

/* The value of a number in the Czech notation, exactly, as a text: "0", or "-" for a negative
 * value and the digits with a point where they have a fraction ("1234.56", "5000"), or the digits
 * and the exponent of the last one where that would take more than 20 zeros ("5e21").
 * Accepted, with blanks and tabs around: 1234, -7, 12.5, .5, 1e3 (the DOS form, with an exponent
 * only here), 1234,56, 1 234 567,89 (blank, no-break or narrow no-break space), 1.234.567,89,
 * 2.000.000 and, with a currency, 2.000 Kč (2000; without one 1.005 is 1.005), 1234,-, 1234,--
 * and 1234,– (U+2013), Kč, Kč., CZK, € or EUR after or before the amount, and the signs +, -
 * and U+2212. At most 255 significant digits; an exponent past 10^15 gives SLOVY_ERROR_RANGE. */
SLOVY_API int slovy_read(const char* text, size_t length, char* buf, size_t size, size_t* needed,
                         size_t* error_at);

/* The cash breakdown of an amount in crowns. */
#define SLOVY_DENOMINATIONS_MAX 17
struct slovy_cash {
  int negative;       /* the amount lies below 0 (also when it shows 0.00) */
  uint64_t amount;    /* the magnitude of the amount as the list shows it, in haléře */
  uint64_t rounded;   /* today's list: that amount rounded to whole crowns, halves away from
                         zero, in haléře; the DOS list: the amount */
  uint64_t remainder; /* the DOS list: the haléře that no piece takes; today's list: 0 */
  int count;          /* the denominations of the list: 12 today, 17 in the DOS list */
  uint64_t denominations[SLOVY_DENOMINATIONS_MAX]; /* in haléře, the largest first */
  uint64_t pieces[SLOVY_DENOMINATIONS_MAX];        /* the pieces of each; 0 past count */
};

/* The list of an amount in the Czech notation below 10^15 Kč. Today's list (flags 0) rounds
 * the amount to haléře from the digits as typed, then to whole crowns, and breaks the crowns
 * down into 5000 Kč to 1 Kč. The DOS list (SLOVY_DOS) counts as the DOS program did, in its
 * real type, over 5000 Kč to 0.10 Kč (50 and 20 stand twice, the second ones never take a
 * piece), and gives the exact remainder. A negative amount takes no pieces. An amount written
 * with € or EUR gives SLOVY_ERROR_CURRENCY. */
SLOVY_API int slovy_breakdown(const char* text, size_t length, unsigned flags,
                              struct slovy_cash* cash, size_t* error_at);

/* The sizes a caller needs, at run time. */
enum slovy_size_of {
  SLOVY_SIZE_WORDS = 1,     /* a buffer that holds every text of the words and money calls, NUL
                               included (today 256) */
  SLOVY_SIZE_VALUE = 2,     /* a buffer that holds every value text of slovy_read, NUL included
                               (today 280) */
  SLOVY_SIZE_CASH_LIST = 3, /* sizeof(struct slovy_cash_list) of this library: the room for the
                              longest list */
  SLOVY_SIZE_WIDE_WORDS = 4 /* a buffer that holds every text of the wide words and money calls,
                               NUL included (today 320) */
};
/* The size `what` names; 0 for a `what` it does not know. */
SLOVY_API size_t slovy_size(int what);

/* The flag of a style option by its name: "dos", "hundreds", "joined", "capital", "eur",
 * "full-name", "fraction", "with-one" (SLOVY_DOS to SLOVY_WITH_ONE); 0 for a name it does not
 * know, NULL included. */
SLOVY_API unsigned slovy_flag(const char* name);

/* A cash list that carries its size, so that a later library can give longer lists to callers
 * that have room for them. */
struct slovy_cash_row {
  uint64_t denomination; /* in haléře */
  uint64_t pieces;
};
#define SLOVY_CASH_ROWS 17
struct slovy_cash_list {
  size_t size;  /* set by the caller: sizeof(struct slovy_cash_list) */
  int negative; /* as struct slovy_cash */
  uint64_t amount;
  uint64_t rounded;
  uint64_t remainder;
  size_t count; /* the denominations of the list: 12 today, 17 in the DOS list */
  struct slovy_cash_row rows[SLOVY_CASH_ROWS]; /* the largest first; pieces 0 for a denomination
                                                  not taken */
};

/* As slovy_breakdown, into a list of `cash->size` bytes, a size the caller sets: the library
 * writes no byte past them, and never `size` itself. A size too small for the fields before `rows`
 * gives SLOVY_ERROR_BUFFER and writes nothing. Any other call leaves 0 in every byte of the size
 * that the list does not set: one too small for the list's rows gives SLOVY_ERROR_BUFFER with the
 * fields before `rows` set (`count` the rows the list needs) and no row; any other error all 0. */
/* The call and the struct share their name, as stat does: in C++ the list is `struct
 * slovy_cash_list`, and -Wshadow would call that hiding. */
#if defined(__cplusplus) && defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#endif
SLOVY_API int slovy_cash_list(const char* text, size_t length, unsigned flags,
                              struct slovy_cash_list* cash, size_t* error_at);
#if defined(__cplusplus) && defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

/* The výčetka of a text of lines, one person a line: "label;amount", "label<TAB>amount" or an
 * amount alone, in the Czech notation. Lines of both kinds read alike in one text; the amount is
 * what follows the line's last ';' or TAB, the label what comes before it. A quote is a byte
 * like any other. LF, CR LF and a lone CR end a line; a line of nothing but blanks and TABs is
 * skipped. */
struct slovy_cash_line {
  size_t size;        /* sizeof(struct slovy_cash_line), as the caller set it in the first */
  size_t number;      /* the line's number from 1, every line of the text counted */
  size_t label_start; /* the label's bytes in the text: an amount alone has none */
  size_t label_length;
  size_t amount_start; /* the amount's bytes in the text */
  size_t amount_length;
  int code;           /* SLOVY_OK for a list; else what leaves the line without one:
                         SLOVY_ERROR_SYNTAX (no number), SLOVY_ERROR_NEGATIVE, SLOVY_ERROR_RANGE
                         (from 10^15 Kč on) or SLOVY_ERROR_CURRENCY (€ or EUR) */
  const char* reason; /* why the line has no list, in Czech ("není číslo", "záporná částka",
                         "příliš velká částka", "jiná měna"), UTF-8 and static; "" for a list */
  struct slovy_cash_list list; /* today's list of the amount, as slovy_cash_list gives it; all 0
                                  but its size for a line with no list */
};

/* The lines of `length` bytes at `text` that are not skipped, into `lines`, an array of `room`
 * entries of `lines->size` bytes each: the caller sets `size` of the first entry to
 * sizeof(struct slovy_cash_line), and the library writes every entry it fills whole, its `size`
 * that of the first; a first entry of a smaller size gives SLOVY_ERROR_BUFFER and writes
 * nothing. The lines found go through `count` (which may be NULL), also when they do not fit:
 * then SLOVY_ERROR_BUFFER, no entry written and the totals all 0, so a call with `room` 0 (and
 * `lines` NULL) counts them. `totals`, whose `size` the caller sets as for slovy_cash_list, gets
 * the totals of the lists as one more list: the amount and the rounded amount the sum of the
 * rounded amounts, the pieces of each denomination added up; a size too small for it gives
 * SLOVY_ERROR_BUFFER as slovy_cash_list does. Totals past 2^64 haléře give SLOVY_ERROR_RANGE,
 * with the lines written and the totals all 0. */
SLOVY_API int slovy_cash_lines(const char* text, size_t length, struct slovy_cash_line* lines,
                               size_t room, size_t* count, struct slovy_cash_list* totals);

/* A static text for every code, 0 and unknown codes included; never NULL. */
SLOVY_API const char* slovy_error_message(int code);

/* The same text in Czech, in UTF-8 ("text není číslo"). */
SLOVY_API const char* slovy_error_message_cs(int code);

#ifdef __cplusplus
}
#endif

#endif
