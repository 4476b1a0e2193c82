#!/usr/bin/env python3
# grow_document.py FOLDER COLUMN KEY COPIES: the rows of a document (every row whose COLUMN is KEY, and the rows
# that name those rows' own keys, and so on) copied COPIES times, copy k under keys raised by k * 1000000.
# Prints the copies' keys, comma-separated.
import glob, os, sqlite3, sys

folder, column, key, copies = sys.argv[1], sys.argv[2].upper(), int(sys.argv[3]), int(sys.argv[4])
step = 1000000
# The database file is attached to a connection of no file of its own: nothing is added to the folder.
con = sqlite3.connect(':memory:')
# The stand-in's column checks: a copy holds what its original held, within the columns' limits.
for routine, arguments in (('STANDIN_FITS_TEXT', 3), ('STANDIN_FITS_NUMBER', 4)):
    con.create_function(routine, arguments, lambda *values: 1, deterministic=True)
tables = []
for path in sorted(glob.glob(os.path.join(folder, 'TALVO*.db'))):
    schema = os.path.basename(path)[:-3]
    con.execute(f'ATTACH DATABASE ? AS {schema}', (path,))
    for (t,) in con.execute(f"SELECT name FROM {schema}.sqlite_master WHERE type = 'table' "
                            "AND sql NOT LIKE 'CREATE VIRTUAL%'").fetchall():
        cols = [r[1].upper() for r in con.execute(f'PRAGMA {schema}.table_info({t})')]
        unique = set()
        for index in con.execute(f'PRAGMA {schema}.index_list({t})').fetchall():
            if index[2]:
                unique |= {r[2].upper() for r in con.execute(f'PRAGMA {schema}.index_info({index[1]})')}
        tables.append((f'{schema}.{t}', cols, unique))

remap = {column: {key}}
chosen = {}
grew = True
while grew:
    grew = False
    for name, cols, unique in tables:
        conds = [f'{c} IN ({",".join(map(str, remap[c]))})' for c in cols if c in remap]
        if not conds:
            continue
        where = ' OR '.join(conds)
        if chosen.get(name) == where:
            continue
        chosen[name] = where
        grew = True
        for c in unique:
            if c in cols:
                values = {int(v) for (v,) in con.execute(f'SELECT {c} FROM {name} WHERE {where}') if v is not None}
                if values - remap.get(c, set()):
                    remap.setdefault(c, set()).update(values)

con.execute('BEGIN')
con.execute('CREATE TEMP TABLE copia AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n '
            f'WHERE k < {copies}) SELECT k FROM n')
for name, cols, _ in tables:
    if name not in chosen:
        continue
    exprs = [f'CASE WHEN {c} IN ({",".join(map(str, remap[c]))}) THEN {c} + copia.k * {step} ELSE {c} END'
             if c in remap else c for c in cols]
    con.execute(f'INSERT INTO {name} ({",".join(cols)}) SELECT {",".join(exprs)} FROM {name}, copia '
                f'WHERE {chosen[name]}')
con.execute('COMMIT')
print(','.join(str(key + k * step) for k in range(1, copies + 1)))
