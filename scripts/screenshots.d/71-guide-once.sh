# A fresh game played in the window to its first boost, pressing only what the overlay shows,
# and the one-time tutorial steps of a returning player, each picture in a window of its own
# that is played the same way (sourced by scripts/screenshots.sh):
#   79-00-first-boost.png      a fresh game after its first boost, made through the steps
#                              guide01 to guide05 and the boost menu's highlight
#   79-01-guide07-message.png  the second shaft built: the daily rewards' message
#   79-02-guide07-daily.png    the copy of the daily rewards button
#   79-03-daily-claim.png      the daily page open, its claim button lit
#   79-04-guide08-message.png  the claimed diamonds in: the lucky wheel's message
#   79-05-guide08-map.png      the copy of the bottom bar's map button
#   79-06-wheel-casino.png     the map open and scrolled, the casino lit
#   79-07-wheel-spin.png       the wheel open from the casino, its spin button lit
#   79-08-guide09-message.png  the third shaft built: the video boost's message
#   79-09-guide09-ads.png      the copy of the bottom bar's watch-ads button
#   79-10-guide10-message.png  the cash covers Country2: the new stage's message
#   79-11-guide10-map.png      the copy of the map button
#   79-12-map-unlock.png       the map open, Country2's padlock lit

# Window pixels (half the canvas point, from the top) of what the steps highlight.
once_message=(270 200)   # anywhere: the message takes the press
once_build=(240 427)     # the build sign above the first shaft
once_build2=(240 277)    # the build sign above the second shaft
once_daily=(278 105)     # the daily rewards button in the top bar's second row
once_claim=(270 700)     # the daily page's claim button
once_map=(470 901)       # the bottom bar's map button
once_casino=(396 800)    # the casino on the map scrolled to 0.2
once_spin=(270 875)      # the wheel's spin button
once_ads=(270 901)       # the bottom bar's watch-ads button
once_unlock=(395 615)    # Country2's padlock on the map
once_boost=(270 745)     # the boost menu's boost button
once_cargador=(370 790)  # the cargador lit by guide04, in the warehouse's doorway
once_sign=(270 597)      # a fresh stage's build sign
once_miner=(340 601)     # the miner of shaft 1
once_car=(60 668)        # the elevator car in its house
once_level=(474 540)     # shaft 1's level button

# once_shot KIND PICTURE AFTER ACTIONS...: a store of KIND, then each action ("message",
# "build", "build2", "daily", "claim", "map", "casino", "spin", "ads", "unlock": a click there, or a
# number of seconds to wait).
once_shot() {
    local kind="$1" shot="$2" after="$3"
    shift 3
    local data="$work/once-$(basename "$shot" .png)"
    python3 "$here/screenshots.d/guide_once_save.py" "$data" "$kind"
    start_game "$data" "$shot" "$after" --no-time-server
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2.5
        local action point
        for action in "$@"; do
            case "$action" in
                message | build | build2 | daily | claim | map | casino | spin | ads | unlock)
                    point="once_$action[@]"
                    click "$wid" "${!point}"
                    ;;
                *) sleep "$action" ;;
            esac
        done
    fi
    finish "$pid" "$shot"
}

# 79-00: the guided steps (as 70-guide.sh presses them), then rounds of taps on the units until
# the wallet affords the first boost, whose step takes the taps' presses from then on: its
# message, its copy of the level button, then the boost menu's boost button.
first_boost_shot="$out/79-00-first-boost.png"
start_game "$work/once-first-boost" "$first_boost_shot" 58
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2.5
    for action in message sign 0.5 message 0.3 miner 5 message 0.3 car 6 message 0.3 cargador; do
        if [[ "$action" =~ ^[0-9.]+$ ]]; then
            sleep "$action"
        else
            point="once_$action[@]"
            click "$wid" "${!point}"
        fi
    done
    while python3 -c "import sys, time; sys.exit(0 if time.time() < $shot_at - 7 else 1)"; do
        tap_units "$wid" 1
        sleep 1.5
    done
    click "$wid" "${once_message[@]}"
    sleep 0.5
    click "$wid" "${once_level[@]}"
    sleep 1.5
    click "$wid" "${once_boost[@]}"
fi
finish "$pid" "$first_boost_shot"

once_shot daily "$out/79-01-guide07-message.png" 5.5 build
once_shot daily "$out/79-02-guide07-daily.png" 6 build 0.5 message
once_shot daily "$out/79-03-daily-claim.png" 7 build 0.5 message 0.3 daily
once_shot daily "$out/79-04-guide08-message.png" 10 build 0.5 message 0.3 daily 1 claim
once_shot daily "$out/79-05-guide08-map.png" 11.5 build 0.5 message 0.3 daily 1 claim 3.5 message
once_shot daily "$out/79-06-wheel-casino.png" 13 build 0.5 message 0.3 daily 1 claim 3.5 message 0.3 map
once_shot daily "$out/79-07-wheel-spin.png" 15 build 0.5 message 0.3 daily 1 claim 3.5 message 0.3 map 1.2 casino
once_shot ads "$out/79-08-guide09-message.png" 5.5 build2
once_shot ads "$out/79-09-guide09-ads.png" 6.5 build2 0.5 message
once_shot newstage "$out/79-10-guide10-message.png" 5
once_shot newstage "$out/79-11-guide10-map.png" 5.5 message
once_shot newstage "$out/79-12-map-unlock.png" 7.5 message 0.3 map
