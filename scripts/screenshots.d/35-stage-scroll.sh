# The stage's scroll view, its camera and the buttons on the units, which are placed again only
# when the camera, a unit, the screen or a canvas moved (sourced by scripts/screenshots.sh):
#   35-scroll-up.png    a ten-shaft stage scrolled up part way with the mouse wheel: the level
#                       and automation buttons sit on their shafts, the view is inside the content
#   36-scroll-less.png  the same game scrolled up by fewer steps: the buttons on their shafts there
# (The games run with --no-guide and --autowork: no tutorial step covers the stage, and the
# units work while the view moves.)
[[ -d "$work/ten" ]] || prepare ten 10 60

start_game "$work/ten" "$out/35-scroll-up.png" 6 --no-guide --autowork
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 25 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
fi
finish "$pid" "$out/35-scroll-up.png"

start_game "$work/ten" "$out/36-scroll-less.png" 6 --no-guide --autowork
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 8 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
fi
finish "$pid" "$out/36-scroll-less.png"
