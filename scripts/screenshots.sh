#!/usr/bin/env bash
# Takes pictures of the game window on a virtual display:
#   01-title.png           the title screen
#   02-fresh-stage.png     a new game's stage right after Play
#   03-one-shaft.png       a stage with its first shaft, every unit tapped to work
#   04-five-shafts.png     a stage with five shafts (played headless first), every unit tapped
#   05-boost-menu.png      the boost menu of shaft 1, opened with its level button
#   06-fifteen-shafts.png  a finished stage of fifteen shafts at the foot of the building
#   07-fifteen-top.png     the same stage scrolled to the top, the roof under the top bar
#   08-narrow-window.png   the five-shaft stage in a 9:21 window (450 x 1050)
#   09-wide-window.png     the five-shaft stage in a 16:9 window (960 x 540)
#   10-collect-menu.png    the idle cash offered on coming back two hours after the five-shaft
#                          stage was left in automatic work (--autowork stands in for the skill)
# These pictures show the stage itself: their games run with --no-guide, so that no tutorial
# step covers the stage or holds the taps back (scripts/screenshots.d/70-guide.sh shows the steps).
# Each subsystem's own pictures are taken by a script of its own in scripts/screenshots.d/,
# run in name order after these with the helpers above (start_game, click, prepare, finish...).
#
# Usage: scripts/screenshots.sh [BUILD_DIR] [OUTPUT_DIR]   (defaults: build/release, build/screenshots)
#
# The window is 540 x 960 pixels showing the 1080 x 1920 canvas at half scale, and
# the stage camera starts at its lowest position, so a point (x, y) of the stage
# (world units, y from the top of the ground floor) is at window pixel
# (50 x, 960 - 50 (y + 6)). The clicks below are placed with that rule (the last two
# pictures only resize the window).
set -euo pipefail

build="${1:-build/release}"
out="${2:-build/screenshots}"
here="$(cd "$(dirname "$0")" && pwd)"

if [[ "${VOLTSTACK_SCREENSHOTS_INNER:-}" != 1 ]]; then
    for tool in xvfb-run xdotool python3; do
        if ! command -v "$tool" > /dev/null; then
            echo "screenshots: $tool is missing (install the packages in scripts/packages.txt: make setup)"
            exit 1
        fi
    done
    if [[ ! -x "$build/voltstack" ]]; then
        echo "screenshots: no game at $build/voltstack; build it first (make release)"
        exit 1
    fi
    mkdir -p "$out"
    VOLTSTACK_SCREENSHOTS_INNER=1 exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$build" "$out"
fi

game="$build/voltstack"
work="$(mktemp -d /tmp/voltstack-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT
log="$out/screenshots.log"
: > "$log"

# Window pixels of the things the script presses.
play=(270 672)           # the title screen's Play button (canvas 540, 1344)
shaft_tap_x=331          # middle of a shaft's tunnel room (x 6.63)
shaft_tap_y=(585 435 285 165 30)   # shafts 1 to 5 (y 1.5 + 3 (n - 1), shaft 4 at y 9.9 below the top bar); shaft 5 shows only its lower part
car=(60 780)             # the elevator car in the house doorway, below its level tile
warehouse=(430 760)      # the warehouse's tap area (8.6, -1.5), a little below its middle
shaft1_level=(474 540)   # shaft 1's level button, right of its hint slot (9.47, 2.4)

# Waits for the game window and prints its id. SDL may make the window again when
# it sets up its renderer, so the search waits until the game has shown frames.
find_window() {
    local pid="$1" wid=""
    sleep 1.5
    for _ in $(seq 100); do
        wid="$(xdotool search --pid "$pid" --name Voltstack 2> /dev/null | head -1 || true)"
        [[ -n "$wid" ]] && break
        kill -0 "$pid" 2> /dev/null || return 1
        sleep 0.1
    done
    [[ -n "$wid" ]] || return 1
    echo "$wid"
}

click() {
    xdotool mousemove --window "$1" --sync "$2" "$3" click 1 || echo "screenshots: a click at $2, $3 missed"
    sleep 0.15
}

# Starts the game on a data folder (its process id in $pid), with any further options;
# the picture is taken AFTER seconds after the frame loop starts, and the game then closes.
start_game() {
    local data="$1" shot="$2" after="$3"
    shift 3
    "$game" --data-dir "$data" --screenshot "$shot" --after "$after" "$@" >> "$log" 2>&1 &
    pid=$!
    shot_at="$(python3 -c "import time; print(time.time() + $after)")"
}

# True while the picture is more than a tap round away.
before_shot() {
    python3 -c "import sys, time; sys.exit(0 if time.time() < $shot_at - 1.2 else 1)"
}

finish() {
    local pid="$1" shot="$2"
    if wait "$pid" && [[ -s "$shot" ]]; then
        echo "screenshots: $shot"
    else
        echo "screenshots: FAILED to take $shot (see $log)"
        failed=1
    fi
}

tap_units() {
    local wid="$1" shafts="$2"
    for ((i = 0; i < shafts; i++)); do click "$wid" "$shaft_tap_x" "${shaft_tap_y[$i]}"; done
    click "$wid" "${car[@]}"
    click "$wid" "${warehouse[@]}"
}

failed=0

# 1. The title screen.
start_game "$work/title" "$out/01-title.png" 2
finish "$pid" "$out/01-title.png"

# 2. A fresh stage: Play pressed, the loading screen passed.
start_game "$work/fresh" "$out/02-fresh-stage.png" 5 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
fi
finish "$pid" "$out/02-fresh-stage.png"

# Plays a save headless up to a number of shafts: prepare NAME SHAFTS WALL_SECONDS.
prepare() {
    echo "screenshots: playing a game up to $2 shafts (headless)"
    if ! python3 "$here/prepare_save.py" "$game" "$work/$1" "$2" "$3" | tee -a "$log" | tail -1; then
        echo "screenshots: the save did not reach $2 shafts; the pictures show what it has"
    fi
}

# A played stage: Play pressed, then every unit tapped until just before the picture,
# so every unit is in the middle of its work: stage_shot SAVE PICTURE SHAFTS_TO_TAP.
stage_shot() {
    start_game "$work/$1" "$2" 9.5 --no-guide
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        while before_shot; do tap_units "$wid" "$3"; done
    fi
    finish "$pid" "$2"
}

# The five-shaft stage in a window of another shape: window_shot PICTURE WIDTH HEIGHT.
window_shot() {
    start_game "$work/five" "$1" 8 --no-guide
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        xdotool windowsize --sync "$wid" "$2" "$3" || echo "screenshots: the window kept its size"
    fi
    finish "$pid" "$1"
}

# 3. One shaft.
prepare one 1 20
stage_shot one "$out/03-one-shaft.png" 1

# 4. Five shafts.
prepare five 5 50
stage_shot five "$out/04-five-shafts.png" 5

# 5. The boost menu of shaft 1 over the same stage.
start_game "$work/five" "$out/05-boost-menu.png" 8 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    tap_units "$wid" 4
    click "$wid" "${shaft1_level[@]}"
fi
finish "$pid" "$out/05-boost-menu.png"

# 6 and 7. Fifteen shafts, the stage's last: at the foot and, scrolled up with the
# mouse wheel over a tunnel, at the top.
prepare fifteen 15 150
stage_shot fifteen "$out/06-fifteen-shafts.png" 5
start_game "$work/fifteen" "$out/07-fifteen-top.png" 7 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 120 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
fi
finish "$pid" "$out/07-fifteen-top.png"

# 8 and 9. Windows narrower and wider than 9:16.
window_shot "$out/08-narrow-window.png" 450 1050
window_shot "$out/09-wide-window.png" 960 540

# 10. Coming back after two hours: the five-shaft stage is played headless in automatic
# work until a quit, on a clock two hours behind the real one, so the window finds a
# stored idle rate and a quit time two hours ago and offers the idle cash.
two_hours_ago="$(python3 -c "import time; print(time.strftime('%m/%d/%Y %H:%M:%S', time.localtime(time.time() - 7200)))")"
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"quit"}' |
    "$game" --headless --control --quiet --autowork --no-guide --data-dir "$work/five" --start-time "$two_hours_ago" >> "$log" 2>&1
start_game "$work/five" "$out/10-collect-menu.png" 7 --autowork --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
fi
finish "$pid" "$out/10-collect-menu.png"

for extra in "$here"/screenshots.d/*.sh; do
    [[ -e "$extra" ]] || continue
    # shellcheck source=/dev/null
    source "$extra"
done

exit "$failed"
