#!/usr/bin/env python3
"""A simple bot plays one game hour through the control interface.

It builds a shaft as soon as the new-shaft button lets it and, every 5 seconds of
game time, taps every shaft, the elevator and the warehouse. It reports the wall
time, the cash reached and the game process's peak memory.
Goals: under 3 s of wall time and under 100 MB.

Usage: bench/bot_play.py [BUILD_DIR] [GAME_SECONDS]
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from prepare_save import Game  # noqa: E402


def main() -> int:
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    game_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 3600.0
    binary = os.path.join(build, "voltstack")
    if not os.path.exists(binary):
        print(f"bot_play: no game at {binary}; build it first (make bench)")
        return 0
    with tempfile.TemporaryDirectory(prefix="voltstack-bot-") as data:
        game = Game(binary, data)
        send = game.send

        started = time.perf_counter()
        built = 0
        t = 0.0
        while t < game_seconds:
            while send({"cmd": "build_shaft", "pay": "cash"}).get("built"):
                built += 1
            state = send({"cmd": "state"})
            spent = game.tap_all(state)
            send({"cmd": "advance", "seconds": 5.0 - spent})
            t += 5.0
        state = send({"cmd": "state"})
        wall = time.perf_counter() - started
        peak_kb = 0
        with open(f"/proc/{game.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    peak_kb = int(line.split()[1])
        game.quit()

    print(f"bot_play: {game_seconds:.0f} game seconds in {wall:.2f} s of wall time (goal: under 3 s)")
    print(f"bot_play: cash reached {state['cash']:.6g}, shafts {len(state['shafts'])} "
          f"({built} built by the bot), game time {state['time']:.1f} s")
    print(f"bot_play: peak memory {peak_kb / 1024:.1f} MB (goal: under 100 MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
