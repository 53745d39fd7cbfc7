# The rewards' pictures (sourced by scripts/screenshots.sh, after its own):
#   50-lucky-wheel.png     the lucky wheel over the world map, opened from its HUD button
#   51-wheel-prize.png     the same wheel after a spin: the dial at rest and the prize offer
#   52-video-standin.png   a simulated network's stand-in video, started from the watch-ads menu
#   53-daily-rewards.png   the daily rewards page on the day after the last play
#   54-watch-ads-menu.png  the watch-ads menu with the boost of one watched video
# Window pixels are half the canvas's: the daily and wheel buttons stand in the top bar's
# second row, the watch-ads button in the middle of the bottom bar.
hud_daily=(278 105)
hud_wheel=(348 105)
hud_watchads=(270 901)
wheel_spin=(270 870)
watchads_watch=(270 665)
video_close=(270 720)

# A copy of the five-shaft save, last played yesterday: the daily reward is due today.
# (noon of the day before: a fixed 25 hours back would be two days back shortly after midnight)
yesterday="$(python3 -c "import datetime as d; print((d.date.today() - d.timedelta(days=1)).strftime('%m/%d/%Y 12:00:00'))")"
cp -r "$work/five" "$work/rewards"
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"quit"}' |
    "$game" --headless --control --quiet --data-dir "$work/rewards" --start-time "$yesterday" >> "$log" 2>&1

# 50. The wheel.
start_game "$work/rewards" "$out/50-lucky-wheel.png" 6 --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2.5
    click "$wid" "${hud_wheel[@]}"
fi
finish "$pid" "$out/50-lucky-wheel.png"

# 51. A spin and its prize.
start_game "$work/rewards" "$out/51-wheel-prize.png" 9 --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2.5
    click "$wid" "${hud_wheel[@]}"
    sleep 1
    click "$wid" "${wheel_spin[@]}"
fi
finish "$pid" "$out/51-wheel-prize.png"

# 52. The stand-in video: the networks have loaded by the press.
start_game "$work/rewards" "$out/52-video-standin.png" 10 --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 5
    click "$wid" "${hud_watchads[@]}"
    sleep 1
    click "$wid" "${watchads_watch[@]}"
fi
finish "$pid" "$out/52-video-standin.png"

# 53. The daily page.
start_game "$work/rewards" "$out/53-daily-rewards.png" 6 --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2.5
    click "$wid" "${hud_daily[@]}"
fi
finish "$pid" "$out/53-daily-rewards.png"

# 54. The watch-ads menu after one video watched to the end.
start_game "$work/rewards" "$out/54-watch-ads-menu.png" 29 --no-time-server
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 5
    click "$wid" "${hud_watchads[@]}"
    sleep 1
    click "$wid" "${watchads_watch[@]}"
    sleep 17
    click "$wid" "${video_close[@]}"
    sleep 1
    click "$wid" "${hud_watchads[@]}"
fi
finish "$pid" "$out/54-watch-ads-menu.png"
