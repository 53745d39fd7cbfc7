# The world map, a statue and the statistics screen (sourced by scripts/screenshots.sh):
#   30-world-map-fresh.png   a new game's map: Country1 current, Country2 for sale, the rest covered
#   31-world-map-city.png    the map on the city land once it is bought (playing City1, City2 for sale)
#   32-statue-on-roof.png    a finished Country1 scrolled to its top, a golden statue on the roof
#   33-statistics.png        the statistics screen with four country stages played
#   34-statue-menu.png       the statue menu of that stage: the golden statue up, the other models for sale
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)

# Window pixels (540 x 960 at half scale): the bottom bar's map button (its rightmost slot)
# and, on the map, the statistics button at the bottom left.
map_button=(470 898)
statistics_button=(55 890)
worldmap_save="$here/screenshots.d/worldmap_save.py"

# map_shot SAVE PICTURE [then]: Play, open the map; "statistics" then opens the statistics screen.
map_shot() {
    start_game "$work/$1" "$2" 7 --no-guide
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        click "$wid" "${map_button[@]}"
        if [[ "${3:-}" == statistics ]]; then
            sleep 0.6
            click "$wid" "${statistics_button[@]}"
        fi
    fi
    finish "$pid" "$2"
}

# 30. A fresh game's map (its first shaft built, the wheel's first step behind it).
python3 "$worldmap_save" "$work/mapfresh" fresh
map_shot mapfresh "$out/30-world-map-fresh.png"

# 31. The city land open.
python3 "$worldmap_save" "$work/mapcity" city
map_shot mapcity "$out/31-world-map-city.png"

# 32. A statue on the roof of a finished building, scrolled up with the wheel as in picture 7.
python3 "$worldmap_save" "$work/statue" statue
start_game "$work/statue" "$out/32-statue-on-roof.png" 8 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 120 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
fi
finish "$pid" "$out/32-statue-on-roof.png"

# 33. The statistics screen.
python3 "$worldmap_save" "$work/stats" statistics
map_shot stats "$out/33-statistics.png" statistics

# 34. The statue menu, opened with the statue button of the finished building (the same
# stage scrolled to its top; the button stands in the free storey under the roof).
statue_button=(270 405)
start_game "$work/statue" "$out/34-statue-menu.png" 9 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 120 --delay 15 4 ||
        echo "screenshots: the wheel did not scroll"
    sleep 1.5
    click "$wid" "${statue_button[@]}"
fi
finish "$pid" "$out/34-statue-menu.png"
