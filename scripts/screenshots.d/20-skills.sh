# The skills' pictures, sourced by scripts/screenshots.sh after its own:
#   20-skills-menu.png   the skills menu of the five-shaft stage: the manager and two skills
#                        learned in the laboratory, the speed-up running with its countdown
#   21-laboratory.png    the laboratory opened from that menu, over the world map, with the
#                        income-up skill selected: its prices and what its first level does
# The skills are bought headless through the control interface (the same buttons a player
# presses), on a copy of the five-shaft save with the wallet filled for the purchases.
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)

skill_button=(370 898)   # the skill button in the bottom bar's fourth slot (canvas 740, 1802)
lab_button=(270 770)     # the skills menu's laboratory button (canvas 540, 1540)
income_tile=(360 280)    # the laboratory's country income-up tile (canvas 720, 560)

rm -rf "$work/skills"
cp -r "$work/five" "$work/skills"
python3 - "$work/skills/prefs.db" << 'PY'
import sqlite3, sys
# A wallet that pays for the manager and the first levels of two skills (the cash is
# stored as text, as the game writes it).
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE prefs SET value = '5E+06' WHERE key = '.cash'")
db.commit()
PY
printf '%s\n' \
    '{"cmd":"lab_buy","id":0,"pay":"cash"}' '{"cmd":"lab_buy","id":1,"pay":"cash"}' \
    '{"cmd":"lab_buy","id":2,"pay":"cash"}' '{"cmd":"advance","seconds":2}' \
    '{"cmd":"skill_run","id":2}' '{"cmd":"advance","seconds":20}' '{"cmd":"quit"}' |
    "$game" --headless --control --quiet --no-guide --data-dir "$work/skills" >> "$log" 2>&1

# 20. The skills menu.
start_game "$work/skills" "$out/20-skills-menu.png" 7 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    click "$wid" "${skill_button[@]}"
fi
finish "$pid" "$out/20-skills-menu.png"

# 21. The laboratory, through the skills menu's button.
start_game "$work/skills" "$out/21-laboratory.png" 8 --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
    sleep 2
    click "$wid" "${skill_button[@]}"
    sleep 1
    click "$wid" "${lab_button[@]}"
    sleep 0.5
    click "$wid" "${income_tile[@]}"
fi
finish "$pid" "$out/21-laboratory.png"
