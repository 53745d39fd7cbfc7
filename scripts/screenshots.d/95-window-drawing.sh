# The window's drawing on the fifteen-shaft stage (sourced by scripts/screenshots.sh after its own):
#   95-fifteen-middle.png  scrolled up part way with the mouse wheel: the shafts' floors fill the
#                          view, so the sky and hills behind them are skipped, not drawn and hidden
#   96-fifteen-cold.png    the stage at its foot on a start with no art cache: every sprite drawn
#                          is rasterised on the spot, the rest go to the disk cache in the background
#   97-fifteen-warm.png    the same on the next start, every picture read from the disk cache
# (The games run with --no-guide: no tutorial step covers the stage.)
[[ -d "$work/fifteen" ]] || prepare fifteen 15 150

start_game "$work/fifteen" "$out/95-fifteen-middle.png" 6 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 40 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
fi
finish "$pid" "$out/95-fifteen-middle.png"

rm -rf "$work/fifteen/cache"
stage_shot fifteen "$out/96-fifteen-cold.png" 5
stage_shot fifteen "$out/97-fifteen-warm.png" 5
