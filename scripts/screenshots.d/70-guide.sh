# The tutorial's steps on a fresh stage, each taken in a window of its own that is
# played by pressing only what the overlay shows (sourced by scripts/screenshots.sh):
#   70-guide01-message.png    the welcome message over the dimmed stage
#   71-guide01-build.png      the copy of the build sign with its bobbing hand
#   72-guide02-message.png    the first shaft built: the message about tapping it
#   73-guide02-shaft.png      the miner lit through the dimming, the hand above it
#   74-guide03-elevator.png   the stock waiting: the elevator car lit
#   75-guide04-warehouse.png  the load in the elevator house: the cargador lit
#   76-guide05-message.png    after the first cash, on a stage played on: the first boost's message
#   77-guide05-level.png      the copy of shaft 1's level button
#   78-guide05-boost.png      the boost menu's boost button lit, the last step

# Window pixels of what the steps highlight on a fresh stage (canvas point / 2, from the top).
guide_message=(270 200)   # anywhere: the message takes the press
guide_sign=(270 597)      # the build sign's copy (canvas 540, 725)
guide_miner=(340 601)     # the miner of shaft 1 (canvas 680, 718)
guide_car=(60 668)        # the elevator car in its house (canvas 120, 585)
guide_level=(474 540)     # shaft 1's level button (as in the main pictures)

# A fresh game to the step a picture shows: guide_shot PICTURE AFTER ACTIONS...,
# where each action is "message", "sign", "miner", "car" or "level" (a click there) or a
# number of seconds to wait. The game plays on the data folder $guide_data.
guide_shot() {
    local shot="$1" after="$2"
    shift 2
    start_game "$guide_data" "$shot" "$after"
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2.5
        local action
        for action in "$@"; do
            case "$action" in
                message) click "$wid" "${guide_message[@]}" ;;
                sign) click "$wid" "${guide_sign[@]}" ;;
                miner) click "$wid" "${guide_miner[@]}" ;;
                car) click "$wid" "${guide_car[@]}" ;;
                level) click "$wid" "${guide_level[@]}" ;;
                *) sleep "$action" ;;
            esac
        done
    fi
    finish "$pid" "$shot"
}

# Each picture starts from a fresh store.
fresh_guide() {
    guide_data="$work/guide-$1"
    rm -rf "$guide_data"
}

fresh_guide 70; guide_shot "$out/70-guide01-message.png" 5
fresh_guide 71; guide_shot "$out/71-guide01-build.png" 5.5 message
fresh_guide 72; guide_shot "$out/72-guide02-message.png" 6 message sign
fresh_guide 73; guide_shot "$out/73-guide02-shaft.png" 6.5 message sign 0.5 message
fresh_guide 74; guide_shot "$out/74-guide03-elevator.png" 12 message sign 0.5 message 0.3 miner 5 message
fresh_guide 75; guide_shot "$out/75-guide04-warehouse.png" 19 message sign 0.5 message 0.3 miner 5 message 0.3 car 6 message

# The first boost's step shows once the first cash is in and the wallet affords a level:
# a stage with one shaft played headless past its first cash by its own taps (three
# rounds of the shaft, the car and the warehouse; the overlay is left out there).
boost_base="$work/guide-boost-base"
rm -rf "$boost_base"
{
    echo '{"cmd":"build_shaft","pay":"cash"}'
    for _ in 1 2 3; do
        echo '{"cmd":"tap","target":"shaft","index":1}'
        echo '{"cmd":"advance","seconds":4}'
        echo '{"cmd":"tap","target":"elevator"}'
        echo '{"cmd":"advance","seconds":6}'
        echo '{"cmd":"tap","target":"warehouse"}'
        echo '{"cmd":"advance","seconds":9}'
    done
    echo '{"cmd":"quit"}'
} | "$game" --headless --control --quiet --no-guide --data-dir "$boost_base" >> "$log" 2>&1
# Without the overlay the first affordable boost showed the level buttons, which marks its step
# as seen on this stage; the pictures want a player who has not seen it yet.
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("DELETE FROM prefs WHERE key = ?", ("Country1.show_boost_buttons",)); c.commit()' "$boost_base/prefs.db"
boost_copy() {
    guide_data="$work/guide-$1"
    rm -rf "$guide_data"
    cp -r "$boost_base" "$guide_data"
}
boost_copy 76; guide_shot "$out/76-guide05-message.png" 5
boost_copy 77; guide_shot "$out/77-guide05-level.png" 5.5 message
boost_copy 78; guide_shot "$out/78-guide05-boost.png" 7 message 0.3 level 1.5
