-- Oracle's functions on a PostgreSQL server, with the results the SQLite driver's own functions give
-- (platform/db/sqlite/Functions.cpp, OracleFormat.cpp): '' is NULL in every text result, positions,
-- padding, rounding and number formats as Oracle has them, the session's national settings Brazil's.
CREATE SCHEMA IF NOT EXISTS talvo_dialect;

-- ---- values as text ----

-- Whitespace trimmed as the client trims it.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trimmed(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT btrim(t, E' \t\n\r\f\v') $$;

-- A number without a format: its shortest form, ',' for the point, no zero before it (',5').
CREATE OR REPLACE FUNCTION talvo_dialect.ora_number_text(v numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  t text;
BEGIN
  IF v = trunc(v) AND abs(v) < 1e15 THEN
    RETURN trunc(v)::text;
  END IF;
  t := replace(trim_scale(v)::text, '.', ',');
  IF t LIKE '0,%' THEN
    t := substr(t, 2);
  ELSIF t LIKE '-0,%' THEN
    t := '-' || substr(t, 3);
  END IF;
  RETURN t;
END $$;

-- Oracle's text of a value where it takes a text: a concatenation's operands, a text function's argument.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_text(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(t, '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_text(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_number_text(v) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_text(v double precision) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_number_text(v::numeric) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_text(d timestamp) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT to_char(d, 'DD/MM/YYYY') $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT nullif(array_to_string(parts, ''), '') $$;

-- Positions, lengths and places: whole numbers, saturating at integer's range, where they mean "past any
-- text or digit" just as its ends do.
-- A function of SQL's own runs as part of the statement that calls it only when the server can inline it:
-- its body a single expression, no more volatile than the function is declared, strict where the function
-- is. Any other is planned again at each statement that calls it. So a STRICT body keeps to strict
-- functions (numeric_larger in place of GREATEST, which skips NULLs), a body under NULLIF, which is NULL
-- for any NULL argument anyway, is not declared STRICT, and a function says STABLE where one it calls is.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_int(n numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT numeric_larger(-2147483648, numeric_smaller(2147483647, trunc(n)))::integer $$;

-- ---- text ----

CREATE OR REPLACE FUNCTION talvo_dialect.ora_substr(s text, pos numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  p integer := talvo_dialect.ora_int(pos);
BEGIN
  IF p = 0 THEN p := 1; END IF;
  IF p < 0 THEN p := length(s) + p + 1; END IF;
  IF p < 1 OR p > length(s) THEN RETURN NULL; END IF;
  RETURN nullif(substr(s, p), '');
END $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_substr(s text, pos numeric, len numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  p integer := talvo_dialect.ora_int(pos);
  n integer := talvo_dialect.ora_int(len);
BEGIN
  IF p = 0 THEN p := 1; END IF;
  IF p < 0 THEN p := length(s) + p + 1; END IF;
  IF p < 1 OR p > length(s) OR n < 1 THEN RETURN NULL; END IF;
  RETURN nullif(substr(s, p, n), '');
END $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_instr(s text, sub text, start numeric DEFAULT 1,
                                                   occurrence numeric DEFAULT 1) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  st integer := talvo_dialect.ora_int(start);
  occ integer := talvo_dialect.ora_int(occurrence);
  found integer := -1;  -- 0-based, as the search goes
  k integer;
  pos integer;
BEGIN
  IF st = 0 OR occ < 1 THEN RETURN 0; END IF;
  IF st > 0 THEN
    pos := st - 1;
    WHILE occ > 0 LOOP
      occ := occ - 1;
      IF pos > length(s) THEN found := -1; EXIT; END IF;
      k := strpos(substr(s, pos + 1), sub);
      IF k = 0 THEN found := -1; EXIT; END IF;
      found := pos + k - 1;
      pos := found + 1;
    END LOOP;
  ELSE
    -- Backwards from the position counted from the end: the last match starting at or before it.
    pos := length(s) + st;
    WHILE occ > 0 AND pos >= 0 LOOP
      occ := occ - 1;
      found := -1;
      FOR i IN REVERSE least(pos, length(s) - length(sub))..0 LOOP
        IF substr(s, i + 1, length(sub)) = sub THEN found := i; EXIT; END IF;
      END LOOP;
      EXIT WHEN found < 0;
      pos := found - 1;
    END LOOP;
  END IF;
  RETURN CASE WHEN found < 0 THEN 0 ELSE found + 1 END;
END $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_replace(s text, search text, replacement text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL
              WHEN search IS NULL THEN nullif(s, '')
              ELSE nullif(replace(s, search, coalesce(replacement, '')), '') END
$$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_chr(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(chr(talvo_dialect.ora_int(n) & 65535), '') $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_rtrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(rtrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_ltrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(ltrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trim(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(btrim(s, ' '), '') $$;

-- The longest text a function result may be, as Oracle's VARCHAR2 in SQL: 4000.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_pad(s text, len numeric, fill text, on_left boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  n integer := talvo_dialect.ora_int(len);
BEGIN
  IF n < 1 OR fill = '' THEN RETURN NULL; END IF;
  IF n > 4000 THEN
    RAISE EXCEPTION '% of % characters exceeds the maximum text length of 4000',
      CASE WHEN on_left THEN 'LPAD' ELSE 'RPAD' END, n;
  END IF;
  RETURN nullif(CASE WHEN on_left THEN lpad(s, n, fill) ELSE rpad(s, n, fill) END, '');
END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_lpad(s text, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT talvo_dialect.ora_pad(s, len, fill, true) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_rpad(s text, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT talvo_dialect.ora_pad(s, len, fill, false) $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_upper(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(upper(s), '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_lower(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(lower(s), '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_length(s text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(length(s), 0) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_translate(s text, from_set text, to_set text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(translate(s, from_set, to_set), '') $$;

-- A number where a text function takes a text is the number's text, as Oracle converts it.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_substr(v numeric, pos numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_substr(talvo_dialect.ora_text(v), pos) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_substr(v numeric, pos numeric, len numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_substr(talvo_dialect.ora_text(v), pos, len) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_instr(v numeric, sub text, start numeric DEFAULT 1,
                                                   occurrence numeric DEFAULT 1) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_instr(talvo_dialect.ora_text(v), sub, start, occurrence) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_replace(v numeric, search text, replacement text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT talvo_dialect.ora_replace(talvo_dialect.ora_text(v), search, replacement) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_rtrim(v numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_rtrim(talvo_dialect.ora_text(v), chars) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_ltrim(v numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_ltrim(talvo_dialect.ora_text(v), chars) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trim(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_trim(talvo_dialect.ora_text(v)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_lpad(v numeric, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_lpad(talvo_dialect.ora_text(v), len, fill) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_rpad(v numeric, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_rpad(talvo_dialect.ora_text(v), len, fill) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_length(v numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_length(talvo_dialect.ora_text(v)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_translate(v numeric, from_set text, to_set text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_translate(talvo_dialect.ora_text(v), from_set, to_set) $$;

-- GREATEST and LEAST are NULL when any argument is. Of two, as the application mostly calls them, one
-- expression, which the server inlines. Of more, in PL/pgSQL, whose plans the session keeps: a body of SQL's
-- with a subquery cannot be inlined.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_greatest(a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN a IS NULL OR b IS NULL THEN NULL ELSE greatest(a, b) END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_least(a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN a IS NULL OR b IS NULL THEN NULL ELSE least(a, b) END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_greatest(VARIADIC v anycompatiblearray) RETURNS anycompatible
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF array_position(v, NULL) IS NOT NULL THEN RETURN NULL; END IF;
  RETURN (SELECT max(x) FROM unnest(v) x);
END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_least(VARIADIC v anycompatiblearray) RETURNS anycompatible
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF array_position(v, NULL) IS NOT NULL THEN RETURN NULL; END IF;
  RETURN (SELECT min(x) FROM unnest(v) x);
END $$;

-- ---- numbers ----

-- A text read as a number, with either decimal character.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_number(t text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  s text := talvo_dialect.ora_trimmed(t);
BEGIN
  IF s = '' OR (strpos(s, ',') > 0 AND strpos(s, '.') > 0) THEN
    RAISE EXCEPTION 'invalid number: ''%''', t;
  END IF;
  RETURN replace(s, ',', '.')::numeric;
EXCEPTION WHEN invalid_text_representation THEN
  RAISE EXCEPTION 'invalid number: ''%''', t;
END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_number(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- Places beyond any digit keep every digit, or leave none.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_places(places numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT int4larger(-1000, int4smaller(1000, talvo_dialect.ora_int(places))) $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(v) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(v numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(v, talvo_dialect.ora_places(places)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(talvo_dialect.ora_to_number(t)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(t text, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT talvo_dialect.ora_trunc(talvo_dialect.ora_to_number(t), places) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(v) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(v numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(v, talvo_dialect.ora_places(places)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT round(talvo_dialect.ora_to_number(t)) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(t text, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT talvo_dialect.ora_round(talvo_dialect.ora_to_number(t), places) $$;

-- The decimal and group characters of TO_CHAR's third argument, "NLS_NUMERIC_CHARACTERS = 'dg'".
CREATE OR REPLACE FUNCTION talvo_dialect.ora_numeric_characters(nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  eq integer := strpos(nls, '=');
  value text := talvo_dialect.ora_trimmed(substr(nls, eq + 1));
BEGIN
  IF length(value) = 4 AND left(value, 1) = '''' AND right(value, 1) = '''' THEN
    value := substr(value, 2, 2);
  END IF;
  IF eq = 0 OR upper(talvo_dialect.ora_trimmed(left(nls, eq - 1))) <> 'NLS_NUMERIC_CHARACTERS'
     OR length(value) <> 2 OR left(value, 1) = right(value, 1) THEN
    RAISE EXCEPTION 'NLS parameters %: only NLS_NUMERIC_CHARACTERS with two characters', nls;
  END IF;
  RETURN value;
END $$;

-- TO_CHAR of a number with a format model ('09', '990.00', '9999', 'FM999G990D00' ...). An overflow is
-- as many '#' as the model has characters, and one more for the sign.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_format_number(v numeric, raw_model text, decimal_mark text, group_mark text)
RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  model text := upper(raw_model);
  fill boolean := false;
  int_pattern text := '';
  frac_pattern text := '';
  in_fraction boolean := false;
  decimal_char text := '.';
  c text;
  rounded numeric;
  negative boolean;
  int_digits text;
  frac_digits text;
  places integer := 0;
  first_zero integer;
  zero_whole boolean;
  res text := '';
  digit integer;
  started boolean := false;
  sign_at integer;
BEGIN
  IF left(model, 2) = 'FM' THEN
    fill := true;
    model := substr(model, 3);
  END IF;
  FOR i IN 1..length(model) LOOP
    c := substr(model, i, 1);
    IF c IN ('9', '0') THEN
      IF in_fraction THEN frac_pattern := frac_pattern || c; ELSE int_pattern := int_pattern || c; END IF;
    ELSIF c IN ('.', 'D') AND NOT in_fraction THEN
      in_fraction := true;
      decimal_char := CASE WHEN c = 'D' THEN decimal_mark ELSE '.' END;
    ELSIF c IN (',', 'G') AND NOT in_fraction THEN
      int_pattern := int_pattern || c;
    ELSE
      RAISE EXCEPTION 'format model %: unknown element ''%''', raw_model, c;
    END IF;
  END LOOP;
  rounded := round(v, length(frac_pattern));
  negative := rounded < 0;
  int_digits := trunc(abs(rounded))::text;
  IF int_digits = '0' THEN int_digits := ''; END IF;
  frac_digits := (abs(rounded) - trunc(abs(rounded)))::text;
  frac_digits := CASE WHEN strpos(frac_digits, '.') > 0 THEN rtrim(split_part(frac_digits, '.', 2), '0') ELSE '' END;
  frac_digits := rpad(frac_digits, length(frac_pattern), '0');

  FOR i IN 1..length(int_pattern) LOOP
    IF substr(int_pattern, i, 1) IN ('9', '0') THEN places := places + 1; END IF;
  END LOOP;
  IF length(int_digits) > places THEN RETURN repeat('#', length(model) + 1); END IF;

  first_zero := strpos(int_pattern, '0') - 1;  -- 0-based; -1 when none
  zero_whole := int_digits = '' AND first_zero < 0 AND frac_pattern = '' AND int_pattern <> '';
  digit := length(int_digits) - 1;
  FOR i IN REVERSE length(int_pattern) - 1..0 LOOP
    c := substr(int_pattern, i + 1, 1);
    IF c IN (',', 'G') THEN
      -- A separator prints between digits, else a blank.
      IF started AND (digit >= 0 OR (first_zero >= 0 AND first_zero < i)) THEN
        res := CASE WHEN c = 'G' THEN group_mark ELSE ',' END || res;
      ELSE
        res := ' ' || res;
      END IF;
    ELSIF digit >= 0 THEN
      res := substr(int_digits, digit + 1, 1) || res;
      digit := digit - 1;
      started := true;
    ELSIF (first_zero >= 0 AND i >= first_zero) OR (zero_whole AND i = length(int_pattern) - 1) THEN
      res := '0' || res;
      started := true;
    ELSE
      res := ' ' || res;
    END IF;
  END LOOP;
  IF in_fraction THEN res := res || decimal_char || frac_digits; END IF;
  -- The sign takes the position just left of the first printed character.
  sign_at := length(res) - length(ltrim(res, ' '));
  res := left(res, sign_at) || CASE WHEN negative THEN '-' ELSE ' ' END || substr(res, sign_at + 1);
  IF fill THEN res := talvo_dialect.ora_trimmed(res); END IF;
  RETURN nullif(res, '');
END $$;

-- TO_CHAR of a date with a format model ('DD/MM/YYYY', 'HH24:MI:SS' ...).
CREATE OR REPLACE FUNCTION talvo_dialect.ora_format_date(d timestamp, model text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  m text := upper(model);
  i integer := 1;
  res text := '';
  e text;
  quote_end integer;
  long_months text[] := ARRAY['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto',
                              'setembro', 'outubro', 'novembro', 'dezembro'];
  short_months text[] := ARRAY['jan', 'fev', 'mar', 'abr', 'mai', 'jun', 'jul', 'ago', 'set', 'out', 'nov', 'dez'];
  hour integer := extract(hour FROM d)::integer;
BEGIN
  WHILE i <= length(m) LOOP
    e := NULL;
    FOREACH e IN ARRAY ARRAY['YYYY', 'RRRR', 'YY', 'RR', 'MONTH', 'MON', 'MM', 'MI', 'DD', 'HH24', 'HH12', 'HH', 'SS']
    LOOP
      EXIT WHEN substr(m, i, length(e)) = e;
    END LOOP;
    IF substr(m, i, length(e)) <> e THEN e := NULL; END IF;
    IF e IN ('YYYY', 'RRRR') THEN
      res := res || lpad(extract(year FROM d)::integer::text, 4, '0');
    ELSIF e IN ('YY', 'RR') THEN
      res := res || lpad((extract(year FROM d)::integer % 100)::text, 2, '0');
    ELSIF e = 'MONTH' THEN
      res := res || upper(long_months[extract(month FROM d)::integer]);
    ELSIF e = 'MON' THEN
      res := res || upper(short_months[extract(month FROM d)::integer]);
    ELSIF e = 'MM' THEN
      res := res || lpad(extract(month FROM d)::integer::text, 2, '0');
    ELSIF e = 'MI' THEN
      res := res || lpad(extract(minute FROM d)::integer::text, 2, '0');
    ELSIF e = 'DD' THEN
      res := res || lpad(extract(day FROM d)::integer::text, 2, '0');
    ELSIF e = 'HH24' THEN
      res := res || lpad(hour::text, 2, '0');
    ELSIF e IN ('HH12', 'HH') THEN
      res := res || lpad((CASE WHEN hour % 12 = 0 THEN 12 ELSE hour % 12 END)::text, 2, '0');
    ELSIF e = 'SS' THEN
      res := res || lpad(trunc(extract(second FROM d))::integer::text, 2, '0');
    ELSIF substr(m, i, 1) = '"' THEN
      quote_end := strpos(substr(m, i + 1), '"');
      IF quote_end = 0 THEN RAISE EXCEPTION 'format model %: unterminated text', model; END IF;
      res := res || substr(model, i + 1, quote_end - 1);
      i := i + quote_end + 1;
      CONTINUE;
    ELSIF substr(m, i, 1) !~ '^[[:alnum:]]$' THEN
      res := res || substr(m, i, 1);
      i := i + 1;
      CONTINUE;
    ELSE
      RAISE EXCEPTION 'format model %: unknown element at ''%''', model, substr(model, i);
    END IF;
    i := i + length(e);
  END LOOP;
  RETURN nullif(res, '');
END $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_number_text(v) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(v numeric, model text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN model IS NULL THEN talvo_dialect.ora_number_text(v)
              ELSE talvo_dialect.ora_format_number(v, model, ',', '.') END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(v numeric, model text, nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN model IS NULL THEN talvo_dialect.ora_number_text(v)
              WHEN nls IS NULL THEN talvo_dialect.ora_format_number(v, model, ',', '.')
              ELSE talvo_dialect.ora_format_number(v, model, left(talvo_dialect.ora_numeric_characters(nls), 1),
                                                   right(talvo_dialect.ora_numeric_characters(nls), 1)) END $$;
-- A text is read as a number first, as Oracle converts it.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(t, '') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(t text, model text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN model IS NULL THEN nullif(t, '')
              ELSE talvo_dialect.ora_to_char(talvo_dialect.ora_to_number(t), model) END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(t text, model text, nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN model IS NULL THEN nullif(t, '')
              ELSE talvo_dialect.ora_to_char(talvo_dialect.ora_to_number(t), model, nls) END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(d timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_format_date(d, 'DD/MM/YYYY') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char(d timestamp, model text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_format_date(d, coalesce(model, 'DD/MM/YYYY')) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_char_date(d timestamp, model text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_dialect.ora_format_date(d, coalesce(model, 'DD/MM/YYYY')) $$;

-- ---- dates ----

-- TO_DATE; without a model the session's date format, optionally followed by HH24:MI:SS.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_date(text_value text, raw_model text DEFAULT NULL)
RETURNS timestamp(0) LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  default_model boolean := raw_model IS NULL;
  model text := coalesce(upper(raw_model), 'DD/MM/YYYY HH24:MI:SS');
  t text := talvo_dialect.ora_trimmed(text_value);
  y integer := 1; mo integer := 1; dd integer := 1; hh integer := 0; mi integer := 0; ss integer := 0;
  i integer := 1;
  j integer := 1;
  e text;
  digits text;
  n integer;
BEGIN
  IF text_value IS NULL THEN RETURN NULL; END IF;
  WHILE i <= length(model) LOOP
    IF j > length(t) THEN
      EXIT WHEN default_model AND i > length('DD/MM/YYYY') - 1;  -- the time part is optional
      RAISE EXCEPTION '''%'' does not match the date format %', text_value, model;
    END IF;
    e := NULL;
    FOREACH e IN ARRAY ARRAY['YYYY', 'RRRR', 'YY', 'RR', 'MM', 'MI', 'DD', 'HH24', 'HH12', 'HH', 'SS'] LOOP
      EXIT WHEN substr(model, i, length(e)) = e;
    END LOOP;
    IF substr(model, i, length(e)) <> e THEN e := NULL; END IF;
    IF e IS NOT NULL THEN
      n := CASE WHEN e IN ('YYYY', 'RRRR') THEN 4 ELSE 2 END;
      digits := substring(substr(t, j) FROM '^[0-9]{1,' || n || '}');
      IF digits IS NULL THEN
        RAISE EXCEPTION '''%'' does not match the date format %', text_value, model;
      END IF;
      j := j + length(digits);
      n := digits::integer;
      CASE e
        WHEN 'YYYY', 'RRRR' THEN y := n;
        WHEN 'YY', 'RR' THEN y := 2000 + n;
        WHEN 'MM' THEN mo := n;
        WHEN 'MI' THEN mi := n;
        WHEN 'DD' THEN dd := n;
        WHEN 'SS' THEN ss := n;
        ELSE hh := n;
      END CASE;
      i := i + length(e);
    ELSIF substr(model, i, 1) !~ '^[[:alnum:]]$' THEN
      i := i + 1;
      IF j <= length(t) AND substr(t, j, 1) !~ '^[[:alnum:]]$' THEN j := j + 1; END IF;
    ELSE
      RAISE EXCEPTION 'format model %: unknown element at ''%''', raw_model, substr(model, i);
    END IF;
  END LOOP;
  IF j <= length(t) THEN
    RAISE EXCEPTION '''%'' does not match the date format %', text_value, model;
  END IF;
  BEGIN
    RETURN make_timestamp(y, mo, dd, hh, mi, ss);
  EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN
    RAISE EXCEPTION '''%'' is not a valid date', text_value;
  END;
END $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_to_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT d $$;

CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT date_trunc('day', d) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_trunc(d timestamp, unit text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  CASE upper(unit)
    WHEN '', 'DD', 'DDD', 'J' THEN RETURN date_trunc('day', d);
    WHEN 'MM', 'MON', 'MONTH' THEN RETURN date_trunc('month', d);
    WHEN 'YYYY', 'YY', 'YEAR' THEN RETURN date_trunc('year', d);
    WHEN 'HH', 'HH24' THEN RETURN date_trunc('hour', d);
    WHEN 'MI' THEN RETURN date_trunc('minute', d);
    ELSE RAISE EXCEPTION 'date unit % is not supported', unit;
  END CASE;
END $$;
-- A date rounds to the nearest day, noon up.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT date_trunc('day', d + interval '12 hours') $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_round(d timestamp, unit text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  IF upper(unit) IN ('', 'DD') THEN RETURN date_trunc('day', d + interval '12 hours'); END IF;
  RAISE EXCEPTION 'ROUND of a date to % is not supported', unit;
END $$;

-- A date plus a number of days, and the days between two dates (a fraction for the hours): Oracle's
-- DATE arithmetic, to the second.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_add_days(d timestamp, days numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT (d + days * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION talvo_dialect.ora_days_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(epoch FROM (a - b)) / 86400 $$;

-- Oracle's DATE holds whole seconds.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;

-- The application's user as the connection names it (the setting talvo.application_user), else the login role.
CREATE OR REPLACE FUNCTION talvo_dialect.ora_user() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT upper(coalesce(nullif(current_setting('talvo.application_user', true), ''), session_user)) $$;
