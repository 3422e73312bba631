-- slovy_words and slovy_money of a numeric, a bigint or a text, with options or without.
\echo Use "CREATE EXTENSION slovy" to load this file. \quit

CREATE FUNCTION slovy_words(numeric) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_numeric'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_words(numeric, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_numeric'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_words(bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_words(bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_words(text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_words(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_words_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(numeric) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_numeric'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(numeric, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_numeric'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION slovy_money(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'pg_slovy_money_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
