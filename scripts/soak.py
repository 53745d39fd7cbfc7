#!/usr/bin/env python3
"""The reliability harness of the save: run by `make soak`, never by `make test`.

Three parts, each printing its figures:

1. Kills. A save-heavy scripted run (build a shaft, which backs up, a little play,
   now and then a pause or a restart) is killed with SIGKILL at a random instant,
   start-up and restart included. The next start must find at least the shafts
   the last acknowledged backup stored (a lost save otherwise), a store that passes
   SQLite's integrity check with a shaft count that matches its shaft records (a
   torn save otherwise), and nothing moved aside.
2. Damaged files. Copies of a played save, each damaged another way (bits flipped
   at random places, pages overwritten, cut short, garbage, another table, a log
   of another store), with a good backup beside them. Each start must play either
   the save as it was or the backup, never something in between, and keep a file
   it could not read aside.
3. Full and read-only disk, on a small tmpfs (root only; skipped with a message
   otherwise): the failure is reported in `state`, the exit status is 1, nothing
   is moved aside, and the progress is saved once the disk has room again.

Usage: scripts/soak.py BINARY [--kills N] [--damaged N] [--workers N] [--seed S]
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

START_TIME = "12/22/2026 09:00:00"
STAGE = "Country1"
MAX_SHAFTS = 15


class Game:
    """A headless game under the control interface; answers are None once it is gone."""

    def __init__(self, binary, data_dir, seed=1):
        self.process = subprocess.Popen(
            # Its scripted run builds and plays by its own presses: no tutorial step holds them back.
            [binary, "--headless", "--control", "--quiet", "--no-guide", "--data-dir", data_dir,
             "--seed", str(seed), "--start-time", START_TIME],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, request):
        try:
            self.process.stdin.write(json.dumps(request) + "\n")
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except (BrokenPipeError, OSError, ValueError):
            return None
        return json.loads(line) if line else None

    def finish(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        return self.process.wait(timeout=60)

    def kill(self):
        try:
            self.process.send_signal(signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=60)


def store_file(data_dir):
    return os.path.join(data_dir, "prefs.db")


def aside_files(data_dir):
    return [name for name in os.listdir(data_dir) if ".unreadable-" in name]


def rich_save(binary, data_dir):
    """A fresh save with the guide finished and cash for every shaft of the stage."""
    game = Game(binary, data_dir)
    game.send({"cmd": "quit"})
    game.finish()
    db = sqlite3.connect(store_file(data_dir))
    db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, 3, ?)", (".cash", "1E+30"))
    db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, 1, 1)", (STAGE + ".finish_guide",))
    db.commit()
    db.close()
    shutil.rmtree(os.path.join(data_dir, "backups"), ignore_errors=True)


def stored_shafts(data_dir):
    """The stored shaft count, and whether the store passes the integrity check (read on a copy)."""
    with tempfile.TemporaryDirectory() as scratch:
        for suffix in ("", "-wal"):
            source = store_file(data_dir) + suffix
            if os.path.exists(source):
                shutil.copy(source, os.path.join(scratch, "prefs.db" + suffix))
        db = sqlite3.connect(os.path.join(scratch, "prefs.db"))
        try:
            ok = db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (STAGE + ".shaft_num",)).fetchone()
            return (row[0] if row else 0), ok
        except sqlite3.DatabaseError:
            return 0, False
        finally:
            db.close()


def one_kill(binary, base, work, rng, figures, lock):
    """One killed run and the check of the start after it."""
    data_dir = os.path.join(work, "save")
    shafts, _ = stored_shafts(data_dir) if os.path.exists(store_file(data_dir)) else (MAX_SHAFTS, True)
    if shafts >= MAX_SHAFTS:
        shutil.rmtree(data_dir, ignore_errors=True)
        shutil.copytree(base, data_dir)
        shafts = 0
    acknowledged = [shafts]
    game = Game(binary, data_dir, seed=rng.randrange(1 << 30))
    # Early kills land in the start-up; the script restarts often, so kills land there too.
    delay = rng.choice([rng.uniform(0.0, 0.25), rng.uniform(0.0, 1.5)])
    timer = threading.Timer(delay, game.kill)
    timer.start()
    try:
        for step in range(200):
            roll = rng.random()
            if roll < 0.6:
                answer = game.send({"cmd": "build_shaft", "pay": "cash"})
                if answer is None:
                    break
                if answer.get("ok"):
                    acknowledged[0] += 1  # the answer comes after the shaft's backup
                    if acknowledged[0] >= MAX_SHAFTS:
                        break
            elif roll < 0.8:
                if game.send({"cmd": "advance", "seconds": rng.uniform(0.05, 0.5)}) is None:
                    break
            elif roll < 0.9:
                if game.send({"cmd": "restart"}) is None:
                    break
            else:
                if game.send({"cmd": "pause"}) is None or game.send({"cmd": "resume"}) is None:
                    break
    finally:
        timer.join()
        game.kill()

    stored, intact = stored_shafts(data_dir)
    stored = max(stored, 1)  # with the guide finished, a stage without a count starts with one shaft
    check = Game(binary, data_dir)
    state = check.send({"cmd": "state"})
    check.send({"cmd": "quit"})
    check.finish()
    playing = len(state["shafts"]) if state and state.get("ok") else -1
    with lock:
        figures["kills"] += 1
        if delay < 0.25:
            figures["early"] += 1
        if not intact or playing != stored or aside_files(data_dir):
            figures["torn"] += 1
            print(f"  torn: stored {stored}, playing {playing}, intact {intact}, aside {aside_files(data_dir)}")
        elif stored < acknowledged[0] or playing < acknowledged[0]:
            figures["lost"] += 1
            print(f"  lost: acknowledged {acknowledged[0]} shafts, stored {stored}, playing {playing}")


def run_kills(binary, count, workers, seed):
    print(f"kills: {count} at random instants, {workers} at a time")
    figures = {"kills": 0, "early": 0, "lost": 0, "torn": 0}
    lock = threading.Lock()
    started = time.time()
    with tempfile.TemporaryDirectory() as root:
        base = os.path.join(root, "base")
        os.makedirs(base)
        rich_save(binary, base)
        todo = list(range(count))

        def worker(index):
            rng = random.Random(seed * 1000 + index)
            work = os.path.join(root, f"worker{index}")
            os.makedirs(work)
            while True:
                with lock:
                    if not todo:
                        return
                    todo.pop()
                    done = figures["kills"]
                if done and done % 100 == 0:
                    print(f"  {done} kills, {figures['lost']} lost, {figures['torn']} torn, "
                          f"{time.time() - started:.0f} s", flush=True)
                one_kill(binary, base, work, rng, figures, lock)

        threads = [threading.Thread(target=worker, args=(i,)) for i in range(workers)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    print(f"kills: {figures['kills']} ({figures['early']} in the first quarter second), "
          f"{figures['lost']} lost saves, {figures['torn']} torn saves, {time.time() - started:.0f} s")
    return figures["lost"] == 0 and figures["torn"] == 0


def played_save(binary, data_dir, shafts):
    rich_save(binary, data_dir)
    game = Game(binary, data_dir)
    for _ in range(shafts):
        game.send({"cmd": "build_shaft", "pay": "cash"})
    game.send({"cmd": "advance", "seconds": 2})
    game.send({"cmd": "quit"})
    game.finish()


def damage_cases(rng, count):
    """(name, function of the store path) pairs: structural damage first, then flipped bits."""
    def cut(path):
        size = os.path.getsize(path)
        os.truncate(path, size // 2)

    def pages(path):
        size = os.path.getsize(path)
        with open(path, "r+b") as f:
            f.seek(size // 4)
            f.write(b"\x5a" * (size // 2))

    def garbage(path):
        with open(path, "wb") as f:
            f.write(bytes(rng.randrange(256) for _ in range(5000)))

    def other_table(path):
        os.remove(path)
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs(a, b)")
        db.commit()
        db.close()

    cases = [("cut in half", cut), ("pages overwritten", pages), ("garbage", garbage),
             ("another table", other_table)]
    for i in range(max(0, count - len(cases))):
        def flip(path, offset_seed=rng.randrange(1 << 30)):
            local = random.Random(offset_seed)
            size = os.path.getsize(path)
            with open(path, "r+b") as f:
                offset = local.randrange(size)
                f.seek(offset)
                byte = f.read(1)[0]
                f.seek(offset)
                f.write(bytes([byte ^ (1 << local.randrange(8))]))
        cases.append((f"bit flip {i + 1}", flip))
    return cases


def run_damaged(binary, count, seed):
    print(f"damaged files: {count}")
    rng = random.Random(seed)
    outcomes = {"read as saved": 0, "backup restored": 0, "wrong": 0}
    with tempfile.TemporaryDirectory() as root:
        good = os.path.join(root, "good")
        os.makedirs(good)
        played_save(binary, good, 3)
        shutil.rmtree(os.path.join(good, "backups"))
        backup = Game(binary, good)
        backup.send({"cmd": "quit"})     # one backup, of the save as it is now
        backup.finish()
        backup_shafts, _ = stored_shafts(good)
        game = Game(binary, good)
        for _ in range(4):
            game.send({"cmd": "build_shaft", "pay": "cash"})
        game.kill()                      # the live save has 4 shafts more than its backup
        live_shafts, _ = stored_shafts(good)
        for name, damage in damage_cases(rng, count):
            case = os.path.join(root, "case")
            shutil.rmtree(case, ignore_errors=True)
            shutil.copytree(good, case)
            # Fold the log in first, so that the damage hits the main file.
            db = sqlite3.connect(store_file(case))
            db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
            db.close()
            damage(store_file(case))
            run = Game(binary, case)
            state = run.send({"cmd": "state"})
            run.send({"cmd": "quit"})
            status = run.finish()
            shafts = len(state["shafts"]) if state and state.get("ok") else -1
            if shafts == live_shafts and not aside_files(case) and status == 0:
                outcomes["read as saved"] += 1
            elif shafts == backup_shafts and aside_files(case) and status == 0:
                outcomes["backup restored"] += 1
            else:
                outcomes["wrong"] += 1
                print(f"  {name}: playing {shafts} shafts (saved {live_shafts}, backup {backup_shafts}), "
                      f"aside {aside_files(case)}, exit {status}")
    print("damaged files: " + ", ".join(f"{value} {key}" for key, value in outcomes.items()))
    return outcomes["wrong"] == 0


def run_disk(binary):
    if os.geteuid() != 0:
        print("full and read-only disk: skipped (mounting a small tmpfs needs root)")
        return True
    mount = tempfile.mkdtemp(prefix="vs-soak-disk-")
    if subprocess.call(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", mount]) != 0:
        print("full and read-only disk: skipped (tmpfs could not be mounted here)")
        return True
    ok = True
    try:
        data_dir = os.path.join(mount, "save")
        played_save(binary, data_dir, 2)
        # Read-only: played from, reported, nothing moved aside, exit status 1.
        subprocess.check_call(["mount", "-o", "remount,ro", mount])
        game = Game(binary, data_dir)
        state = game.send({"cmd": "state"})
        quit_answer = game.send({"cmd": "quit"})
        status = game.finish()
        subprocess.check_call(["mount", "-o", "remount,rw", mount])
        stored, _ = stored_shafts(data_dir)
        read_only = (state["saveError"] == "not writable" and len(state["shafts"]) == stored and status == 1
                     and quit_answer["saveError"] == "not writable" and not aside_files(data_dir))
        print(f"read-only disk: saveError {state['saveError']!r}, {len(state['shafts'])} shafts played, "
              f"exit {status}, {len(aside_files(data_dir))} files moved aside: {'ok' if read_only else 'WRONG'}")
        # Full: the failure is reported, play goes on, the next backup with room saves.
        game = Game(binary, data_dir)
        with open(os.path.join(mount, "filler"), "wb") as filler:
            try:
                while True:
                    filler.write(b"x" * 65536)
                    filler.flush()
            except OSError:
                pass
        errors = set()
        for _ in range(12):  # shafts and their records until the log needs room
            answer = game.send({"cmd": "build_shaft", "pay": "cash"})
            state = game.send({"cmd": "state"})
            errors.add(state["saveError"])
        os.remove(os.path.join(mount, "filler"))
        game.send({"cmd": "pause"})
        game.send({"cmd": "resume"})
        after = game.send({"cmd": "state"})
        quit_answer = game.send({"cmd": "quit"})
        status = game.finish()
        stored, intact = stored_shafts(data_dir)
        full = after["saveError"] is None and status == 0 and stored == len(after["shafts"]) and intact
        print(f"full disk: saveError seen {sorted(e for e in errors if e) or 'none (the log had room)'}, "
              f"after freeing {after['saveError']!r}, {stored} shafts stored of {len(after['shafts'])} played, "
              f"exit {status}: {'ok' if full else 'WRONG'}")
        ok = read_only and full
    finally:
        subprocess.call(["umount", "-l", mount])
        os.rmdir(mount)
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--damaged", type=int, default=84)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    results = [run_disk(binary), run_damaged(binary, args.damaged, args.seed),
               run_kills(binary, args.kills, args.workers, args.seed)]
    print("soak: " + ("clean" if all(results) else "FAILED"))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
