from base import *
import random
from building import planks, post, pebbles
from characters import mini_battery

POND = (503, 290, 50, 11)  # centre and radii of the little pond in front of the fence

def pond():
    """The pond the stage's wave crests (water_wave) sway on."""
    x, y, rx, ry = POND
    b = ellipse(x, y + 2, rx + 6, ry + 4, "earth", sw=0)
    b += ellipse(x, y, rx, ry, "cyan", sw=3.5)
    b += ellipse(x - 8, y - 3, rx * 0.6, ry * 0.35, "cyan_light", sw=0, extra='opacity="0.7"')
    return b

def water_wave():
    w, h = 40, 12
    d = "M3,8 Q10,2 17,8 Q24,2 31,8 Q35,4 37,6"
    b = path(d, "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("white")}" stroke-width="3.5" stroke-linecap="round"')
    return w, h, b

def ground_floor():
    w, h = 1080, 360
    b = rect(0, 0, w, h, "sky_low", sw=0)
    # yard back wall: low wooden fence and bushes, open sky above
    for x in range(300, 700, 40):
        b += rect(x, 170, 24, 130, "wood_light", rx=4, sw=3)
        b += poly([(x, 172), (x + 12, 156), (x + 24, 172)], "wood_light", sw=3)
    b += rect(290, 200, 420, 14, "wood", sw=3) + rect(290, 260, 420, 14, "wood", sw=3)
    for x, r in ((330, 40), (420, 30), (600, 44), (680, 34)):
        b += circle(x, 300 - r * 0.6, r, "hill_near", sw=3.5)
    b += pond()
    # path the cargadores walk on
    b += rect(0, 300, w, 60, "earth_light", sw=0)
    b += rect(0, 300, w, 8, "earth", sw=0) + line(0, 300, w, 300, "ink", 3)
    b += pebbles(0, 312, w, 40, 30, 11, ("earth", "earth_dark"))
    return w, h, b

def elevator_house():
    w, h = 320, 320
    b = rect(0, 40, 300, 280, "roof_red", sw=4)
    for y in range(70, 300, 34):
        off = 0 if (y // 34) % 2 else 20
        for x in range(-20 + off, 300, 40):
            b += rect(max(x, 2), y, min(38, 298 - max(x, 2)), 30, "roof_red_dark", rx=3, sw=0, extra='opacity="0.45"')
    # doorway the car descends into
    b += rect(20, 40, 200, 250, "rock_deep", sw=4)
    b += rect(30, 40, 180, 250, "rock_dark", sw=0, extra='opacity="0.6"')
    for x in (26, 202):
        b += rect(x, 40, 12, 250, "metal", sw=3)
    # lintel up to the top edge, so the house meets the shaft above it (or the sky) without a gap
    b += rect(0, 2, 320, 52, "wood_dark", rx=6)
    b += rect(6, 8, 308, 8, "wood", rx=4, sw=0, extra='opacity="0.7"')
    # unloading platform on the right where the stock waits
    b += rect(214, 250, 106, 40, "wood", rx=4)
    b += rect(214, 250, 106, 8, "wood_light", sw=0)
    b += mini_battery(246, 228, 1.0, -4) + mini_battery(282, 228, 1.0, 5) + mini_battery(264, 192, 1.0, 2)
    b += rect(0, 290, 320, 30, "rock", sw=4)
    b += "".join(rect(x, 294, 14, 22, "gold", sw=0) for x in range(8, 320, 30))
    return w, h, b

def warehouse():
    w, h = 440, 360
    b = shadow_rect(20, h - 30, 410, 30, 10, 0.3)
    b += rect(20, 110, 400, 240, "wood_light", sw=4)
    for x in range(40, 420, 32):
        b += line(x, 114, x, 346, "wood", 3)
    b += poly([(0, 126), (220, 20), (440, 126)], "roof_red", sw=5)
    b += poly([(30, 118), (220, 34), (410, 118)], "roof_red_dark", sw=0, extra='opacity="0.4"')
    b += rect(0, 118, 440, 18, "roof_red_dark", rx=6, sw=4)
    # the fascia board under the gable, where the warehouse's buttons are mounted
    b += rect(16, 38, 412, 92, "wood_dark", rx=14, sw=4) + rect(28, 46, 388, 10, "wood", rx=5, sw=0, extra='opacity="0.7"')
    for x in (30, 414):
        b += circle(x, 100, 5, "metal", sw=2)
    b += circle(220, 86, 26, "cream", sw=4) + g(bolt(0, 0, 38, "gold", sw=3), "translate(220,86)")
    # big door, open, with piled batteries inside
    b += rect(120, 170, 200, 180, "wood_deep", sw=4)
    b += rect(130, 180, 180, 170, "earth_deep", sw=0)
    for i, (x, y) in enumerate([(160, 326), (196, 326), (232, 326), (268, 326), (178, 290), (214, 290), (250, 290), (196, 254), (232, 254)]):
        b += mini_battery(x, y, 1.0, [-3, 4, -2, 3][i % 4])
    b += path("M120,170 L60,190 V340 L120,350 Z", "wood", sw=4) + path("M320,170 L380,190 V340 L320,350 Z", "wood", sw=4)
    b += line(66, 200, 114, 340, "wood_dark", 5) + line(374, 200, 326, 340, "wood_dark", 5)
    b += rect(110, 156, 220, 20, "wood_dark", rx=4)
    return w, h, b

def roof():
    w, h = 1080, 320
    b = ""
    # gable over the elevator column with the winch wheel
    b += poly([(-10, 250), (120, 120), (250, 250)], "roof_red", sw=5)
    b += poly([(24, 236), (120, 146), (216, 236)], "cream", sw=4)
    b += circle(120, 200, 30, "metal", sw=4) + circle(120, 200, 22, "metal_dark", sw=0) + circle(120, 200, 8, "metal_light", sw=3)
    for a in range(0, 360, 60):
        ra = math.radians(a)
        b += line(120, 200, 120 + 22 * math.cos(ra), 200 + 22 * math.sin(ra), "metal", 4)
    b += line(120, 230, 120, 320, "ink", 4)
    # roof terrace
    b += rect(240, 230, 840, 30, "wood_dark", sw=4)
    b += rect(0, 250, 1080, 70, "wood", sw=4)
    b += rect(0, 250, 1080, 10, "wood_light", sw=0) + line(0, 250, 1080, 250, "ink", 4)
    for x in range(40, 1080, 80):
        b += circle(x, 290, 5, "wood_deep", sw=0)
    # big energy sign
    b += rect(430, 170, 12, 62, "metal_dark", sw=3) + rect(640, 170, 12, 62, "metal_dark", sw=3)
    b += shadow_rect(396, 50, 296, 140, 24, 0.3)
    b += rect(390, 40, 300, 140, "blue", rx=24, sw=5)
    b += rect(402, 52, 276, 116, "blue_dark", rx=16, sw=0)
    for x in range(416, 680, 22):
        b += circle(x, 46, 4, "gold_light", sw=0)
    b += g(bolt(0, 0, 120, "gold", sw=5), "translate(540,110)")
    b += sparkle(470, 80, 12) + sparkle(616, 140, 9)
    # solar panels
    for x in (760, 900):
        b += poly([(x, 232), (x + 18, 170), (x + 128, 170), (x + 110, 232)], "blue_dark", sw=4)
        b += line(x + 9, 201, x + 119, 201, "blue_light", 3) + line(x + 55, 232, x + 73, 170, "blue_light", 3)
        b += line(x + 55, 232, x + 55, 250, "metal_dark", 6)
    # flag
    b += line(300, 250, 300, 120, "metal_dark", 6)
    b += path("M303,122 Q330,112 356,126 Q380,138 404,128 V172 Q380,182 356,170 Q330,158 303,168 Z", "green", sw=4)
    b += g(bolt(0, 0, 34, "gold", sw=2.5), "translate(352,148)")
    return w, h, b

def sky():
    w, h = 1080, 1920
    defs = lingrad("sky", [(0, "sky_top"), (0.6, "sky_mid"), (1, "sky_low")])
    b = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    b += f'<circle cx="860" cy="260" r="170" fill="{c("gold_light")}" opacity="0.35"/>'
    b += circle(860, 260, 96, "gold_light", sw=0) + circle(860, 260, 78, "gold", sw=0, extra='opacity="0.6"')
    def cloud(x, y, s):
        parts = [(0, 0, 50), (50, -24, 60), (110, 0, 46), (55, 14, 52)]
        cb = "".join(circle(x + dx * s, y + dy * s + 8 * s, r * s, "cloud_shade", sw=0) for dx, dy, r in parts)
        cb += "".join(circle(x + dx * s, y + dy * s, r * s, "white", sw=0) for dx, dy, r in parts)
        return cb
    for x, y, s in ((120, 300, 1.0), (560, 520, 0.8), (760, 880, 1.1), (90, 1080, 0.7), (420, 1320, 0.9), (860, 1560, 0.75)):
        b += cloud(x, y, s)
    return w, h, b, defs

def hills():
    w, h = 1080, 700
    b = path("M0,700 V300 Q160,180 340,280 Q520,140 720,260 Q900,170 1080,250 V700 Z", "hill_far", sw=0)
    b += path("M0,700 V420 Q200,300 420,400 Q640,290 860,380 Q980,330 1080,360 V700 Z", "hill_far_dark", sw=0)
    r = random.Random(4)
    for _ in range(14):
        x = r.randint(20, 1060); y = r.randint(430, 640)
        b += line(x, y, x, y + 20, "wood_dark", 4) + circle(x, y - 4, 14, "hill_mid", sw=0)
    return w, h, b

def midground():
    w, h = 1080, 600
    b = path("M0,600 V260 Q260,150 520,250 Q780,160 1080,240 V600 Z", "hill_mid", sw=0)
    b += path("M0,600 V380 Q300,300 600,370 Q860,300 1080,350 V600 Z", "hill_near", sw=0)
    # fields with golden stripes
    b += path("M600,420 Q760,380 960,400 L1000,500 Q780,480 620,520 Z", "gold", sw=0, extra='opacity="0.75"')
    for i in range(5):
        b += path(f"M{610+i*8},{440+i*18} Q{770},{404+i*18} {970+i*6},{418+i*18}", "none", sw=0).replace('fill="none"',
            f'fill="none" stroke="{c("gold_dark")}" stroke-width="3" opacity="0.7"')
    def tree(x, y, s):
        tb = rect(x - 8 * s, y - 40 * s, 16 * s, 44 * s, "wood_dark", rx=4, sw=3)
        tb += circle(x, y - 70 * s, 42 * s, "grass_dark", sw=3.5) + circle(x - 22 * s, y - 54 * s, 28 * s, "grass_dark", sw=3.5)
        tb += circle(x + 24 * s, y - 56 * s, 30 * s, "grass_dark", sw=3.5)
        tb += circle(x - 10 * s, y - 82 * s, 20 * s, "hill_near", sw=0, extra='opacity="0.8"')
        return tb
    for x, y, s in ((90, 330, 1.0), (230, 290, 0.8), (470, 300, 0.9), (900, 300, 1.1), (1030, 320, 0.8), (160, 470, 1.3), (380, 430, 1.0)):
        b += tree(x, y, s)
    # fence
    for x in range(0, 1080, 60):
        b += rect(x + 10, 540, 14, 60, "wood_light", rx=3, sw=3)
    b += rect(0, 556, 1080, 10, "wood_light", sw=3) + rect(0, 580, 1080, 10, "wood_light", sw=3)
    return w, h, b

def ground():
    w, h = 1080, 300
    b = rect(0, 0, w, h, "earth", sw=0)
    b += pebbles(0, 50, w, 240, 60, 8, ("earth_dark", "earth_light"))
    b += rect(0, 0, w, 40, "hill_near", sw=0)
    b += path("M0,40 " + " ".join(f"Q{x+15},{60} {x+30},40" for x in range(0, 1080, 30)) + " V0 H0 Z", "hill_near", sw=0)
    b += rect(0, 0, w, 12, "green_light", sw=0, extra='opacity="0.6"')
    b += line(0, 1, w, 1, "ink", 3)
    return w, h, b

def build():
    w, h, b = ground_floor()
    write("country/ground_floor.svg", w, h, b, "top left (0, 0)", "Ground level under the shafts: yard fence, bushes, walking path (path top at y 300).")
    w, h, b = water_wave()
    write("country/water_wave.svg", w, h, b, "centre", "A wave crest on the pond of the ground level (every land's); sways sideways.")
    w, h, b = elevator_house()
    write("country/elevator_house.svg", w, h, b, f"bottom left (0, {h})", "Elevator house: doorway where the car unloads, unloading platform with waiting batteries; place at (0, 320) of the ground floor.")
    w, h, b = warehouse()
    write("country/warehouse.svg", w, h, b, f"bottom right ({w}, {h})", "Warehouse barn with an open door and battery piles; place at (1080, 330) of the ground floor.", blur=5)
    w, h, b = roof()
    write("country/roof.svg", w, h, b, f"bottom left (0, {h})", "Roof on top of the highest shaft: winch gable over the elevator, energy sign, solar panels, flag.", blur=5)
    w, h, b, d = sky()
    write("country/background_sky.svg", w, h, b, "top left (0, 0)", "Parallax layer 0: sky gradient, sun, clouds (full screen).", defs=d)
    w, h, b = hills()
    write("country/background_hills.svg", w, h, b, f"bottom left (0, {h})", "Parallax layer 1: distant hills with small trees.")
    w, h, b = midground()
    write("country/background_midground.svg", w, h, b, f"bottom left (0, {h})", "Parallax layer 2: near hills, trees, golden field, fence.")
    w, h, b = ground()
    write("country/ground.svg", w, h, b, "top left (0, 0)", "Soil under the ground level with a grass edge (foreground base).")
