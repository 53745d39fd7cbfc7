#!/usr/bin/env python3
"""The game window on a virtual display (Xvfb), 540 x 960, on a fully built
country stage whose units are tapped to keep them working.

Figures, each beside its goal:
  - process CPU time per frame, median and p99, with the software renderer
    (the game's own choice under Xvfb, or SDL_RENDER_DRIVER=software) and with the GL
    one (SDL_RENDER_DRIVER=opengl), the art cache warm as a player's starts after the
    first find it (goal with the software renderer: median at most 2 ms, p99 at most 3 ms)
  - start to the first drawn frame of the main scene, warm rasterised-art cache
    (goal at most 100 ms) and cold cache (goal at most 180 ms)
  - peak memory, VmHWM, of the frame run with the renderer the game chooses itself
    (goal at most 60 MB), beside the software and the forced GL runs, and the peak
    of a first start that rasterises every sprite (no goal: shown for what it costs)
  - CPU while minimised, over 10 s (goal under 1 % of a core)
  - the cost of the interface's ambient motion (pulsing tiles, bobbing arrows, the
    rolling cash figure): the median CPU per frame of the chosen renderer beside a run
    with it switched off (VOLTSTACK_AMBIENCE=0) (goal under 0.3 ms)

The full stage is played headless once (scripts/prepare_save.py, a few minutes of
wall time) and kept in BUILD_DIR/bench-data; later runs reuse it. The frame
figures come from the window's frame log (VOLTSTACK_FRAME_LOG). Without Xvfb or
xdotool the script says so and exits 0.

Usage: bench/window_frame.py [BUILD_DIR]
"""

import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
import prepare_save  # noqa: E402

FULL_SHAFTS = 15            # a country stage's shaft limit
PREPARE_WALL_SECONDS = 600  # the full stage takes about four minutes of wall time
FRAME_RUN_SECONDS = 12.0    # window run for the frame figures
WARM_UP_SECONDS = 3.0       # frames of the main scene left out at the start
SCREENSHOT_SECONDS = 0.25   # and at the end, where the quitting screenshot is taken
STARTUP_RUNS = 3
WARM_CACHE = "warm-cache"   # the art cache the cold starts made, copied into each frame run

# Window pixels of the units (the stage camera at its lowest; see scripts/screenshots.sh):
# shaft 4 is tapped below the top bar, whose second row (the daily and wheel buttons) is
# above it; a tap there would open the wheel and measure that menu instead of the stage.
TAPS = [(331, 585), (331, 435), (331, 285), (331, 165), (60, 780), (430, 760)]


def note(text):
    print(f"window_frame: {text}", flush=True)


def figure(name, value, unit, goal, passed):
    mark = "ok" if passed else "OVER GOAL"
    print(f"  {name:<46} {value:>9.2f} {unit:<3}  goal {goal:<12} {mark}", flush=True)


def percentile(values, p):
    ordered = sorted(values)
    index = min(len(ordered) - 1, max(0, round(p / 100.0 * (len(ordered) - 1))))
    return ordered[index]


# ---- the prepared save ------------------------------------------------------------

def headless_state(binary, data_dir):
    """The stage a save holds, read by a headless run on a copy of it."""
    with tempfile.TemporaryDirectory(prefix="voltstack-check-") as copy:
        shutil.copytree(data_dir, copy, dirs_exist_ok=True)
        game = prepare_save.Game(binary, copy)
        try:
            return game.send({"cmd": "state"})
        finally:
            game.quit()


def full_stage(binary, build):
    """A data folder with a fully built stage, prepared once and kept."""
    kept = os.path.join(build, "bench-data", "country-full")
    if os.path.isdir(kept):
        state = headless_state(binary, kept)
        if len(state["shafts"]) >= FULL_SHAFTS:
            return kept, state
        note("the kept save is not a full stage any more; playing it again")
    shutil.rmtree(kept, ignore_errors=True)
    note(f"playing a stage up to {FULL_SHAFTS} shafts headless (once; a few minutes)")
    state = prepare_save.prepare(binary, kept, FULL_SHAFTS, PREPARE_WALL_SECONDS,
                                 log=lambda line: print("  " + line, flush=True))
    return kept, state


# ---- window runs -------------------------------------------------------------------

def xdotool(*args):
    return subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, check=False).stdout


def find_window(pid, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        ids = xdotool("search", "--pid", str(pid), "--name", "Voltstack").split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    return None


def tap_units(wid):
    for x, y in TAPS:
        xdotool("mousemove", "--window", wid, "--sync", str(x), str(y), "click", "1")


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, after the state field


def read_frames(path):
    frames = []
    try:
        with open(path) as log:
            for line in log:
                parts = line.split()
                if len(parts) == 4:
                    frames.append((float(parts[0]), float(parts[1]), float(parts[2]), parts[3]))
    except OSError:
        pass
    return frames


class WindowRun:
    """One windowed game on a copy of a save, with its frame log."""

    def __init__(self, binary, save, work, env_extra, quit_after, cache="copy", quiet=True):
        """`cache`: "copy" runs on a fresh copy of the save; "cold" and "warm" go on
        with the copy the previous run left, without or with its art cache."""
        self.data = os.path.join(work, "data")
        if cache == "copy" or not os.path.isdir(self.data):
            shutil.rmtree(self.data, ignore_errors=True)
            shutil.copytree(save, self.data)
            warm = os.path.join(work, WARM_CACHE)
            if cache == "copy" and os.path.isdir(warm):
                shutil.copytree(warm, os.path.join(self.data, "cache"))
        if cache == "cold":
            shutil.rmtree(os.path.join(self.data, "cache"), ignore_errors=True)
        self.log = os.path.join(work, "frames.log")
        env = dict(os.environ, VOLTSTACK_FRAME_LOG=self.log, **env_extra)
        # The benchmark taps the units itself: no tutorial step may hold its taps back.
        args = [binary, "--skip-title", "--no-guide", "--data-dir", self.data] + (["--quiet"] if quiet else [])
        if quit_after is not None:
            args += ["--screenshot", os.path.join(work, "last.png"), "--after", str(quit_after)]
        self.started = time.time()
        self.process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.peak = 0

    def frames(self):
        return read_frames(self.log)

    def renderer(self):
        """The renderer the game said it draws with (needs quiet=False)."""
        try:
            with open(os.path.join(self.data, "voltstack.log")) as log:
                for line in log:
                    if "Drawing with the " in line:
                        return line.split("Drawing with the ", 1)[1].split()[0]
        except OSError:
            pass
        return "unknown"

    def watch(self):
        self.peak = max(self.peak, peak_kb(self.process.pid))

    def wait(self, timeout=60):
        deadline = time.time() + timeout
        while self.process.poll() is None and time.time() < deadline:
            self.watch()  # the high-water mark only grows: the last reading before the end is the peak
            time.sleep(0.02)
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)  # SDL turns it into a quit
        self.wait(timeout=20)


def frame_figures(binary, save, work, env_extra):
    """Per-frame CPU ms of the main scene while the units are tapped, the peak memory
    and the renderer the game chose."""
    run = WindowRun(binary, save, work, env_extra, quit_after=FRAME_RUN_SECONDS, quiet=False)
    wid = find_window(run.process.pid)
    while run.process.poll() is None:
        run.watch()
        if wid:
            tap_units(wid)
        time.sleep(0.3)
    run.wait()
    main = [f for f in run.frames() if f[3] == "MainScene"]
    if not main:
        return None, run.peak, run.renderer()
    first, last = main[0][0], main[-1][0]
    # The run ends on the screenshot that quits it (read back and encoded on the last
    # frames): those frames measure the benchmark's way out, not the game.
    kept = [f for f in main if f[0] - first >= WARM_UP_SECONDS and last - f[0] > SCREENSHOT_SECONDS]
    cpu = [f[1] for f in kept]
    wall = [f[2] for f in kept]
    return (cpu, wall), run.peak, run.renderer()


def startup_ms(binary, save, work, warm):
    """Wall ms from starting the process to the first shown frame of the main scene,
    and the peak memory (kB) of the run."""
    run = WindowRun(binary, save, work, {}, quit_after=1.5, cache="warm" if warm else "cold")
    run.wait()
    main = [f for f in run.frames() if f[3] == "MainScene"]
    return ((main[0][0] - run.started) * 1000.0 if main else None), run.peak


def minimised_cpu(binary, save, work):
    """Share of a core the game uses over 10 s while minimised; and how it was hidden."""
    run = WindowRun(binary, save, work, {}, quit_after=None)
    wid = find_window(run.process.pid)
    if not wid:
        run.stop()
        return None, "no window"
    time.sleep(3.0)
    tap_units(wid)
    how = "windowminimize"
    xdotool("windowminimize", wid)
    time.sleep(1.0)
    count = len(run.frames())
    time.sleep(1.0)
    if len(run.frames()) > count:
        # Without a window manager nobody honours the request; unmapping is what
        # a manager does to a minimised window.
        how = "windowunmap (no window manager honoured windowminimize)"
        xdotool("windowunmap", wid)
        time.sleep(1.0)
    ticks_per_second = os.sysconf("SC_CLK_TCK")
    before, t0 = cpu_ticks(run.process.pid), time.time()
    time.sleep(10.0)
    after, t1 = cpu_ticks(run.process.pid), time.time()
    frames_while_hidden = len([f for f in run.frames() if f[0] >= t0])
    run.stop()
    share = (after - before) / ticks_per_second / (t1 - t0) * 100.0
    return share, f"{how}; {frames_while_hidden} frames drawn meanwhile"


# ---- main ----------------------------------------------------------------------------

def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    binary = os.path.join(build, "voltstack")
    if not os.path.exists(binary):
        note(f"no game at {binary}; build it first (make bench)")
        return 0
    if os.environ.get("VOLTSTACK_BENCH_XVFB") != "1":
        missing = [tool for tool in ("xvfb-run", "Xvfb", "xdotool") if not shutil.which(tool)]
        if missing:
            note(f"skipped: {', '.join(missing)} not installed (Debian packages xvfb, xdotool)")
            return 0
        env = dict(os.environ, VOLTSTACK_BENCH_XVFB="1")
        result = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24",
                                 sys.executable, os.path.abspath(__file__), build], env=env, check=False)
        if result.returncode != 0:
            note(f"the run under Xvfb failed (exit {result.returncode})")
        return 0

    save, state = full_stage(binary, build)
    note("stage: " + prepare_save.summary(state))
    if len(state["shafts"]) < FULL_SHAFTS:
        note(f"the stage did not reach {FULL_SHAFTS} shafts in the time allowed; measuring what it has")

    with tempfile.TemporaryDirectory(prefix="voltstack-wbench-") as work:
        # The cold runs leave the art cache behind for the warm ones, and a copy of it
        # for the frame runs: a player's starts after the first find their art there.
        cold_runs = [startup_ms(binary, save, work, warm=False) for _ in range(STARTUP_RUNS)]
        cold = [ms for ms, _ in cold_runs]
        cold_peak = max(peak for _, peak in cold_runs)
        warm = [startup_ms(binary, save, work, warm=True)[0] for _ in range(STARTUP_RUNS)]
        made = os.path.join(work, "data", "cache")
        if os.path.isdir(made):
            shutil.copytree(made, os.path.join(work, WARM_CACHE))
        # As a player starts it: the game picks its renderer (software where GL
        # would run on the CPU, as under Xvfb); then GL forced, for comparison.
        chosen, chosen_peak, chosen_name = frame_figures(binary, save, work, {})
        still, _, _ = frame_figures(binary, save, work, {"VOLTSTACK_AMBIENCE": "0"})
        gl, gl_peak, _ = frame_figures(binary, save, work, {"SDL_RENDER_DRIVER": "opengl"})
        if chosen_name == "software":
            soft, soft_peak = chosen, chosen_peak
        else:
            software = {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
            soft, soft_peak, _ = frame_figures(binary, save, work, software)
        idle, how = minimised_cpu(binary, save, work)

    print("window_frame: 540 x 960 window, units tapped every 0.3 s (shafts 1-4 on screen, car, warehouse)")
    for name, data in (("software renderer", soft), ("GL renderer (llvmpipe under Xvfb)", gl)):
        if not data:
            note(f"{name}: no frames of the main scene were logged")
            continue
        cpu, wall = data
        print(f"  {name}: {len(cpu)} frames, wall ms per frame median {statistics.median(wall):.2f}")
        software = name.startswith("software")
        median, p99 = statistics.median(cpu), percentile(cpu, 99)
        figure(f"CPU ms per frame, median ({name.split()[0]})", median, "ms",
               "<= 2 ms" if software else "(none)", median <= 2.0 or not software)
        figure(f"CPU ms per frame, p99 ({name.split()[0]})", p99, "ms",
               "<= 3 ms" if software else "(none)", p99 <= 3.0 or not software)
    if chosen and still:
        moving_ms, still_ms = statistics.median(chosen[0]), statistics.median(still[0])
        cost = moving_ms - still_ms
        figure(f"ambient motion, CPU ms per frame ({chosen_name}: {moving_ms:.2f} on, {still_ms:.2f} off)",
               cost, "ms", "< 0.3 ms", cost < 0.3)
    for name, values, goal in (("start to main scene, warm cache", warm, 100.0),
                               ("start to main scene, cold cache", cold, 180.0)):
        values = [v for v in values if v is not None]
        if not values:
            note(f"{name}: the main scene was never drawn")
            continue
        best = statistics.median(values)
        figure(f"{name} (median of {len(values)})", best, "ms", f"<= {goal:.0f} ms", best <= goal)
    peak_mb = chosen_peak / 1024.0
    figure(f"peak memory VmHWM (renderer chosen: {chosen_name})", peak_mb, "MB", "<= 60 MB", peak_mb <= 60.0)
    print(f"    software run {soft_peak / 1024.0:.1f} MB, GL run (SDL_RENDER_DRIVER=opengl) {gl_peak / 1024.0:.1f} MB")
    figure("peak memory VmHWM, first start (cold art cache)", cold_peak / 1024.0, "MB", "(none)", True)
    if idle is None:
        note(f"minimised: could not measure ({how})")
    else:
        figure("CPU while minimised, 10 s", idle, "%", "< 1 % core", idle < 1.0)
        print(f"    hidden with {how}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
