#!/usr/bin/env python3
"""Writes a returning player's store for the side panel's pictures and scripts.

    sidepanel_save.py DATA_DIR NOW

NOW is the game's clock at start ("MM/DD/YYYY HH:MM:SS", as --start-time takes it). The player
plays Country3 with Country1 and Country2 open; those two earned idle cash for the two hours since
they were left, and the side panel's waiting period ended an hour ago. Country4 is for sale.
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import worldmap_save as w  # noqa: E402

TEXT = w.TEXT
FORMAT = "%m/%d/%Y %H:%M:%S"


def main():
    data_dir, now_text = sys.argv[1], sys.argv[2]
    now = datetime.datetime.strptime(now_text, FORMAT)
    left = (now - datetime.timedelta(hours=2)).strftime(FORMAT)
    unlocked = (now - datetime.timedelta(hours=1)).strftime(FORMAT)
    rows = w.started("Country3", "2.5E+12", 80)
    rates = {"Country1": "1.5E+06", "Country2": "4.0E+05"}
    for name, rate in rates.items():
        rows += w.stage(name, 2, 12)
        rows += [(name + ".idle_cash", TEXT, rate), (name + "quit_time", TEXT, left)]
    rows += w.stage("Country3", 2, 5) + w.stage("Country4", 1, guide=False)
    rows += [("sidepanel_unlock_time", TEXT, unlocked)]
    w.write(data_dir, rows)


if __name__ == "__main__":
    main()
