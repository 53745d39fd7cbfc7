#!/usr/bin/env python3
"""Writes a returning player's store for the world map pictures.

    worldmap_save.py DATA_DIR KIND

KIND: "fresh" (a game on its first shaft of Country1), "city" (the country land done, the city land bought, playing City1),
"statue" (Country1 finished with fifteen shafts and a golden statue on its roof),
"statistics" (four country stages played, Country5 for sale).
"""
import sys

from store_writer import INT, TEXT, write


def started(stage, cash, supercash=0):
    # A player past the lucky wheel's first step: the bottom bar shows the map button.
    return [("version", INT, 7), ("initialized", INT, 1), ("stage_name", TEXT, stage),
            (".cash", TEXT, cash), (".supercash", INT, supercash), ("locale", TEXT, "en"),
            ("guide_lucky_wheel", INT, 1)]


def stage(name, lock, shafts=0, guide=True):
    rows = [(name + ".lock", INT, lock)]
    if shafts:
        rows.append((name + ".shaft_num", INT, shafts))
    if guide:
        rows.append((name + ".finish_guide", INT, 1))
    return rows


def main():
    data_dir, kind = sys.argv[1], sys.argv[2]
    country = ["Country%d" % n for n in range(1, 6)]
    if kind == "fresh":
        rows = started("Country1", "0")
        rows += stage("Country1", 2, 1) + stage("Country2", 1, guide=False)
    elif kind == "city":
        rows = started("City1", "4.0E+80", 120)
        for name in country:
            rows += stage(name, 2, 15)
        rows += stage("City1", 2, 3) + stage("City2", 1, guide=False)
    elif kind == "statue":
        rows = started("Country1", "2.5E+20", 40)
        rows += stage("Country1", 2, 15) + stage("Country2", 1, guide=False)
        rows += [("Country1.statue4", INT, 2), ("Country1.statue", INT, 4)]
    elif kind == "statistics":
        rows = started("Country2", "3.0E+40", 60)
        figures = {"Country1": (15, 31, 58, "1.25E+06"), "Country2": (6, 11, 14, "0"),
                   "Country3": (9, 17, 29, "4.4E+33"), "Country4": (2, 3, 5, "0")}
        for name in country[:4]:
            shafts, workers, levels, idle = figures[name]
            rows += stage(name, 2, shafts)
            rows += [(name + ".mice_number", INT, workers), (name + ".total_levels", INT, levels),
                     (name + ".idle_cash", TEXT, idle)]
        rows += stage("Country5", 1, guide=False)
    else:
        sys.exit("unknown kind " + kind)
    write(data_dir, rows)


if __name__ == "__main__":
    main()
