#!/usr/bin/env python3
"""Memory of the real game over a long `advance`: does it stay flat?

Plays a fresh game through the control interface until it has five shafts (as
scripts/prepare_save.py does), then starts the game again on that save with every
unit working by itself (--autowork) and sends one `advance` of a game hour, then
one for the rest of the span (30 game days by default). After each it reads the
game process's peak memory (VmHWM). Goal: the peak after the whole span within
5 MB of the peak after the first hour.

The advance runs at 20 frames a second by default, as scripts/prepare_save.py
plays: the physics keeps its fixed step and the rules their game time, in about
half the wall time of 60 (30 game days take a few minutes). The second and third
arguments set the span in game days and the frame rate.

Usage: bench/memory_advance.py [BUILD_DIR] [GAME_DAYS] [FPS]
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from prepare_save import Game, prepare  # noqa: E402

HOUR = 3600.0
GOAL_KB = 5 * 1024


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class AutoworkGame(Game):
    """The same game process, with --autowork: the land works by itself."""

    def __init__(self, binary, data_dir):
        super().__init__(binary, data_dir)
        # Game starts its own process; the autowork command does what --autowork does.
        answer = self.send({"cmd": "autowork"})
        if not answer.get("ok"):
            raise RuntimeError(f"autowork refused: {answer}")


def main() -> int:
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    days = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
    fps = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    binary = os.path.join(build, "voltstack")
    if not os.path.exists(binary):
        print(f"memory_advance: no game at {binary}; build it first (make bench)")
        return 0
    span = days * 24 * HOUR
    with tempfile.TemporaryDirectory(prefix="voltstack-memory-") as data:
        prepare(binary, data, 5, 60.0, log=lambda *_: None)
        game = AutoworkGame(binary, data)
        try:
            started = time.perf_counter()
            game.send({"cmd": "advance", "seconds": HOUR, "fps": fps})
            after_hour = peak_kb(game.process.pid)
            left = span - HOUR
            while left > 0:  # one request holds at most 30 game days
                step = min(left, 2592000.0)
                game.send({"cmd": "advance", "seconds": step, "fps": fps})
                left -= step
            after_span = peak_kb(game.process.pid)
            wall = time.perf_counter() - started
            state = game.send({"cmd": "state"})
        finally:
            game.quit()

    growth = after_span - after_hour
    verdict = "met" if growth <= GOAL_KB else "NOT met"
    print(f"memory_advance: {len(state['shafts'])} shafts working by themselves, {fps} frames a second, "
          f"{span / 86400:.0f} game days in {wall:.0f} s of wall time")
    print(f"memory_advance: peak {after_hour / 1024:.1f} MB after one game hour, "
          f"{after_span / 1024:.1f} MB after {span / 86400:.0f} game days: "
          f"{growth / 1024:+.1f} MB (goal: within 5 MB; {verdict})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
