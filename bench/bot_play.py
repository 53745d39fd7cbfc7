#!/usr/bin/env python3
"""A simple bot plays one game hour through the control interface.

It builds a shaft as soon as the new-shaft button lets it and, every 5 seconds of
game time, taps every shaft, the elevator and the warehouse. It reports the wall
time, the cash reached and the game process's peak memory.
Goals: under 3 s of wall time and under 100 MB.

Usage: bench/bot_play.py [BUILD_DIR] [GAME_SECONDS]
"""

import json
import os
import subprocess
import sys
import tempfile
import time


def main() -> int:
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    game_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 3600.0
    binary = os.path.join(build, "voltstack")
    if not os.path.exists(binary):
        print(f"bot_play: no game at {binary}; build it first (make bench)")
        return 0
    with tempfile.TemporaryDirectory(prefix="voltstack-bot-") as data:
        game = subprocess.Popen(
            [binary, "--headless", "--control", "--quiet", "--data-dir", data,
             "--seed", "1", "--start-time", "12/22/2026 09:00:00"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

        def send(request):
            game.stdin.write(json.dumps(request) + "\n")
            game.stdin.flush()
            return json.loads(game.stdout.readline())

        started = time.perf_counter()
        built = 0
        t = 0.0
        while t < game_seconds:
            while send({"cmd": "build_shaft", "pay": "cash"}).get("built"):
                built += 1
            state = send({"cmd": "state"})
            for shaft in state["shafts"]:
                send({"cmd": "tap", "target": "shaft", "index": shaft["id"]})
            send({"cmd": "tap", "target": "elevator"})
            send({"cmd": "tap", "target": "warehouse"})
            send({"cmd": "advance", "seconds": 5.0 - 0.05 * (len(state["shafts"]) + 2)})
            t += 5.0
        state = send({"cmd": "state"})
        wall = time.perf_counter() - started
        peak_kb = 0
        with open(f"/proc/{game.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    peak_kb = int(line.split()[1])
        send({"cmd": "quit"})
        game.wait(timeout=30)

    print(f"bot_play: {game_seconds:.0f} game seconds in {wall:.2f} s of wall time (goal: under 3 s)")
    print(f"bot_play: cash reached {state['cash']:.6g}, shafts {len(state['shafts'])} "
          f"({built} built by the bot), game time {state['time']:.1f} s")
    print(f"bot_play: peak memory {peak_kb / 1024:.1f} MB (goal: under 100 MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
