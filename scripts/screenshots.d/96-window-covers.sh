# The window's start and its covered layers (sourced by scripts/screenshots.sh after its own):
#   98-wheel-fifteen.png   the lucky wheel opened over the fifteen-shaft stage: its full-screen
#                          backdrop hides the stage and the map, which are then not drawn at all
#   99-title-cold.png      the title screen on a start with no art cache: the pictures its first
#                          frame meets are rasterised together on several threads
# (The games run with --no-guide: no tutorial step covers the stage.)
[[ -d "$work/fifteen" ]] || prepare fifteen 15 150

start_game "$work/fifteen" "$out/98-wheel-fifteen.png" 6 --no-guide --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    click "$wid" 348 105  # the wheel's button in the top bar
fi
finish "$pid" "$out/98-wheel-fifteen.png"

rm -rf "$work/fifteen/cache"
start_game "$work/fifteen" "$out/99-title-cold.png" 2
finish "$pid" "$out/99-title-cold.png"
