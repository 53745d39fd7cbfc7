#!/usr/bin/env python3
"""Writes a returning player's store for the pictures of the one-time tutorial steps.

    guide_once_save.py DATA_DIR KIND

KIND: "daily" (Country1 past its first boost with one shaft and the cash for the next two),
"ads" (the same with two shafts, past the daily rewards' and the lucky wheel's steps),
"newstage" (past the lucky wheel's step, with the cash for Country2, which is for sale).
"""
import sys

from store_writer import INT, TEXT, write


def returning(shafts, cash):
    # Country1 with its guided mode and first boost behind it.
    return [("version", INT, 7), ("initialized", INT, 1), ("stage_name", TEXT, "Country1"),
            ("locale", TEXT, "en"), (".cash", TEXT, cash), ("Country1.lock", INT, 2),
            ("Country1.shaft_num", INT, shafts), ("Country1.finish_guide", INT, 1),
            ("Country1.show_boost_buttons", INT, 1)]


KINDS = {
    "daily": returning(1, "5000"),
    "ads": returning(2, "5000") + [("guide_daily_rewards", INT, 1), ("guide_lucky_wheel", INT, 1)],
    "newstage": returning(1, "1e30") + [("guide_lucky_wheel", INT, 1), ("Country2.lock", INT, 1)],
}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in KINDS:
        sys.exit(__doc__)
    write(sys.argv[1], KINDS[sys.argv[2]])
