from base import *
import random
from characters import mini_battery

SW, SH_ = 1080, 300
FLOOR_Y = 262
COL_W = 240

def planks(x0, y0, w, h, step=90, seed=1):
    b = rect(x0, y0, w, h, "wood", sw=0)
    b += rect(x0, y0, w, 8, "wood_light", sw=0)
    b += rect(x0, y0 + h - 8, w, 8, "wood_dark", sw=0)
    x = x0 + step / 2
    r = random.Random(seed)
    while x < x0 + w:
        b += line(x, y0 + 10, x, y0 + h - 10, "wood_dark", 3)
        b += circle(x - 8, y0 + 18, 2.5, "wood_deep", sw=0) + circle(x + 8, y0 + 18, 2.5, "wood_deep", sw=0)
        x += step + r.randint(-10, 10)
    b += line(x0, y0 + 1, x0 + w, y0 + 1, "ink", 3) + line(x0, y0 + h - 1, x0 + w, y0 + h - 1, "ink", 3)
    return b

def post(x, y, w, h, fill="wood"):
    b = rect(x, y, w, h, fill, sw=3)
    b += rect(x + 3, y + 2, 5, h - 4, "wood_light", sw=0, extra='opacity="0.8"')
    return b

def pebbles(x0, y0, w, h, n, seed, cols=("earth", "earth_dark")):
    r = random.Random(seed); b = ""
    for _ in range(n):
        x = x0 + r.random() * w; y = y0 + r.random() * h; rr = 3 + r.random() * 6
        b += ellipse(x, y, rr * 1.4, rr, r.choice(cols), sw=0, extra='opacity="0.6"')
    return b

def shaft_floor():
    b = rect(0, 0, SW, SH_, "earth_deep", sw=0)
    # elevator column: dark back, rails, cross bars
    b += rect(0, 0, COL_W, FLOOR_Y, "rock_deep", sw=0)
    b += rect(10, 0, COL_W - 20, FLOOR_Y, "rock_dark", sw=0, extra='opacity="0.6"')
    for y in (40, 150):
        b += line(24, y, COL_W - 24, y + 90, "rock_deep", 8) + line(COL_W - 24, y, 24, y + 90, "rock_deep", 8)
    for x in (14, COL_W - 26):
        b += rect(x, -4, 12, SH_ + 8, "metal", sw=3) + rect(x + 3, -4, 3, SH_ + 8, "metal_light", sw=0)
    # tunnel room
    b += rect(COL_W + 22, 18, SW - COL_W - 36, FLOOR_Y - 18, "earth_light", rx=0, sw=0)
    b += pebbles(COL_W + 30, 30, SW - COL_W - 60, FLOOR_Y - 60, 46, 3)
    b += path(f"M{COL_W+22},{FLOOR_Y} V60 Q{COL_W+22},30 {COL_W+60},30 H{SW-60} Q{SW-14},30 {SW-14},60 V{FLOOR_Y} Z",
              "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("earth")}" stroke-width="22" opacity="0.7"')
    # wooden frames holding the ceiling
    for x in (560, 820):
        b += post(x - 11, 30, 22, FLOOR_Y - 30)
        b += path(f"M{x-11},{70} L{x-50},{32} H{x-30} L{x-11},{50} Z", "wood", sw=3)
        b += path(f"M{x+11},{70} L{x+50},{32} H{x+30} L{x+11},{50} Z", "wood", sw=3)
    # lanterns with a warm glow
    for x in (430, 690, 950):
        b += f'<circle cx="{x}" cy="70" r="46" fill="{c("gold_light")}" opacity="0.35"/>'
        b += line(x, 18, x, 48, "ink", 3)
        b += rect(x - 11, 48, 22, 30, "gold_light", rx=6, sw=3) + rect(x - 13, 44, 26, 7, "wood_deep", rx=3, sw=2.5)
    # ceiling beam and outer frame
    b += rect(0, 0, SW, 20, "wood_dark", sw=0) + rect(0, 14, SW, 6, "wood_deep", sw=0)
    b += line(0, 20, SW, 20, "ink", 3)
    b += post(COL_W, 0, 22, FLOOR_Y) + post(SW - 16, 0, 16, FLOOR_Y, "wood_dark")
    for y in (40, 130, 220):
        b += circle(COL_W + 11, y, 3.5, "metal_dark", sw=2)
    b += planks(COL_W, FLOOR_Y, SW - COL_W, SH_ - FLOOR_Y, seed=5)
    # landing sill at the elevator column
    b += rect(0, FLOOR_Y + 16, COL_W, 22, "rock_dark", sw=3)
    b += "".join(rect(x, FLOOR_Y + 18, 14, 18, "gold", sw=0) for x in range(6, COL_W, 28))
    return b

def rock_wall():
    w, h = 230, FLOOR_Y - 18
    b = ""
    b += path(f"M{w},0 H90 Q70,30 86,60 Q50,80 62,120 Q30,150 48,190 Q20,215 36,{h} H{w} Z", "rock_dark", sw=4)
    b += path(f"M{w},0 H118 Q100,40 114,70 Q80,96 96,130 Q66,160 84,200 Q70,220 80,{h} H{w} Z", "rock", sw=0)
    boulders = [(150, 40, 34, 26, "rock_light"), (196, 100, 30, 34, "rock"), (120, 150, 38, 28, "rock_light"),
                (190, 200, 36, 30, "rock_light"), (80, 215, 30, 22, "rock"), (210, 20, 24, 20, "rock_dark")]
    for x, y, rx, ry, col in boulders:
        b += ellipse(x, y, rx, ry, col, sw=3.5)
        b += ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.2, "white", sw=0, extra='opacity="0.25"')
    # energy crystals with glow
    crystals = [(110, 96, 1.0, -18), (168, 160, 1.25, 12), (150, 230, 0.8, -8), (206, 60, 0.9, 20), (88, 180, 0.7, -30)]
    for x, y, s, rot in crystals:
        b += f'<circle cx="{x}" cy="{y}" r="{f(34*s)}" fill="{c("gold_light")}" opacity="0.3"/>'
        cr = poly([(0, -30), (10, -8), (8, 14), (-8, 14), (-10, -8)], "gold", sw=3.5)
        cr += poly([(0, -30), (10, -8), (0, -4)], "gold_light", sw=0)
        cr += poly([(-10, -8), (0, -4), (-8, 14)], "gold_dark", sw=0)
        cr += poly([(14, -4), (22, 6), (20, 18), (10, 18), (8, 6)], "gold_dark", sw=3)
        b += g(cr, f"translate({x},{y}) rotate({rot}) scale({s})")
    b += sparkle(130, 70, 8) + sparkle(186, 140, 6) + sparkle(176, 212, 7)
    return w, h, b

def crane_body():
    w, h = 240, 240
    b = shadow_rect(20, h - 20, 200, 24, 8, 0.3)
    # dock platform
    b += rect(40, h - 70, 160, 66, "wood", rx=6)
    b += line(44, h - 54, 196, h - 54, "wood_dark", 3) + line(44, h - 30, 196, h - 30, "wood_dark", 3)
    b += rect(40, h - 76, 160, 12, "wood_light", rx=4, sw=3)
    # crane post and jib over the elevator
    b += rect(188, 24, 26, h - 28, "crane", rx=4)
    for y in range(40, h - 60, 36):
        b += line(190, y, 212, y + 30, "crane_dark", 4) + line(212, y, 190, y + 30, "crane_dark", 4)
    b += rect(8, 22, 214, 20, "crane", rx=5)
    for x in range(20, 190, 30):
        b += line(x, 25, x + 24, 39, "crane_dark", 4)
    b += circle(201, 32, 9, "metal", sw=3)
    b += rect(176, h - 18, 50, 16, "grey_dark", rx=3, sw=3)
    # hook
    b += line(34, 42, 34, 110, "ink", 3)
    b += rect(24, 104, 20, 12, "metal_dark", rx=3, sw=3)
    b += path("M34,116 V128 a9,9 0 1 1 -12,-4", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"')
    # crate waiting on the dock
    b += rect(78, h - 124, 64, 50, "wood_light", rx=4)
    b += line(80, h - 122, 140, h - 76, "wood", 5) + line(140, h - 122, 80, h - 76, "wood", 5)
    b += rect(78, h - 124, 64, 50, "none", rx=4)
    b += g(bolt(0, 0, 34, "gold", sw=3), f"translate(110,{h-99})")
    return w, h, b

def battery(level):
    w, h = 90, 130
    b = shadow_ellipse(45, h - 6, 38, 7, 0.3)
    if level == 4:
        b += f'<ellipse cx="45" cy="70" rx="46" ry="62" fill="{c("gold_light")}" opacity="0.55" filter="url(#soft)"/>'
    b += rect(31, 6, 28, 14, "metal_dark", rx=4, sw=3.5)
    b += rect(12, 16, 66, 106, "metal", rx=14)
    b += rect(20, 24, 50, 90, "rock_deep", rx=8, sw=0)
    if level:
        fh = 90 * level / 4
        b += rect(20, 24 + 90 - fh, 50, fh, "gold", rx=8, sw=0)
        b += rect(20, 24 + 90 - fh, 14, fh, "gold_light", rx=7, sw=0, extra='opacity="0.8"')
        b += rect(20, 24 + 90 - fh, 50, 5, "gold_light", rx=2, sw=0)
    for i in range(1, 4):
        b += line(20, 24 + 90 * i / 4, 70, 24 + 90 * i / 4, "metal", 3, 'opacity="0.8"')
    b += bolt(45, 69, 54, "white" if level else "grey_dark", sw=3)
    b += rect(14, 18, 10, 100, "white", rx=5, sw=0, extra='opacity="0.35"')
    if level == 4:
        b += sparkle(14, 26, 10) + sparkle(80, 50, 8) + sparkle(76, 104, 6)
    return w, h, b

def number_plate():
    w, h = 110, 70
    b = shadow_rect(6, 10, 98, 58, 12, 0.3)
    b += rect(5, 5, 100, 58, "wood", rx=12)
    b += rect(15, 14, 80, 40, "cream", rx=8, sw=3)
    for x, y in ((11, 11), (99, 11), (11, 57), (99, 57)):
        b += circle(x, y, 3, "metal", sw=1.5)
    return w, h, b

def stock_plate(w=300, h=70):
    """A wooden plate with a coin at its left and a dark field for the amount (x 58 to w - 16)."""
    r = (h - 12) / 2
    cy = 5 + r
    b = shadow_rect(6, 10, w - 12, h - 12, r, 0.3)
    b += rect(5, 5, w - 10, h - 12, "wood_deep", rx=r)
    b += rect(h * 0.83, 14, w - h * 0.83 - 16, h - 30, "ink", rx=(h - 30) / 2, sw=0, extra='opacity="0.55"')
    cr = r * 0.83
    b += circle(5 + r, cy, cr, "gold_dark", sw=3.5) + circle(5 + r, cy, cr * 0.7, "gold", sw=0) + bolt(5 + r, cy, cr * 1.08, "gold_light", sw=2.5)
    return w, h, b

# ---- elevator ----
CW, CH = 200, 230

def elevator_car():
    b = shadow_rect(14, 30, 176, 196, 12, 0.25)
    b += rect(22, 34, 156, 170, "rock_dark", rx=6, sw=3, extra='opacity="0.7"')
    for x in range(40, 170, 26):
        b += line(x, 40, x, 198, "rock_deep", 4, 'opacity="0.6"')
    # hanger
    b += path("M100,2 L36,30 H164 Z", "metal_dark", sw=4)
    b += circle(100, 10, 9, "metal", sw=4) + circle(100, 10, 3, "ink", sw=0)
    b += rect(12, 24, 176, 20, "gold", rx=6)
    b += "".join(poly([(x, 26), (x + 12, 26), (x + 2, 42), (x - 10, 42)], "ink", sw=0, extra='opacity="0.85"') for x in range(26, 186, 26))
    b += rect(12, 24, 176, 20, "none", rx=6)
    # side posts
    for x in (12, 172):
        b += rect(x, 40, 16, 168, "metal", rx=4) + rect(x + 4, 42, 4, 160, "metal_light", sw=0)
    # floor
    b += rect(6, 200, 188, 24, "wood", rx=6)
    b += rect(6, 200, 188, 7, "wood_light", rx=3, sw=0)
    b += line(60, 208, 60, 222, "wood_dark", 3) + line(140, 208, 140, 222, "wood_dark", 3)
    b += rect(6, 200, 188, 24, "none", rx=6)
    return b

def elevator_fill(n):
    if n == 0:
        return ""
    rows = {1: [(4,)], 2: [(4,), (3,)], 3: [(4,), (4,), (3,)]}[n]
    b = ""
    for r, (count,) in enumerate(rows):
        y = 200 - 20 - r * 38
        start = 100 - (count - 1) * 17
        for k in range(count):
            b += mini_battery(start + k * 34, y, 1.0, rot=[-4, 3, -2, 5][(k + r) % 4])
    if n == 3:
        b += sparkle(40, 86, 9) + sparkle(160, 100, 7)
    return b

def rope_tile():
    w, h = 16, 40
    b = rect(2, -2, 12, h + 4, "tan", sw=0)
    for y in range(-20, 60, 10):
        b += poly([(2, y), (14, y - 8), (14, y - 3), (2, y + 5)], "tan_dark", sw=0)
    b += line(2, -2, 2, h + 2, "ink", 3) + line(14, -2, 14, h + 2, "ink", 3)
    return w, h, b

def build():
    write("country/shaft_floor.svg", SW, SH_, shaft_floor(), "top left (0, 0)",
          "One shaft floor: elevator column (x 0-240, rails), tunnel room with lanterns, plank floor; top of floor planks at y 262.")
    w, h, b = rock_wall()
    write("country/shaft_rockwall.svg", w, h, b, f"bottom right ({w}, {h})",
          "Rock wall with glowing energy ore; place its bottom right at (1064, 262) in the shaft floor.")
    w, h, b = crane_body()
    write("country/shaft_crane.svg", w, h, b, f"bottom left (0, {h})",
          "Crane body: loading dock with a jib and hook over the elevator; place at (250, 262) in the shaft floor.", blur=4)
    for lv in range(5):
        w, h, b = battery(lv)
        write(f"country/shaft_battery_{lv}.svg", w, h, b, f"bottom centre ({w//2}, {h})",
              "Shaft battery, charge level 0 (empty) to 4 (full, glowing); frames cycle 0-4 while charging.", blur=4)
    w, h, b = number_plate()
    write("country/shaft_numberplate.svg", w, h, b, "centre", "Shaft number plate (blank, the game draws the number in the cream field).", blur=3)
    w, h, b = stock_plate()
    write("country/shaft_stockplate.svg", w, h, b, "centre", "Stock label plate with a coin at the left; the amount is drawn right of the coin (x 62-284).", blur=3)
    w, h, b = stock_plate(240, 48)
    write("country/house_stockplate.svg", w, h, b, "centre", "The elevator house's stock plate: a slimmer shaft plate; the amount is drawn right of the coin (x 40-224).", blur=3)
    write("country/elevator_car.svg", CW, CH, elevator_car(), "top centre (100, 0)",
          "Elevator car cage; the rope attaches at the ring (100, 10); floor top at y 200.", blur=4)
    names = ["empty", "third", "two-thirds", "full"]
    for n in range(4):
        write(f"country/elevator_fill_{n}.svg", CW, CH, elevator_fill(n), "top centre (100, 0)",
              f"Elevator load picture, {names[n]}; same canvas as the car, drawn over it.")
    w, h, b = rope_tile()
    write("country/elevator_rope.svg", w, h, b, "top centre (8, 0)", "Rope tile, repeats vertically (40 px period).")
