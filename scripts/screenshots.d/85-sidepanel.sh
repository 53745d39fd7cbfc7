# The world map's side panel, the zoomed map and the stage's jump (sourced by scripts/screenshots.sh):
#   85-side-panel-tab.png   the map with the side panel shut: its tab at the right edge
#   86-side-panel.png       the side panel slid open: the other stages' idle cash, its total and buttons
#   87-world-map-zoomed.png the map zoomed in with Ctrl and the wheel
#   88-fifteen-jump-top.png the fifteen-shaft stage after the End and Home keys: glided to its top
#   89-side-panel-chinese.png the side panel open in Chinese (--lang zh)
# The save: Country3 played, Country1 and Country2 left two hours ago with idle rates, the
# side panel's waiting period over (scripts/screenshots.d/sidepanel_save.py).
# Window pixels (540 x 960 showing the 1080 x 1920 canvas at half scale):
side_tab=(512 390)        # the drawer's tab, just inside the right edge (canvas 1024, 780)
side_map_button=(470 898) # the bottom bar's map button

side_now="$(python3 -c "import time; print(time.strftime('%m/%d/%Y %H:%M:%S', time.localtime()))")"
python3 "$here/screenshots.d/sidepanel_save.py" "$work/sidepanel" "$side_now"

# side_map_shot PICTURE AFTER THEN [OPTIONS]: Play, open the map; THEN "open" slides the panel
# open, "zoom" zooms the map in with Ctrl and the wheel over its middle.
side_map_shot() {
    start_game "$work/sidepanel" "$1" "$2" --no-guide "${@:4}"
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        click "$wid" "${side_map_button[@]}"
        sleep 0.8
        case "$3" in
            open) click "$wid" "${side_tab[@]}" ;;
            zoom)
                xdotool mousemove --window "$wid" --sync 270 520 keydown ctrl click --repeat 8 --delay 40 4 keyup ctrl ||
                    echo "screenshots: the map did not zoom"
                ;;
        esac
    fi
    finish "$pid" "$1"
}

side_map_shot "$out/85-side-panel-tab.png" 6 shut
side_map_shot "$out/86-side-panel.png" 7 open
side_map_shot "$out/87-world-map-zoomed.png" 7 zoom
side_map_shot "$out/89-side-panel-chinese.png" 7 open --lang zh

# The fifteen-shaft stage of picture 6: End (already at its foot) and then Home glides it up.
if [[ -d "$work/fifteen" ]]; then
    start_game "$work/fifteen" "$out/88-fifteen-jump-top.png" 6 --no-guide
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        xdotool key --window "$wid" End Home || echo "screenshots: the keys missed"
    fi
    finish "$pid" "$out/88-fifteen-jump-top.png"
fi
