"""Writes a player's store (prefs.db) from rows, for the pictures' prepared saves.

The table is the game's own: one row a key, with its kind (INT or TEXT) and value.
"""
import os
import sqlite3

INT, TEXT = 1, 3


def write(data_dir, rows):
    """Replaces DATA_DIR's store with one holding exactly ROWS of (key, kind, value)."""
    os.makedirs(data_dir, exist_ok=True)
    path = os.path.join(data_dir, "prefs.db")
    if os.path.exists(path):
        os.remove(path)
    con = sqlite3.connect(path)
    con.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")
    con.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
    con.commit()
    con.close()
