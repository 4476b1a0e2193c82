-- Oracle's functions on a PostgreSQL server, with the results the SQLite driver's own functions give:
-- '' is NULL in every text result, positions and padding as Oracle counts them.
CREATE SCHEMA IF NOT EXISTS talvo_dialect;
