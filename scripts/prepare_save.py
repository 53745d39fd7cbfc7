#!/usr/bin/env python3
"""Plays a fresh game headless until the stage has a number of shafts, and leaves
the save in a data folder for a windowed run (screenshots, window benchmarks).

The bot plays as a patient player would, through the control interface: it builds
a shaft as soon as the new-shaft sign lets it (with cash, else diamonds), taps every shaft, the elevator and
the warehouse every few seconds of game time, and every few rounds raises each
unit by as many levels as the wallet affords. Game time is virtual, so hours of
play take seconds.

Usage: scripts/prepare_save.py BINARY DATA_DIR [SHAFTS] [WALL_SECONDS]
"""

import json
import subprocess
import sys
import time

ROUND_SECONDS = 5.0      # game time between two rounds of taps
BOOST_EVERY = 4          # rounds between two rounds of boosts
TAP_SECONDS = 0.05       # game time one tap takes (the control interface's)
ADVANCE_FPS = 20         # frames a game second between taps: the stage plays the same, in half the wall time
INTERSTITIAL = "InterstitialCanvas/Interstitial"  # the stand-in advertisement's overlay


class Game:
    """A headless game under the control interface."""

    def __init__(self, binary, data_dir, seed=1, start_time="12/22/2026 09:00:00"):
        self.process = subprocess.Popen(
            # The script plays by its own taps and presses: the tutorial overlay is left out
            # (the guided mode still holds its rules, which the taps follow).
            [binary, "--headless", "--control", "--quiet", "--no-guide", "--data-dir", data_dir,
             "--seed", str(seed), "--start-time", start_time],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the game ended while answering {request}")
        return json.loads(line)

    def quit(self):
        """Quits as a player would (the game backs up its save) and waits for the end."""
        try:
            self.send({"cmd": "quit"})
        except (RuntimeError, BrokenPipeError):
            pass
        self.process.wait(timeout=60)

    def close_interstitial(self):
        """Closes the stand-in advertisement if it is up."""
        shown = self.send({"cmd": "find", "path": INTERSTITIAL})
        if shown.get("active"):
            self.send({"cmd": "click", "path": INTERSTITIAL + "/Card/Close"})
            self.send({"cmd": "advance", "seconds": 0.5})

    def close_menus(self):
        """Closes what a boost or a refused build left open: the cash-less dialog, then the menu."""
        state = self.send({"cmd": "state"})
        for dialog in state["dialogs"]:
            self.send({"cmd": "click", "path": f"MenuCanvas/{dialog}/Panel/Close"})
        if state["menu"]:
            self.send({"cmd": "click", "path": f"MenuCanvas/{state['menu']}/Panel/Close"})
        if state["dialogs"] or state["menu"]:
            self.send({"cmd": "advance", "seconds": 0.5})

    def units(self, state):
        return ([{"unit": "elevator"}, {"unit": "warehouse"}] +
                [{"unit": "shaft", "index": s["id"]} for s in state["shafts"]])

    def tap_all(self, state):
        for shaft in state["shafts"]:
            self.send({"cmd": "tap", "target": "shaft", "index": shaft["id"]})
        self.send({"cmd": "tap", "target": "elevator"})
        self.send({"cmd": "tap", "target": "warehouse"})
        return TAP_SECONDS * (len(state["shafts"]) + 2)

    def boost_all(self, state):
        for unit in self.units(state):
            answer = self.send(dict(cmd="boost", levels="max", **unit))
            if answer.get("ok") and not answer.get("boosted"):
                self.close_menus()


def play_until(game, shafts, wall_seconds, log=print):
    """Plays until the stage has `shafts` shafts or the wall time runs out.
    Returns the last state."""
    started = time.perf_counter()
    rounds = 0
    state = game.send({"cmd": "state"})
    while time.perf_counter() - started < wall_seconds:
        while (game.send({"cmd": "build_shaft", "pay": "cash"}).get("built") or
               game.send({"cmd": "build_shaft", "pay": "supercash"}).get("built")):
            state = game.send({"cmd": "state"})
            log(f"prepare: shaft {len(state['shafts'])} built at game time {state['time']:.0f} s "
                f"({time.perf_counter() - started:.1f} s of wall time)")
        state = game.send({"cmd": "state"})
        if len(state["shafts"]) >= shafts:
            break
        if rounds % BOOST_EVERY == 0 and state["shafts"]:
            game.boost_all(state)
        rounds += 1
        # What stays open covers the stage and keeps the taps from it: the diamond
        # dialog a refused build opens, and the stand-in advertisement boosts bring.
        game.close_menus()
        game.close_interstitial()
        spent = game.tap_all(state)
        game.send({"cmd": "advance", "seconds": ROUND_SECONDS - spent, "fps": ADVANCE_FPS})
    return game.send({"cmd": "state"})


def summary(state):
    levels = ", ".join(str(s["level"]) for s in state["shafts"])
    return (f"{len(state['shafts'])} shafts (levels {levels}), elevator level "
            f"{state['elevator']['level']}, warehouse level {state['warehouse']['level']} with "
            f"{state['warehouse']['cargadores']} cargadores, game time {state['time']:.0f} s")


def prepare(binary, data_dir, shafts, wall_seconds, log=print):
    """Plays a game in `data_dir` until `shafts` shafts are built (or the wall time
    runs out), then quits so the save is written. Returns the final state."""
    game = Game(binary, data_dir)
    try:
        state = play_until(game, shafts, wall_seconds, log)
    finally:
        game.quit()
    return state


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    shafts = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    wall = float(sys.argv[4]) if len(sys.argv) > 4 else 50.0
    state = prepare(sys.argv[1], sys.argv[2], shafts, wall)
    print("prepare: " + summary(state))
    return 0 if len(state["shafts"]) >= shafts else 1


if __name__ == "__main__":
    sys.exit(main())
