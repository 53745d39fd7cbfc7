# The stage working by itself (sourced by scripts/screenshots.sh after its own):
#   16-autowork-stage.png  the fifteen-shaft stage under --autowork some seconds after Play: miners
#                          at work, the ore walls pulsing, the car on its way with its rope drawn
#                          down to it, waves on the pond, clouds in the sky
# The animators, glints, waves, clouds and rope that rest while nothing draws must all show here.

start_game "$work/fifteen" "$out/16-autowork-stage.png" 9 --autowork --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
fi
finish "$pid" "$out/16-autowork-stage.png"
