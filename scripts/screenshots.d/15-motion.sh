# The building's motion for the eye (sourced by scripts/screenshots.sh after its own):
#   11-title-rays.png       the title screen two seconds in, drawn with GL (the sunburst turns only
#                           where a graphics device draws; under Xvfb SDL_RENDER_DRIVER=opengl forces one)
#   12-title-rays-later.png the same seven seconds in: the sunburst has turned, the Play button breathes
#   13-fresh-clouds.png     a new game's stage: clouds have drifted across the sky; a tap ripple
#                           on the sky where the pointer was just pressed
#   14-ore-glints.png       the five-shaft stage: glints on the ore, light running over the batteries
#   15-row-flash.png        the elevator's boost menu a moment after a level was bought there: its
#                           rows light up and fade back
# Window pixels (540 x 960 showing the 1080 x 1920 canvas at half scale).
motion_sky=(270 300)              # open sky over the fresh stage's roof
motion_elevator_level=(215 757)   # the elevator's level button (the rich stage shows its foot lower)
motion_buy=(270 745)              # the boost menu's Boost button

# Waits until SECONDS before the picture is taken.
motion_wait_until_before_shot() {
    python3 -c "import time; time.sleep(max(0.0, $shot_at - $1 - time.time()))"
}

SDL_RENDER_DRIVER=opengl start_game "$work/title" "$out/11-title-rays.png" 2
finish "$pid" "$out/11-title-rays.png"
SDL_RENDER_DRIVER=opengl start_game "$work/title" "$out/12-title-rays-later.png" 7
finish "$pid" "$out/12-title-rays-later.png"

start_game "$work/fresh" "$out/13-fresh-clouds.png" 14 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    motion_wait_until_before_shot 0.2
    click "$wid" "${motion_sky[@]}"
fi
finish "$pid" "$out/13-fresh-clouds.png"

start_game "$work/five" "$out/14-ore-glints.png" 7.55 --no-guide  # a glint at its brightest
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    # Shafts 1 to 3 only: shaft 4 lies under the top bar's round buttons, and the car may carry the wheel button.
    for y in "${shaft_tap_y[@]:0:3}"; do click "$wid" "$shaft_tap_x" "$y"; done
fi
finish "$pid" "$out/14-ore-glints.png"

# The five-shaft stage after a while of automatic work (headless), rich enough to buy an
# elevator level.
rm -rf "$work/motion_rich"
cp -r "$work/five" "$work/motion_rich"
printf '%s\n' '{"cmd":"advance","seconds":1200,"fps":20}' '{"cmd":"quit"}' |
    "$game" --headless --control --quiet --autowork --no-guide --data-dir "$work/motion_rich" >> "$log" 2>&1
start_game "$work/motion_rich" "$out/15-row-flash.png" 8 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    click "$wid" "${motion_elevator_level[@]}"
    motion_wait_until_before_shot 0.2
    click "$wid" "${motion_buy[@]}"
fi
finish "$pid" "$out/15-row-flash.png"
