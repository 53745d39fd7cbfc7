# The three lands' looks, on a three-shaft stage played headless in the country and
# then moved, with its shafts, to a stage of another land:
#   40-country3.png     the country's third stage (summer harvest, red clay)
#   41-city2.png        the city's second stage (sandstone blocks at noon)
#   42-future4.png      the future's fourth stage (deep space)
#   43-city5.png        the city's fifth stage (night): beside 41, the per-stage difference
#   44-city2-top.png    the city's second stage scrolled up to its roof
#   45-city5-top.png    the city's fifth stage scrolled up to its roof
#   46-future2-one.png  a one-shaft stage of the future (teal dawn): its skyline over the roof
#   47-country5-one.png a one-shaft stage of the country (winter dusk)
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)

# Copies the played save to a save on STAGE: land_save FROM NAME STAGE.
land_save() {
    rm -rf "${work:?}/$2"
    cp -r "$work/$1" "$work/$2"
    python3 - "$work/$2/prefs.db" "$3" << 'PY'
import sqlite3, sys
db, stage = sys.argv[1], sys.argv[2]
connection = sqlite3.connect(db)
rows = connection.execute("SELECT key, kind, value FROM prefs WHERE key LIKE 'Country1%'").fetchall()
for key, kind, value in rows:
    connection.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", (stage + key[len("Country1"):], kind, value))
connection.execute("UPDATE prefs SET value = ? WHERE key = 'stage_name'", (stage,))
connection.commit()
PY
}

# The stage scrolled up to its roof with the mouse wheel: top_shot SAVE PICTURE.
top_shot() {
    start_game "$work/$1" "$2" 7 --no-guide
    if wid="$(find_window "$pid")"; then
        click "$wid" "${play[@]}"
        sleep 2
        xdotool mousemove --window "$wid" --sync "$shaft_tap_x" "${shaft_tap_y[1]}" click --repeat 60 --delay 15 4 ||
            echo "screenshots: the wheel did not scroll"
    fi
    finish "$pid" "$2"
}

prepare lands 3 60
for stage in Country3 City2 Future4 City5; do
    land_save lands "land-$stage" "$stage"
done
stage_shot land-Country3 "$out/40-country3.png" 3
stage_shot land-City2 "$out/41-city2.png" 3
stage_shot land-Future4 "$out/42-future4.png" 3
stage_shot land-City5 "$out/43-city5.png" 3
top_shot land-City2 "$out/44-city2-top.png"
top_shot land-City5 "$out/45-city5-top.png"

prepare lands-one 1 20
land_save lands-one land-one-Future2 Future2
land_save lands-one land-one-Country5 Country5
stage_shot land-one-Future2 "$out/46-future2-one.png" 1
stage_shot land-one-Country5 "$out/47-country5-one.png" 1
