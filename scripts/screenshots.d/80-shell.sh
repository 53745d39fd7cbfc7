# The interface shell's pictures (sourced by scripts/screenshots.sh after its own):
#   80-settings-menu.png   the settings menu over the five-shaft stage, opened with its button
#   81-language-menu.png   the language menu opened from the settings menu's language row
#   82-coin-burst.png      the idle cash collected on coming back: coins flying to the cash board
#   83-stage-chinese.png   the five-shaft stage in Chinese (--lang zh)
#   84-stage-japanese.png  the five-shaft stage in Japanese (--lang ja)
#   84-settings-japanese.png the same with its settings menu open (the longest Japanese texts)
# Window pixels (540 x 960 showing the 1080 x 1920 canvas at half scale):
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)
shell_settings=(427 105)     # the settings button on the top bar, under the diamond board
shell_language=(425 462)     # the language row's select button
shell_collect=(170 641)      # the collect menu's collect button

# The five-shaft stage, its settings menu opened unless MENU is "stage":
# shell_menu_shot PICTURE MENU [OPTIONS].
shell_menu_shot() {
    local picture="$1" menu="$2"
    shift 2
    start_game "$work/five" "$picture" 6 --no-guide "$@"
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2.5
        [[ "$menu" == stage ]] || click "$wid" "${shell_settings[@]}"
    fi
    finish "$pid" "$picture"
}

shell_menu_shot "$out/80-settings-menu.png" settings

start_game "$work/five" "$out/81-language-menu.png" 7 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2.5
    click "$wid" "${shell_settings[@]}"
    sleep 0.8
    click "$wid" "${shell_language[@]}"
fi
finish "$pid" "$out/81-language-menu.png"

# Two hours away again, then the collect button: the picture is taken while the coins fly.
shell_two_hours_ago="$(python3 -c "import time; print(time.strftime('%m/%d/%Y %H:%M:%S', time.localtime(time.time() - 7200)))")"
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"quit"}' |
    "$game" --headless --control --quiet --autowork --no-guide --data-dir "$work/five" --start-time "$shell_two_hours_ago" >> "$log" 2>&1
start_game "$work/five" "$out/82-coin-burst.png" 5.6 --no-guide --autowork
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 3.6
    click "$wid" "${shell_collect[@]}"
fi
finish "$pid" "$out/82-coin-burst.png"

shell_menu_shot "$out/83-stage-chinese.png" stage --lang zh
shell_menu_shot "$out/84-stage-japanese.png" stage --lang ja
shell_menu_shot "$out/84-settings-japanese.png" settings --lang ja
