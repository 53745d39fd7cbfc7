"""The world map: the three lands' grounds, the fifteen stage buildings with their
plots, the covers, padlocks and price plates, the land buttons, the statues and
the stage icons of the statistics screen."""
from base import *
from icons import coin_body, lock_body
from ui import round_btn

LANDS = ("country", "city", "future")

# ---- the lands' grounds (1080 x 1920, one screen each) ---------------------------------

def island(fill, dark, edge):
    """A large island shape that fills most of a land's screen."""
    d = ("M120,260 C300,150 760,170 960,300 C1060,420 1010,640 1040,860 C1070,1100 980,1320 1020,1520 "
         "C1050,1700 860,1800 600,1790 C340,1780 120,1760 70,1560 C20,1360 110,1160 60,960 "
         "C10,760 40,420 120,260 Z")
    b = f'<path d="{d}" fill="{c("shadow")}" opacity="0.25" transform="translate(10,22)" filter="url(#soft)"/>'
    b += path(d, edge, sw=6)
    b += g(path(d, fill, sw=0), "translate(540,960) scale(0.96) translate(-540,-960)")
    b += g(path(d, dark, sw=0, extra='opacity="0.35"'), "translate(540,1020) scale(0.9,0.84) translate(-540,-960)")
    return b

def waves():
    b = ""
    for i, (x, y) in enumerate([(60, 120), (880, 140), (40, 1840), (940, 1860), (1000, 1000), (20, 700)]):
        b += path(f"M{x},{y} q12,-10 24,0 q12,10 24,0", "none", sw=0).replace(
            'fill="none"', f'fill="none" stroke="{c("white")}" stroke-width="4" stroke-linecap="round" opacity="0.6"')
    return b

def path_dots(points, colour):
    """The winding road from stage to stage."""
    d = f"M{f(points[0][0])},{f(points[0][1])} " + " ".join(
        f"Q{f((x0 + x1) / 2 + (60 if i % 2 else -60))},{f((y0 + y1) / 2)} {f(x1)},{f(y1)}"
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])))
    b = path(d, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("ink")}" stroke-width="30" stroke-linecap="round" opacity="0.25"')
    b += path(d, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c(colour)}" stroke-width="20" stroke-linecap="round" stroke-dasharray="2 30"')
    return b

# Stage places on a land's screen (from the screen's top-left), matching the layout of the map.
SLOTS = [(280, 1520), (790, 1260), (290, 980), (790, 700), (330, 440)]

def tree(x, y, s=1.0):
    return (rect(x - 6 * s, y - 10 * s, 12 * s, 30 * s, "wood_dark", sw=3) +
            circle(x, y - 26 * s, 26 * s, "grass_dark", sw=4) + circle(x - 8 * s, y - 34 * s, 10 * s, "hill_mid", sw=0))

def land_country():
    b = island("hill_mid", "hill_near", "earth_dark")
    b += path("M150,1700 C300,1500 500,1600 620,1380 C720,1200 600,1000 760,860 C880,760 960,640 980,520", "none", sw=0).replace(
        'fill="none"', f'fill="none" stroke="{c("blue")}" stroke-width="26" stroke-linecap="round" opacity="0.8"')
    for x, y in [(160, 600), (220, 660), (900, 980), (960, 1040), (130, 1250), (600, 1700), (680, 1740), (880, 1560),
                 (520, 300), (600, 340), (180, 900)]:
        b += tree(x, y)
    for x, y in [(430, 1150), (640, 560), (140, 400)]:
        b += ellipse(x, y, 70, 26, "gold", sw=3) + ellipse(x, y - 6, 50, 14, "gold_light", sw=0)
    b += path_dots(SLOTS, "earth_light")
    return b

def land_city():
    b = island("grey_light", "grey", "grey_dark")
    # streets in a grid and small blocks
    for y in (360, 620, 880, 1140, 1400, 1660):
        b += rect(80, y, 920, 18, "grey_dark", sw=0, extra='opacity="0.5"')
    for x in (200, 420, 660, 880):
        b += rect(x, 280, 18, 1460, "grey_dark", sw=0, extra='opacity="0.5"')
    for i, (x, y) in enumerate([(110, 300), (460, 650), (700, 920), (120, 1180), (700, 1440), (480, 1680), (900, 400),
                                (120, 760), (930, 1700), (560, 320)]):
        h = 60 + (i * 37) % 70
        b += rect(x, y, 80, h, "metal" if i % 2 else "blue_light", rx=6, sw=4)
        for wy in range(int(y + 12), int(y + h - 10), 20):
            b += rect(x + 14, wy, 14, 10, "gold_light", sw=0) + rect(x + 50, wy, 14, 10, "gold_light", sw=0)
    b += path_dots(SLOTS, "white")
    return b

def land_future():
    b = island("purple_light", "purple", "purple_dark")
    for x, y, r in [(180, 420, 60), (880, 900, 70), (160, 1260, 50), (880, 1640, 60), (560, 1780, 40)]:
        b += circle(x, y, r, "cyan_light", sw=4) + circle(x, y, r * 0.6, "cyan", sw=0, extra='opacity="0.6"')
    for x, y in [(540, 600), (620, 1120), (200, 1560), (950, 380)]:
        b += line(x, y, x, y - 90, "metal_dark", 6) + circle(x, y - 96, 12, "gold", sw=3)
    b += path_dots(SLOTS, "cyan_light")
    return b

# ---- stage plots and buildings -----------------------------------------------------------

PLOT = {"country": ("hill_near", "grass_dark", "earth"), "city": ("grey", "grey_dark", "metal"),
        "future": ("purple", "purple_dark", "cyan")}

def plot(land):
    top, side, rim = PLOT[land]
    b = shadow_ellipse(160, 250, 150, 40, 0.3)
    b += ellipse(160, 236, 150, 50, side) + ellipse(160, 220, 150, 50, top)
    b += ellipse(160, 220, 120, 36, rim, sw=0, extra='opacity="0.5"')
    return b

def outline():
    b = ellipse(160, 228, 156, 58, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("gold_light")}" stroke-width="22" opacity="0.6"')
    b += ellipse(160, 228, 152, 54, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("gold")}" stroke-width="10"')
    b += ellipse(160, 222, 150, 50, "gold_light", sw=4)
    b += ellipse(160, 222, 120, 36, "gold", sw=0, extra='opacity="0.5"')
    for x, y in [(30, 180), (290, 190), (60, 270), (262, 272)]:
        b += sparkle(x, y, 14, "gold_light")
    return b

def window_grid(x, y, w, h, cols, rows, colour="gold_light"):
    b = ""
    cw, rh = w / cols, h / rows
    for i in range(cols):
        for j in range(rows):
            b += rect(x + i * cw + cw * 0.2, y + j * rh + rh * 0.2, cw * 0.6, rh * 0.55, colour, sw=2)
    return b

def country_building(n):
    """A farm tower that grows with the stage number: wooden storeys, a red roof, a bolt sign."""
    storeys = 1 + n
    h = 26 * storeys + 30
    base_y = 220
    b = shadow_ellipse(120, base_y + 6, 80, 12, 0.3)
    body_x, body_w = 70, 100
    b += rect(body_x, base_y - h, body_w, h, "wood_light" if n % 2 else "wood", rx=4)
    for s in range(storeys):
        y = base_y - 30 - s * 26
        b += line(body_x, y, body_x + body_w, y, "wood_dark", 3)
        b += rect(body_x + 14, y - 20, 18, 14, "gold_light", sw=3) + rect(body_x + 68, y - 20, 18, 14, "gold_light", sw=3)
    b += rect(body_x + 38, base_y - 28, 24, 28, "wood_deep", rx=3, sw=3)
    roof = "roof_red" if n != 3 else "orange_dark"
    b += poly([(body_x - 16, base_y - h + 4), (120, base_y - h - 40 - 4 * n), (body_x + body_w + 16, base_y - h + 4)], roof)
    if n >= 2:
        b += rect(body_x + body_w - 6, base_y - 70, 40, 70, "wood", rx=3) + poly([(body_x + body_w - 12, base_y - 70), (body_x + body_w + 14, base_y - 96), (body_x + body_w + 40, base_y - 70)], "roof_red_dark")
    if n >= 4:
        b += line(40, base_y, 40, base_y - 120, "metal_dark", 6) + poly([(40, base_y - 120), (20, base_y - 96), (60, base_y - 96)], "metal", sw=3)
        for a in range(0, 360, 90):
            ra = math.radians(a + 20)
            b += line(40, base_y - 120, 40 + 26 * math.cos(ra), base_y - 120 + 26 * math.sin(ra), "metal_light", 6)
    b += circle(120, base_y - h - 8 - 2 * n, 14, "blue", sw=3) + bolt(120, base_y - h - 8 - 2 * n, 20, "gold", sw=2)
    return b

def city_building(n):
    """Glass towers, one more with each stage, the tallest in the middle."""
    base_y = 222
    b = shadow_ellipse(120, base_y + 4, 96, 12, 0.3)
    towers = [(42, 70 + 16 * n, "blue_light"), (92, 110 + 18 * n, "metal"), (150, 80 + 12 * n, "blue")][: 1 + min(n, 2)]
    if n == 1:
        towers = [(80, 130, "blue_light")]
    for i, (x, h, colour) in enumerate(towers):
        w = 56 if i != 1 else 62
        b += rect(x, base_y - h, w, h, colour, rx=4)
        b += window_grid(x + 4, base_y - h + 10, w - 8, h - 20, 3, max(2, int(h / 26)), "white" if colour == "blue" else "blue_dark")
        if n >= 4 and i == 1:
            b += line(x + w / 2, base_y - h, x + w / 2, base_y - h - 36, "metal_dark", 5) + circle(x + w / 2, base_y - h - 40, 6, "red", sw=2)
    if n == 5:
        b += rect(20, base_y - 40, 200, 40, "grey_light", rx=6) + rect(30, base_y - 30, 180, 10, "gold", sw=0)
    b += circle(196, base_y - 30, 16, "gold", sw=3) + bolt(196, base_y - 30, 22, "gold_light", sw=2)
    return b

def future_building(n):
    """A dome with spires and energy rings; each stage adds a spire or a ring."""
    base_y = 222
    b = shadow_ellipse(120, base_y + 4, 96, 12, 0.3)
    for i in range(min(n, 4)):
        x = 40 + i * 53
        h = 60 + ((i * 31 + n * 17) % 60)
        b += poly([(x - 10, base_y - 30), (x, base_y - 30 - h), (x + 10, base_y - 30)], "metal_light", sw=4)
        b += circle(x, base_y - 30 - h, 6, "cyan", sw=2)
    b += path(f"M30,{base_y} A90,{70 + 6 * n} 0 0 1 210,{base_y} Z", "cyan_light", sw=4)
    b += path(f"M60,{base_y} A60,{44 + 4 * n} 0 0 1 180,{base_y} Z", "cyan", sw=0, extra='opacity="0.6"')
    b += rect(24, base_y - 10, 192, 16, "purple_dark", rx=8)
    for k in range(1 + n // 2):
        ry = 16 + 6 * k
        b += ellipse(120, base_y - 70 - 10 * k, 100 - 12 * k, ry, "none", sw=0).replace(
            'fill="none"', f'fill="none" stroke="{c("gold")}" stroke-width="5" opacity="0.9"')
    b += bolt(120, base_y - 60, 40, "gold", sw=3)
    return b

BUILDERS = {"country": country_building, "city": city_building, "future": future_building}

def cover():
    b = shadow_ellipse(160, 240, 140, 30, 0.25)
    for x, y, r in [(90, 190, 60), (160, 160, 80), (236, 192, 58), (130, 214, 50), (200, 216, 52)]:
        b += circle(x, y, r, "white", sw=5)
    for x, y, r in [(90, 190, 56), (160, 160, 76), (236, 192, 54), (130, 214, 46), (200, 216, 48)]:
        b += circle(x, y, r, "white", sw=0)
    b += ellipse(160, 228, 120, 20, "cloud_shade", sw=0)
    return b

def lock_badge():
    b = shadow_ellipse(75, 84, 66, 66, 0.3)
    b += circle(75, 80, 64, "blue_dark", sw=4) + circle(75, 74, 62, "blue", sw=4)
    b += g(lock_body(), "translate(27,24)")
    return b

def price_plate():
    b = shadow_rect(4, 10, 292, 60, 30, 0.3)
    b += rect(20, 6, 274, 58, "ink", rx=29, sw=0, extra='opacity="0.75"') + rect(20, 6, 274, 58, "none", rx=29, sw=3)
    b += g(coin_body(), "translate(0,-4) scale(0.8)")
    return b

def land_lock(land):
    b = shadow_rect(30, 40, 470, 360, 40, 0.3)
    b += rect(20, 20, 480, 360, "cream", rx=40, sw=6) + rect(40, 40, 440, 320, "cream_dark", rx=30, sw=0)
    b += rect(20, 20, 480, 360, "none", rx=40, sw=0).replace('fill="none"', f'fill="none" stroke="{c("tan")}" stroke-width="10"')
    if land == "city":
        for i, (x, h) in enumerate([(90, 150), (150, 210), (220, 170), (290, 240), (360, 180), (420, 130)]):
            b += rect(x, 320 - h, 56, h, "blue_light" if i % 2 else "metal", rx=4, sw=4)
            b += window_grid(x + 4, 330 - h, 48, h - 30, 2, max(2, h // 40), "blue_dark")
    else:
        b += path("M110,320 A150,120 0 0 1 410,320 Z", "cyan_light", sw=5)
        for x, h in [(150, 120), (260, 190), (370, 130)]:
            b += poly([(x - 14, 300), (x, 300 - h), (x + 14, 300)], "metal_light", sw=4)
        b += ellipse(260, 240, 170, 30, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("gold")}" stroke-width="6"')
    b += g(lock_body(), "translate(200,150) scale(1.25)")
    return b

def land_banner():
    b = shadow_rect(30, 24, 560, 84, 20, 0.3)
    b += poly([(10, 30), (60, 30), (60, 100), (10, 100), (34, 65)], "orange_dark")
    b += poly([(610, 30), (560, 30), (560, 100), (610, 100), (586, 65)], "orange_dark")
    b += rect(50, 14, 520, 86, "orange", rx=16) + rect(70, 22, 480, 16, "orange_light", rx=8, sw=0, extra='opacity="0.8"')
    return b

# ---- statues -----------------------------------------------------------------------------

STATUES = {"stone": ("grey_light", "grey", "grey_dark"), "cupreous": ("orange_light", "orange_dark", "wood_dark"),
           "silvern": ("metal_light", "metal", "metal_dark"), "golden": ("gold_light", "gold", "gold_dark")}

def statue(light, mid, dark):
    """A miner raising an energy bolt, on a pedestal; 120 x 170, standing on its bottom centre."""
    b = shadow_ellipse(60, 166, 52, 6, 0.3)
    b += rect(14, 128, 92, 38, dark, rx=4) + rect(22, 120, 76, 14, mid, rx=3) + rect(20, 136, 80, 6, light, sw=0)
    # legs and body
    b += rect(42, 92, 14, 30, mid, rx=4, sw=3) + rect(64, 92, 14, 30, mid, rx=4, sw=3)
    b += rect(36, 56, 48, 42, mid, rx=12)
    b += rect(40, 60, 10, 30, light, rx=5, sw=0, extra='opacity="0.7"')
    # raised arm with the bolt
    b += path("M80,66 L100,40", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"')
    b += path("M80,66 L100,40", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c(mid)}" stroke-width="10" stroke-linecap="round"')
    b += bolt(104, 26, 40, light, sw=3)
    # other arm on the hip, the head with its helmet
    b += path("M38,66 Q22,78 36,90", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"')
    b += path("M38,66 Q22,78 36,90", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c(mid)}" stroke-width="8" stroke-linecap="round"')
    b += circle(60, 42, 16, mid) + path("M42,40 A18,18 0 0 1 78,40 Z", dark, sw=3) + circle(60, 30, 5, light, sw=2)
    b += sparkle(22, 50, 8, "white") + sparkle(96, 110, 6, "white")
    return b

# ---- small icons -------------------------------------------------------------------------

def shafts_icon():
    b = shadow_rect(16, 20, 66, 72, 8, 0.3)
    for i in range(3):
        y = 16 + i * 24
        b += rect(14, y, 68, 22, "wood" if i % 2 else "wood_light", rx=3, sw=3)
        b += rect(20, y + 5, 14, 12, "earth_deep", sw=0) + bolt(60, y + 11, 14, "gold", sw=1.5)
    return b

def worker_icon():
    b = shadow_ellipse(48, 88, 28, 6, 0.3)
    b += rect(26, 56, 44, 34, "navy_light", rx=12)
    b += circle(48, 44, 20, "skin")
    b += path("M26,42 A22,22 0 0 1 70,42 Z", "gold", sw=4) + rect(22, 38, 52, 8, "gold_dark", rx=4, sw=3)
    b += circle(48, 30, 5, "white", sw=2)
    return b

def stats_inner():
    b = rect(38, 40, 74, 72, "cream", rx=8, sw=4)
    for i, h in enumerate((22, 40, 30, 54)):
        b += rect(46 + i * 16, 104 - h, 12, h, ["green", "blue", "orange", "red"][i], sw=2.5)
    return b

def build():
    for land, drawer in (("country", land_country), ("city", land_city), ("future", land_future)):
        write(f"worldmap/land_{land}.svg", 1080, 1920, drawer(), "centre",
              f"World map: the {land} land's island, one screen of the map; stages stand on its road.", blur=10)
        write(f"worldmap/plot_{land}.svg", 320, 300, plot(land), "centre",
              f"Stage plot of the {land} land: the ground a stage's building stands on (tinted grey while closed).", blur=6)
        for n in range(1, 6):
            write(f"worldmap/stage_{land}_{n}.svg", 240, 240, BUILDERS[land](n), "centre",
                  f"Stage {land} {n} on the map: its building, standing at y 220.", blur=4)
            write(f"icons/{land}/{n}.svg", 96, 96, g(BUILDERS[land](n), "translate(0,-2) scale(0.4)"), "centre",
                  f"Statistics icon of stage {land} {n}: its map building.", blur=2)
        write(f"worldmap/land_lock_{land}.svg", 520, 420, land_lock(land), "centre",
              f"Land button of the {land} land: a sign with its skyline and a padlock; the price plate goes below.", blur=8) if land != "country" else None
    write("worldmap/outline.svg", 320, 300, outline(), "centre", "The current stage's plot: a glowing golden rim.", blur=6)
    write("worldmap/cover.svg", 320, 300, cover(), "centre", "Cloud that covers a hidden stage of an open land.", blur=6)
    write("worldmap/lock_badge.svg", 150, 150, lock_badge(), "centre", "Padlock on a blue disc: buys a stage for sale.", blur=4)
    write("worldmap/price_plate.svg", 300, 72, price_plate(), "centre", "Price plate with a coin; the amount is drawn right of it (x 66-290).", blur=4)
    write("worldmap/land_banner.svg", 620, 120, land_banner(), "centre", "Orange ribbon with a land's name (drawn by the game).", blur=5)
    for name, cols in STATUES.items():
        write(f"probs/statues/{name}.svg", 120, 170, statue(*cols), "bottom centre (60, 170)",
              f"Statue on the roof, {name}: a miner raising a bolt on a pedestal.", blur=3)
    write("icons/shafts.svg", 96, 96, shafts_icon(), "centre", "Stacked shaft floors (the number of shafts).", blur=2.5)
    write("icons/worker.svg", 96, 96, worker_icon(), "centre", "Miner's head and helmet (the number of workers).", blur=2.5)
    write("ui/roundbutton_statistics.svg", 150, 160, round_btn("green", stats_inner()), "centre",
          "Round button: statistics (a bar chart).", blur=4)
