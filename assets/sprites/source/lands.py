"""The three lands' building and scenery pieces, one set per stage where a land's theme
file asks for it (its costume key holds "?"): `<land>/<piece>_<n>.svg` for the stage n
of the land, n = 1..5. Every stage of a land draws the same shapes with the land's
palette and a few colours of its own (time of day, season, soil, roof, crane), so the
stages of one land look alike yet can be told apart at a glance. The city and the
future also get their own skylines. Also writes palette_city.md, palette_future.md,
the stage table of palette_country.md and the pivots of every picture written here."""
import json
import os
import random

import base
import building
import scenery
from base import *

STAGES = range(1, 6)

# The land colours under the same names as the country's (see palette_country.md).
CITY = {
    "sky_top": "#6FA8DC", "sky_mid": "#A9CBE8", "sky_low": "#E4EEF5", "cloud_shade": "#DCE6EE",
    "hill_far": "#A9B8CC", "hill_far_dark": "#8FA0B8", "hill_mid": "#7C8CA6",
    "hill_near": "#9AA5AE", "grass_dark": "#4E8A4A", "leaf_dark": "#35663A",
    "earth_light": "#D8D2C8", "earth": "#B5ADA0", "earth_dark": "#8E867A", "earth_deep": "#5E5850",
    "wood_light": "#9FB4C8", "wood": "#7890A8", "wood_dark": "#566C84", "wood_deep": "#3A4A5C",
    "rock_light": "#A8A4A0", "rock": "#84807C", "rock_dark": "#625E5A", "rock_deep": "#45423F",
    "roof_red": "#C8643C", "roof_red_dark": "#94452A",
    "crane": "#FFC21A", "crane_dark": "#D98E0F",
}
FUTURE = {
    "sky_top": "#2A1F5C", "sky_mid": "#5B3F9E", "sky_low": "#C58FE0", "cloud_shade": "#9C7CCB",
    "hill_far": "#4A3F8A", "hill_far_dark": "#3A3070", "hill_mid": "#5C5FB0",
    "hill_near": "#3FD4C8", "grass_dark": "#2EA8A0", "leaf_dark": "#1E7A76",
    "earth_light": "#C8D4E8", "earth": "#9AAAC8", "earth_dark": "#6E7EA0", "earth_deep": "#464F70",
    "wood_light": "#6FD8E8", "wood": "#3FA8C0", "wood_dark": "#2A7890", "wood_deep": "#1A4A60",
    "rock_light": "#B0A8D0", "rock": "#8A80B0", "rock_dark": "#665C8C", "rock_deep": "#463E66",
    "roof_red": "#E84AA8", "roof_red_dark": "#A8307A",
    "crane": "#3FE0B0", "crane_dark": "#24A880",
}
LANDS = {"country": dict(base.COUNTRY), "city": CITY, "future": FUTURE}

def sky3(top, mid, low):
    return {"sky_top": top, "sky_mid": mid, "sky_low": low}

def soil(light, mid, dark, deep):
    return {"earth_light": light, "earth": mid, "earth_dark": dark, "earth_deep": deep}

def pair(name, base_colour, dark):
    return {name: base_colour, name + "_dark": dark}

# What each stage of a land changes: sky, scenery, soil of the tunnel and the ground,
# roof tiles and crane. Stage 1 of the country is the packaged look itself.
STAGE_LOOKS = {
    "country": {
        1: ("spring day", {}),
        2: ("morning meadow, sandy soil, blue roof, yellow crane",
            {**sky3("#7BC4F0", "#B3DDF5", "#F5E6D8"), "hill_mid": "#86CC5E", "hill_near": "#6BB848",
             "grass_dark": "#4A9A32", **soil("#E8C89A", "#D4A46A", "#B07C48", "#7A5230"),
             **pair("roof_red", "#3E8FD9", "#2A66A6"), **pair("crane", "#FFC21A", "#D98E0F")}),
        3: ("summer harvest, red clay, green roof, red crane",
            {**sky3("#4FA6E0", "#9ACBEB", "#FBE7B0"), "hill_mid": "#A5BF4A", "hill_near": "#8AA83A",
             "grass_dark": "#5E7F26", **soil("#E0A27E", "#C2704A", "#9A4E30", "#66301C"),
             **pair("roof_red", "#4FA83A", "#2F7A24"), **pair("crane", "#E8503A", "#A8321F")}),
        4: ("autumn sunset, grey stone, purple roof, teal crane",
            {**sky3("#6A78C8", "#E89A8A", "#FFD08A"), "hill_far": "#D8B870", "hill_far_dark": "#C8A058",
             "hill_mid": "#D09A3A", "hill_near": "#B97A2C", "grass_dark": "#8A4E1E",
             **soil("#C9C2B4", "#A39A8A", "#7D7466", "#544C42"),
             **pair("roof_red", "#8E5AC8", "#62389A"), **pair("crane", "#2FB8A8", "#1E857A")}),
        5: ("winter dusk with snow, coal seams, crimson roof, blue crane",
            {**sky3("#34427E", "#6F7FB8", "#C9D4EE"), "cloud_shade": "#B8C4E0", "hill_far": "#D8E6EE",
             "hill_far_dark": "#BFD2DE", "hill_mid": "#E6F0F4", "hill_near": "#CFDDE6", "grass_dark": "#3E6E5A",
             **soil("#8C8478", "#6B6258", "#4E463E", "#332C26"),
             **pair("roof_red", "#B23A4E", "#7E2436"), **pair("crane", "#3A7FD9", "#24569E")}),
    },
    "city": {
        1: ("morning, blue-grey towers, light concrete, brick roof, yellow crane", {}),
        2: ("bright noon, sandstone blocks, warm concrete, green roof, orange crane",
            {**sky3("#4A9BE0", "#8CC4EE", "#D6EAF7"), "hill_mid": "#C9A87C", "hill_far": "#B8C4D4",
             **soil("#E0CDB0", "#C4AC88", "#9C8462", "#66553E"),
             **pair("roof_red", "#4FA86A", "#2F7A48"), **pair("crane", "#FF9124", "#D9610F")}),
        3: ("hazy afternoon, teal glass towers, cool concrete, slate roof, red crane",
            {**sky3("#7AA8C8", "#B8CCD8", "#F0E2C8"), "hill_mid": "#5FA3A8", "hill_far": "#9CB0C0",
             **soil("#C4CCD4", "#9EA8B2", "#78828C", "#4E565E"),
             **pair("roof_red", "#4F78A8", "#34547A"), **pair("crane", "#E8503A", "#A8321F")}),
        4: ("sunset, red-brick blocks, rosy concrete, copper-green roof, silver crane",
            {**sky3("#5E5E9E", "#D88A7A", "#FFC27A"), "hill_mid": "#B0604A", "hill_far": "#A88C9C",
             "hill_far_dark": "#8C7488", **soil("#D8B0A0", "#B88A78", "#8E6656", "#5C4034"),
             **pair("roof_red", "#3FA89A", "#287A6E"), **pair("crane", "#D7DCE0", "#A9B1B8")}),
        5: ("night, navy towers with lit windows, dark concrete, purple roof, lime crane",
            {**sky3("#1E2448", "#3A3F6E", "#6E6A9A"), "cloud_shade": "#4A4E7A", "hill_mid": "#3E4A6E",
             "hill_far": "#2E3658", "hill_far_dark": "#262C4A", **soil("#8A8C94", "#6A6C74", "#4C4E56", "#303238"),
             **pair("roof_red", "#6A4A9E", "#48306E"), **pair("crane", "#8FD93A", "#5E9E1E")}),
    },
    "future": {
        1: ("violet dusk, silver alloy, magenta roof, mint crane", {}),
        2: ("teal dawn, pale alloy, cyan roof, gold crane",
            {**sky3("#1E4A6E", "#2F8AA8", "#9CE8E0"), "cloud_shade": "#7CC8D0", "hill_far": "#2E6A8A",
             "hill_far_dark": "#24567A", "hill_mid": "#3F8AB0", **soil("#DCE6F0", "#B4C4D8", "#8496B0", "#56627E"),
             **pair("roof_red", "#2EC8E8", "#1E8AB0"), **pair("crane", "#FFD23A", "#C79A1A")}),
        3: ("crimson nebula, rose alloy, violet roof, white crane",
            {**sky3("#4A1E4A", "#9E3F6E", "#F0A0A8"), "cloud_shade": "#C87898", "hill_far": "#6E2E5E",
             "hill_far_dark": "#58244C", "hill_mid": "#8E3F7A", **soil("#E8C8D4", "#C8A0B4", "#9E7890", "#6A4E62"),
             **pair("roof_red", "#9B6BE8", "#6A3FB8"), **pair("crane", "#E4EBF0", "#B9C6D1")}),
        4: ("deep space, dark alloy, green roof, orange crane",
            {**sky3("#0E1230", "#262E6A", "#5A5AA8"), "cloud_shade": "#3E4280", "hill_far": "#22285A",
             "hill_far_dark": "#1A1E48", "hill_mid": "#30387A", **soil("#8E98B8", "#6C7698", "#4E5878", "#323A54"),
             **pair("roof_red", "#4FD07A", "#2E9A54"), **pair("crane", "#FF9124", "#D9610F")}),
        5: ("golden sunrise, bronze alloy, blue roof, pink crane",
            {**sky3("#3A2A5C", "#A0608A", "#F8D08A"), "cloud_shade": "#D89A9A", "hill_far": "#7A4E7A",
             "hill_far_dark": "#643E66", "hill_mid": "#9A6A8E", **soil("#E8D4B0", "#C8AC84", "#9E845E", "#6A563A"),
             **pair("roof_red", "#3A7FD9", "#24569E"), **pair("crane", "#FF7AB8", "#D04A8A")}),
    },
}

# ---- the city's and the future's own scenery ----------------------------------------------

def city_hills():
    """Far skyline: towers and blocks with window rows."""
    w, h = 1080, 700
    r = random.Random(21)
    b = ""
    x = -10
    while x < w:
        bw = r.randint(70, 140); top = r.randint(220, 420)
        b += rect(x, top, bw, h - top, "hill_far", sw=0)
        for wy in range(top + 24, h - 20, 44):
            b += rect(x + 12, wy, bw - 24, 12, "hill_far_dark", sw=0, extra='opacity="0.8"')
        if r.random() < 0.3:
            b += line(x + bw / 2, top, x + bw / 2, top - 50, "hill_far_dark", 5)
        x += bw + r.randint(4, 18)
    return w, h, b

def city_midground():
    """Near street: office blocks with lit windows, a park with trees, railings."""
    w, h = 1080, 600
    r = random.Random(7)
    b = ""
    for x, bw, top in ((0, 170, 150), (190, 130, 250), (340, 200, 120), (700, 150, 210), (870, 210, 160)):
        b += rect(x, top, bw, h - top, "hill_mid", sw=4)
        b += rect(x, top, bw, 16, "hill_far_dark", sw=0)
        for wy in range(top + 36, h - 90, 54):
            for wx in range(x + 18, x + bw - 30, 40):
                lit = r.random() < 0.45
                b += rect(wx, wy, 24, 30, "gold_light" if lit else "hill_far", rx=3, sw=2.5)
    # the park between the blocks
    def tree(x, y, s):
        return (rect(x - 7 * s, y - 40 * s, 14 * s, 44 * s, "wood_deep", rx=4, sw=3)
                + circle(x, y - 66 * s, 38 * s, "grass_dark", sw=3.5) + circle(x - 20 * s, y - 50 * s, 24 * s, "grass_dark", sw=3.5)
                + circle(x - 8 * s, y - 78 * s, 16 * s, "green_light", sw=0, extra='opacity="0.35"'))
    b += rect(555, 470, 140, 130, "grass_dark", sw=0, extra='opacity="0.6"')
    for x, y, s in ((570, 540, 1.0), (640, 520, 1.2), (690, 550, 0.8), (120, 560, 1.0), (980, 560, 1.1)):
        b += tree(x, y, s)
    # railing along the pavement
    for x in range(0, 1080, 54):
        b += rect(x + 10, 548, 8, 52, "metal_dark", rx=2, sw=2.5)
    b += rect(0, 552, 1080, 8, "metal", sw=2.5) + rect(0, 578, 1080, 8, "metal", sw=2.5)
    return w, h, b

def future_sky():
    w, h = 1080, 1920
    defs = lingrad("sky", [(0, "sky_top"), (0.6, "sky_mid"), (1, "sky_low")])
    b = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    r = random.Random(3)
    for _ in range(60):
        b += circle(r.randint(0, w), r.randint(0, 1200), r.choice((2, 3, 4)), "white", sw=0,
                    extra=f'opacity="{r.choice((0.5, 0.7, 0.9))}"')
    # a ringed planet and a small moon
    b += f'<circle cx="820" cy="300" r="190" fill="{c("cloud_shade")}" opacity="0.3"/>'
    b += circle(820, 300, 130, "rock_light", sw=0) + circle(780, 260, 40, "white", sw=0, extra='opacity="0.2"')
    b += ellipse(820, 300, 220, 40, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("gold_light")}" stroke-width="10" opacity="0.8"')
    b += circle(200, 620, 36, "cloud_shade", sw=0)
    for x, y in ((140, 900), (600, 1100), (900, 1500)):
        b += sparkle(x, y, 14)
    return w, h, b, defs

def future_hills():
    """Far domes and spires."""
    w, h = 1080, 700
    b = path("M0,700 V460 Q540,380 1080,460 V700 Z", "hill_far_dark", sw=0)
    for cx, r_ in ((140, 150), (470, 200), (820, 170)):
        b += path(f"M{cx - r_},{520} A{r_},{r_} 0 0 1 {cx + r_},{520} Z", "hill_far", sw=0)
        b += path(f"M{cx - r_ * 0.7},{520} A{r_ * 0.7},{r_ * 0.7} 0 0 1 {cx + r_ * 0.7},{520}", "none", sw=0).replace(
            'fill="none"', f'fill="none" stroke="{c("hill_near")}" stroke-width="4" opacity="0.5"')
    for x, top in ((300, 180), (650, 120), (990, 220)):
        b += rect(x - 8, top, 16, 700 - top, "hill_far", sw=0) + circle(x, top, 12, "hill_near", sw=0, extra='opacity="0.8"')
    return w, h, b

def future_midground():
    """Near towers with rings and neon lines, a floating walkway."""
    w, h = 1080, 600
    b = ""
    for x, bw, top in ((20, 120, 140), (210, 90, 260), (420, 150, 90), (690, 110, 200), (900, 140, 130)):
        b += path(f"M{x},{h} V{top + 40} Q{x + bw / 2},{top - 30} {x + bw},{top + 40} V{h} Z", "hill_mid", sw=4)
        for ry in range(top + 80, h - 60, 90):
            b += rect(x - 14, ry, bw + 28, 14, "hill_far", rx=7, sw=3)
            b += rect(x - 4, ry + 3, bw + 8, 4, "hill_near", rx=2, sw=0, extra='opacity="0.9"')
        b += rect(x + bw / 2 - 4, top + 50, 8, h - top - 80, "hill_near", rx=4, sw=0, extra='opacity="0.6"')
    b += rect(0, 520, 1080, 26, "hill_far", rx=0, sw=4) + rect(0, 526, 1080, 5, "hill_near", sw=0)
    for x in range(30, 1080, 120):
        b += rect(x, 546, 14, 54, "hill_far_dark", sw=3)
    return w, h, b

def path_strip(w):
    """The walking path under the ground level, as the country's."""
    b = rect(0, 300, w, 60, "earth_light", sw=0)
    b += rect(0, 300, w, 8, "earth", sw=0) + line(0, 300, w, 300, "ink", 3)
    return b + building.pebbles(0, 312, w, 40, 30, 11, ("earth", "earth_dark"))

def city_ground_floor():
    """A street corner: a low brick wall with railings, street lamps and a hedge."""
    w, h = 1080, 360
    b = rect(0, 0, w, h, "sky_low", sw=0)
    b += rect(290, 230, 420, 70, "roof_red", sw=4)
    for y in (244, 266):
        for x in range(296, 704, 36):
            b += rect(x + (18 if y == 266 else 0), y, 30, 16, "roof_red_dark", rx=2, sw=0, extra='opacity="0.45"')
    b += rect(284, 222, 432, 14, "rock_light", rx=4, sw=3)
    for x in range(300, 710, 26):
        b += line(x, 222, x, 168, "metal_dark", 4) + circle(x, 166, 4, "metal_dark", sw=0)
    b += line(290, 176, 710, 176, "metal_dark", 5)
    for x in (360, 620):
        b += rect(x - 6, 70, 12, 230, "wood_deep", rx=4, sw=3) + path(f"M{x},{74} Q{x},{50} {x + 34},{50}", "none", sw=0).replace(
            'fill="none"', f'fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"')
        b += f'<circle cx="{x + 36}" cy="66" r="30" fill="{c("gold_light")}" opacity="0.35"/>'
        b += rect(x + 24, 50, 24, 22, "gold_light", rx=8, sw=3)
    for x, r in ((410, 34), (600, 36)):
        b += circle(x, 300 - r * 0.5, r, "grass_dark", sw=3.5)
    b += rect(440, 270, 126, 30, "rock_light", rx=8, sw=3.5)  # the fountain's basin around the pond
    return w, h, b + scenery.pond() + path_strip(w)

def future_ground_floor():
    """A landing deck: a glass barrier between glowing posts, light planters."""
    w, h = 1080, 360
    b = rect(0, 0, w, h, "sky_low", sw=0)
    b += rect(300, 180, 400, 100, "hill_near", rx=10, sw=4, extra='fill-opacity="0.35"')
    b += line(316, 196, 420, 196, "white", 4, 'opacity="0.6"') + line(316, 212, 360, 212, "white", 4, 'opacity="0.5"')
    for x in (300, 433, 566, 700):
        b += rect(x - 8, 160, 16, 140, "hill_far", rx=6, sw=3)
        b += f'<circle cx="{x}" cy="160" r="20" fill="{c("hill_near")}" opacity="0.4"/>'
        b += circle(x, 160, 9, "hill_near", sw=2.5)
    for x in (370, 630):
        b += rect(x - 30, 268, 60, 32, "hill_far", rx=8, sw=3)
        b += circle(x, 248, 22, "grass_dark", sw=3) + circle(x - 6, 242, 8, "white", sw=0, extra='opacity="0.35"')
    return w, h, b + scenery.pond() + path_strip(w)

SCENERY_SHAPES = {
    "city": {"background_hills": city_hills, "background_midground": city_midground,
             "ground_floor": city_ground_floor},
    "future": {"background_sky": future_sky, "background_hills": future_hills,
               "background_midground": future_midground, "ground_floor": future_ground_floor},
}

# ---- what is written ----------------------------------------------------------------------

def shaft_floor():
    return building.SW, building.SH_, building.shaft_floor()

# Pieces drawn per stage: (file stem, drawing, what it shows, blur).
PER_STAGE = [
    ("shaft_floor", shaft_floor, "One shaft floor (the building's frame): same layout as the country's.", None),
    ("shaft_crane", building.crane_body, "Crane body: same canvas and pivot as the country's.", 4),
    ("roof", scenery.roof, "Roof on top of the highest shaft: same canvas and pivot as the country's.", 5),
    ("ground", scenery.ground, "Soil under the ground level with its edge.", None),
    ("ground_floor", scenery.ground_floor, "Ground level under the shafts (path top at y 300).", None),
    ("background_sky", scenery.sky, "Parallax layer 0: sky (full screen).", None),
    ("background_hills", scenery.hills, "Parallax layer 1: the far scenery.", None),
    ("background_midground", scenery.midground, "Parallax layer 2: the near scenery.", None),
]
# Pieces drawn once per land (not the country's, which building.py and scenery.py draw).
PER_LAND = [
    ("shaft_rockwall", building.rock_wall, "Rock wall with glowing energy ore.", None),
    ("elevator_house", scenery.elevator_house, "Elevator house at the foot of the column.", None),
    ("warehouse", scenery.warehouse, "Warehouse with its fascia board and battery piles.", 5),
]

def emit(land, rel, stem, fn, blur, night=False):
    made = SCENERY_SHAPES.get(land, {}).get(stem, fn)()
    w, h, b = made[0], made[1], made[2]
    if night and stem == "background_sky":
        # the sun of the day sky becomes a pale moon
        b = b.replace(c("gold_light"), c("white")).replace(c("gold"), c("metal_light"))
    defs = made[3] if len(made) > 3 else ""
    base.write(rel, w, h, b, "", "", defs=defs, blur=blur)
    base.CATALOGUE.pop()  # one catalogue row per piece, written below

def build():
    country_rows = {row[0]: row for row in base.CATALOGUE if row[0].startswith("country/")}
    written = []
    saved = dict(base.P)
    for land, palette in LANDS.items():
        for n in STAGES:
            base.P.clear(); base.P.update(saved)
            base.use_palette(land, palette)
            base.use_palette(land, STAGE_LOOKS[land][n][1])
            night = STAGE_LOOKS[land][n][0].startswith("night")
            for stem, fn, what, blur in PER_STAGE:
                emit(land, f"{land}/{stem}_{n}.svg", stem, fn, blur, night)
                written.append((land, stem, f"{land}/{stem}_{n}"))
            if land != "country" and n == 1:
                for stem, fn, what, blur in PER_LAND:
                    emit(land, f"{land}/{stem}.svg", stem, fn, blur)
                    written.append((land, stem, f"{land}/{stem}"))
    base.P.clear(); base.P.update(saved)
    # catalogue rows
    for land in LANDS:
        for stem, fn, what, blur in PER_STAGE:
            _, w, h, pivot, _ = country_rows[f"country/{stem}.svg"]
            looks = "; ".join(f"{n}: {STAGE_LOOKS[land][n][0]}" for n in STAGES)
            base.CATALOGUE.append((f"{land}/{stem}_1.svg` … `_5.svg", w, h, pivot,
                                   f"{what} Stage of the land {looks}."))
        if land != "country":
            for stem, fn, what, blur in PER_LAND:
                _, w, h, pivot, _ = country_rows[f"country/{stem}.svg"]
                base.CATALOGUE.append((f"{land}/{stem}.svg", w, h, pivot, what))
    write_pivots(written)
    write_palettes()

def write_pivots(written):
    path = os.path.join(base.OUT, "pivots.json")
    doc = json.load(open(path))
    sprites = doc["sprites"]
    for land, stem, name in written:
        if f"country/{stem}" in sprites:
            sprites[name] = sprites[f"country/{stem}"]
    doc["sprites"] = dict(sorted(sprites.items()))
    def pairs(d):
        return "{\n" + ",\n".join(f'    "{k}": [{v[0]}, {v[1]}]' for k, v in d.items()) + "\n  }"
    text = "{\n" + f'  "description": {json.dumps(doc["description"])},\n'
    text += f'  "default": [{doc["default"][0]}, {doc["default"][1]}],\n'
    text += f'  "folders": {pairs(doc["folders"])},\n'
    text += f'  "sprites": {pairs(doc["sprites"])}\n' + "}\n"
    open(path, "w").write(text)

def stage_table(land):
    rows = ["| stage | look | colours it changes |", "| --- | --- | --- |"]
    for n in STAGES:
        what, colours = STAGE_LOOKS[land][n]
        changed = ", ".join(f"{k} `{v}`" for k, v in colours.items()) or "none (the land's own)"
        rows.append(f"| {n} | {what} | {changed} |")
    return "\n".join(rows)

def write_palettes():
    for land in ("city", "future"):
        palette = LANDS[land]
        rows = "\n".join(f"| {k} | `{v}` |" for k, v in palette.items())
        text = (f"# {land.capitalize()} palette\n\n"
                f"The {land} land's building and scenery under `{land}/` use the shared colours of\n"
                "`palette_country.md` and the colours below, under the same names as the country's own,\n"
                "so the same shapes draw the land's look. Opacity may vary; hue may not.\n\n"
                f"## {land.capitalize()} land\n\n| name | colour |\n| --- | --- |\n{rows}\n\n"
                "## Stages\n\nEach stage of the land draws its per-stage pieces (`<piece>_<n>.svg`) with these\n"
                "colours over the land's:\n\n" + stage_table(land) + "\n")
        open(os.path.join(base.OUT, f"palette_{land}.md"), "w").write(text)
    path = os.path.join(base.OUT, "palette_country.md")
    text = open(path).read()
    block = ("<!-- stages -->\n## Country stages\n\nEach stage of the country draws its per-stage pieces "
             "(`country/<piece>_<n>.svg`) with these colours over the land's:\n\n" + stage_table("country") +
             "\n<!-- /stages -->")
    if "<!-- stages -->" in text:
        start = text.index("<!-- stages -->"); end = text.index("<!-- /stages -->") + len("<!-- /stages -->")
        text = text[:start] + block + text[end:]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    open(path, "w").write(text)
