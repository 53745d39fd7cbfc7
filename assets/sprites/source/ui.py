from base import *
from icons import coin_body, diamond_body, gear_path, arrow_body

COLS = {"green": ("green_light", "green", "green_dark"), "blue": ("blue_light", "blue", "blue_dark"),
        "orange": ("orange_light", "orange", "orange_dark"), "grey": ("grey_light", "grey", "grey_dark"),
        "red": ("red_light", "red", "red_dark"), "purple": ("purple_light", "purple", "purple_dark")}

def pill(x, y, w, h, col, rx=None):
    lt, mid, dk = COLS[col]
    rx = h / 2 if rx is None else rx
    b = shadow_rect(x + 2, y + 10, w - 4, h, rx, 0.3)
    b += rect(x, y + 6, w, h - 6, dk, rx=rx, sw=4)
    b += rect(x, y, w, h - 10, mid, rx=rx, sw=4)
    b += rect(x + rx * 0.5, y + 7, w - rx, (h - 10) * 0.3, lt, rx=(h - 10) * 0.15, sw=0, extra='opacity="0.8"')
    return b

def round_btn(col, inner):
    lt, mid, dk = COLS[col]
    b = shadow_ellipse(75, 82, 66, 66, 0.3)
    b += circle(75, 79, 66, dk, sw=4) + circle(75, 73, 64, mid, sw=4)
    b += path("M30,50 A50,50 0 0 1 120,50", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c(lt)}" stroke-width="8" stroke-linecap="round" opacity="0.8"')
    return b + inner

def map_inner():
    b = poly([(34, 48), (60, 40), (90, 48), (116, 40), (116, 100), (90, 108), (60, 100), (34, 108)], "cream", sw=4)
    b += line(60, 40, 60, 100, "tan", 3) + line(90, 48, 90, 108, "tan", 3)
    b += path("M44,88 Q70,60 100,80", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("red")}" stroke-width="4" stroke-dasharray="6 6"')
    b += path("M100,82 C92,72 86,66 86,58 A14,14 0 0 1 114,58 C114,66 108,72 100,82Z", "red", sw=3.5) + circle(100, 58, 5, "white", sw=0)
    return b

def wheel_inner():
    b = ""
    cols = ["red", "gold", "blue", "green", "orange", "purple", "red", "gold"]
    for i in range(8):
        a1 = math.radians(i * 45 - 90); a2 = math.radians(i * 45 - 45)
        b += path(f"M75,73 L{f(75+40*math.cos(a1))},{f(73+40*math.sin(a1))} A40,40 0 0 1 {f(75+40*math.cos(a2))},{f(73+40*math.sin(a2))} Z", cols[i], sw=0)
    b += circle(75, 73, 40, "none", sw=5) + circle(75, 73, 9, "gold", sw=3.5)
    b += poly([(75, 40), (66, 24), (84, 24)], "white", sw=3.5)
    return b

def shop_inner():
    b = path("M42,58 H108 L102,110 H48 Z", "orange", sw=4)
    b += path("M58,60 V48 A17,17 0 0 1 92,48 V60", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"')
    b += rect(42, 58, 66, 12, "orange_dark", sw=0, extra='opacity="0.5"')
    b += g(bolt(0, 0, 34, "gold", sw=3), "translate(75,88)")
    return b

def skills_inner():
    b = path("M64,32 H86 V58 L110,100 A8,8 0 0 1 103,112 H47 A8,8 0 0 1 40,100 L64,58 Z", "white", sw=4)
    b += path("M52,88 H98 L106,102 A4,4 0 0 1 102,106 H48 A4,4 0 0 1 44,102 Z", "green_light", sw=0)
    b += rect(60, 26, 30, 10, "metal", rx=4, sw=3.5)
    b += circle(66, 96, 4, "white", sw=0) + circle(84, 92, 3, "white", sw=0)
    return b

def settings_inner():
    return poly(gear_path(75, 73, 38, 28, 8), "metal_light", sw=4) + circle(75, 73, 13, "grey_dark", sw=4)

def ads_inner():
    b = rect(34, 44, 82, 60, "white", rx=12, sw=4)
    b += poly([(66, 58), (66, 90), (92, 74)], "red", sw=3.5)
    b += rect(58, 104, 34, 8, "white", rx=4, sw=3)
    return b

def tile(face, lip, light):
    """An 80 x 80 button tile with a darker lower lip and a highlight."""
    b = shadow_rect(6, 12, 70, 66, 18, 0.3) + rect(4, 8, 72, 68, lip, rx=18) + rect(4, 4, 72, 66, face, rx=18)
    return b + rect(14, 10, 52, 12, light, rx=6, sw=0, extra='opacity="0.7"')

def board(w, h, icon_svg, icon_scale):
    b = shadow_rect(8, 10, w - 12, h - 12, (h - 12) / 2, 0.3)
    b += rect(h * 0.4, 10, w - h * 0.45, h - 20, "ink", rx=(h - 20) / 2, sw=0, extra='opacity="0.6"')
    b += rect(h * 0.4, 10, w - h * 0.45, h - 20, "none", rx=(h - 20) / 2, sw=3)
    b += g(icon_svg, f"translate(0,{f((h - 96 * icon_scale) / 2)}) scale({icon_scale})")
    return b

def build():
    for col in ("green", "blue", "orange", "grey"):
        what = "Disabled button" if col == "grey" else f"{col.capitalize()} button"
        write(f"ui/button_{col}.svg", 360, 140, pill(6, 6, 348, 124, col, rx=36),
              "centre", f"{what}: rounded, darker lower lip, soft shadow; label drawn by the game.", blur=4)
    rnd = [("map", "blue", map_inner(), "world map"), ("wheel", "purple", wheel_inner(), "lucky wheel / casino"),
           ("shop", "orange", shop_inner(), "shop"), ("skills", "green", skills_inner(), "skills / laboratory"),
           ("settings", "grey", settings_inner(), "settings"), ("ads", "red", ads_inner(), "watch an ad")]
    for name, col, inner, what in rnd:
        write(f"ui/roundbutton_{name}.svg", 150, 160, round_btn(col, inner), "centre", f"Bottom bar round button: {what}.", blur=4)
    bar = rect(0, 20, 1080, 200, "wood", sw=0) + rect(0, 20, 1080, 14, "wood_light", sw=0) + line(0, 20, 1080, 20, "ink", 4)
    bar = shadow_rect(0, 8, 1080, 40, 0, 0.3) + bar + rect(20, 50, 1040, 150, "wood_dark", rx=30, sw=0, extra='opacity="0.5"')
    write("ui/bottombar.svg", 1080, 220, bar, "bottom left (0, 220)", "Bottom bar background behind the round buttons.", blur=6)
    write("ui/hud_cashboard.svg", 440, 110, board(440, 110, coin_body(), 1.05), "left centre (0, 55)", "Cash board: coin and a dark pill for the amount (x 110-430).", blur=4)
    write("ui/hud_diamondboard.svg", 320, 110, board(320, 110, diamond_body(), 1.0), "left centre (0, 55)", "Diamonds board: diamond and a pill for the count.", blur=4)
    from icons import clock_body
    write("ui/hud_idleboard.svg", 440, 90, board(440, 90, clock_body(), 0.85), "left centre (0, 45)", "Idle-rate board: clock and a pill for the rate per second.", blur=4)
    # the stage's level button: the tile with the arrow, and tucked behind its right edge the badge for the level
    lv = shadow_rect(66, 14, 170, 56, 28, 0.3)
    lv += rect(58, 10, 178, 56, "green_dark", rx=28, sw=4) + rect(84, 18, 142, 40, "ink", rx=20, sw=0, extra='opacity="0.45"')
    lv += tile("green", "green_dark", "green_light") + g(arrow_body("gold", "gold_light"), "translate(11,7) scale(0.6)")
    write("ui/button_level.svg", 240, 80, lv, "centre", "Stage level button: green tile with a golden up arrow and a badge on its right for the level (text field x 84-226).", blur=4)
    write("ui/button_auto.svg", 80, 80, tile("orange", "orange_dark", "orange_light"), "centre", "Stage automation button: orange tile; the gear icon is drawn over it.", blur=4)
    cd = shadow_rect(6, 10, 86, 36, 18, 0.3) + rect(4, 4, 88, 40, "ink", rx=20, sw=0, extra='opacity="0.8"') + rect(4, 4, 88, 40, "none", rx=20, sw=3)
    write("ui/countdown_pill.svg", 96, 50, cd, "centre", "Automation countdown: a dark pill that takes the automation button's place; the time is drawn on it.", blur=3)
    # the top bar behind the cash, rate and diamond boards
    tb = shadow_rect(0, 266, 1080, 20, 0, 0.35)
    tb += rect(0, 0, 1080, 272, "wood_deep", sw=0)
    tb += "".join(line(0, y, 1080, y, "wood_dark", 3, extra='opacity="0.7"') for y in (68, 136, 204))
    tb += rect(0, 262, 1080, 14, "wood", sw=0) + line(0, 262, 1080, 262, "ink", 4) + line(0, 276, 1080, 276, "ink", 4)
    write("ui/hud_topbar.svg", 1080, 290, tb, "centre", "Top bar behind the cash, rate and diamond boards: dark planks with a trim at the lower edge (y 262-276).", blur=6)
    # new shaft sign
    ns = rect(60, 150, 22, 90, "wood_dark", sw=4) + rect(478, 150, 22, 90, "wood_dark", sw=4)
    ns += shadow_rect(20, 24, 520, 150, 24, 0.35)
    ns += rect(14, 14, 532, 156, "wood", rx=24, sw=5) + rect(30, 30, 500, 124, "gold", rx=16, sw=4)
    ns += "".join(poly([(x, 154), (x + 26, 154), (x + 46, 130), (x + 20, 130)], "ink", sw=0, extra='opacity="0.8"') for x in range(40, 500, 52))
    ns += rect(30, 30, 500, 124, "none", rx=16, sw=4)
    ns += circle(92, 82, 46, "green_dark", sw=4) + circle(92, 78, 44, "green", sw=4)
    ns += g(arrow_body("white", "grey_light"), "translate(60,44) scale(0.66)")
    ns += rect(156, 46, 358, 70, "cream", rx=14, sw=4)
    write("ui/button_newshaft.svg", 560, 240, ns, "bottom centre (280, 240)", "New-shaft build sign on posts: up arrow, cream field for the label and price.", blur=5)
    # dialogs
    pn = shadow_rect(14, 26, 832, 1080, 48, 0.35) + rect(10, 10, 840, 1080, "tan", rx=48, sw=5) + rect(28, 28, 804, 1044, "cream", rx=34, sw=3)
    write("ui/panel.svg", 860, 1110, pn, "centre", "Dialog panel: cream body with a tan frame and soft shadow (stretchable in the middle).", blur=8)
    gp = shadow_rect(14, 24, 932, 268, 40, 0.35) + rect(10, 10, 940, 270, "tan", rx=40, sw=5) + rect(26, 26, 908, 238, "cream", rx=28, sw=3)
    gp += rect(60, 214, 840, 4, "tan", rx=2, sw=0, extra='opacity="0.8"')
    write("ui/guide_dim.svg", 32, 32, rect(0, 0, 32, 32, "ink", sw=0), "centre", "Tutorial dimming: one flat dark tile, stretched over the screen and tinted translucent by the game.")
    write("ui/guide_panel.svg", 960, 300, gp, "centre", "Tutorial message panel: cream card with a tan frame; the message above the rule at y 214, the hint to go on below it.", blur=8)
    rb = path("M40,40 L0,40 L30,80 L0,120 H100 V40 Z", "orange_dark", sw=4) + path("M720,40 H760 L730,80 L760,120 H660 V40 Z", "orange_dark", sw=4)
    rb += shadow_rect(70, 18, 620, 110, 24, 0.3) + rect(60, 10, 640, 110, "orange", rx=24, sw=5)
    rb += rect(80, 20, 600, 30, "orange_light", rx=15, sw=0, extra='opacity="0.7"')
    write("ui/panel_header.svg", 760, 140, rb, "centre", "Header ribbon for a dialog title (title drawn by the game).", blur=4)
    cl = shadow_ellipse(50, 56, 42, 42, 0.3) + circle(50, 54, 42, "red_dark", sw=4) + circle(50, 50, 40, "red", sw=4)
    cl += line(34, 34, 66, 66, "ink", 16) + line(66, 34, 34, 66, "ink", 16) + line(34, 34, 66, 66, "white", 9) + line(66, 34, 34, 66, "white", 9)
    write("ui/button_close.svg", 100, 104, cl, "centre", "Close button: red disc with a white cross.", blur=3)
    row = shadow_rect(6, 10, 768, 140, 26, 0.2) + rect(4, 4, 772, 140, "cream_dark", rx=26, sw=3) + rect(20, 20, 120, 108, "white", rx=20, sw=3)
    write("ui/panel_row.svg", 780, 150, row, "centre", "Menu row: tinted card with an icon well at the left (x 20-140).", blur=3)
    write("ui/slider_track.svg", 560, 44, rect(4, 4, 552, 36, "ink", rx=18, sw=0, extra='opacity="0.45"') + rect(4, 4, 552, 36, "none", rx=18, sw=4),
          "left centre (0, 22)", "Slider track (empty part).")
    write("ui/slider_fill.svg", 560, 44, rect(4, 4, 552, 36, "green", rx=18) + rect(16, 8, 528, 10, "green_light", rx=5, sw=0),
          "left centre (0, 22)", "Slider fill (scale or clip horizontally).")
    kn = shadow_ellipse(38, 42, 32, 32, 0.3) + circle(38, 38, 32, "white", sw=4) + circle(38, 38, 18, "gold", sw=3)
    write("ui/slider_knob.svg", 76, 80, kn, "centre", "Slider knob.", blur=3)
    sw3 = rect(4, 4, 252, 76, "ink", rx=38, sw=0, extra='opacity="0.45"') + rect(4, 4, 252, 76, "none", rx=38, sw=4)
    for x in (42, 130, 218):
        sw3 += circle(x, 42, 8, "white", sw=0, extra='opacity="0.5"')
    write("ui/switch3_track.svg", 260, 84, sw3, "centre", "Three-position switch track; knob rests at x 42, 130 or 218.")
    write("ui/switch3_knob.svg", 84, 88, shadow_ellipse(42, 46, 34, 34, 0.3) + circle(42, 42, 34, "blue", sw=4) + circle(42, 36, 20, "blue_light", sw=0, extra='opacity="0.6"'),
          "centre", "Three-position switch knob.", blur=3)
    al = shadow_rect(14, 20, 940, 140, 36, 0.35) + rect(10, 10, 940, 140, "red", rx=36, sw=5) + rect(30, 20, 900, 36, "red_light", rx=18, sw=0, extra='opacity="0.5"')
    al += circle(84, 80, 44, "gold", sw=4) + rect(78, 52, 12, 36, "ink", rx=6, sw=0) + circle(84, 102, 7, "ink", sw=0)
    write("ui/alert_banner.svg", 960, 170, al, "centre", "Alert banner: red bar with a warning disc at the left; message drawn from x 150.", blur=5)
    pf = shadow_rect(6, 12, 708, 56, 28, 0.3) + rect(4, 4, 712, 60, "ink", rx=30, sw=0, extra='opacity="0.7"') + rect(4, 4, 712, 60, "none", rx=30, sw=4)
    write("ui/progressbar_frame.svg", 720, 72, pf, "left centre (0, 34)", "Progress bar frame; the fill sits at (12, 12).", blur=3)
    fl = rect(0, 0, 696, 44, "gold", rx=22, sw=0) + rect(10, 4, 676, 12, "gold_light", rx=6, sw=0) + rect(0, 30, 696, 14, "gold_dark", rx=7, sw=0, extra='opacity="0.6"')
    write("ui/progressbar_fill.svg", 696, 44, fl, "left centre (0, 22)", "Progress bar fill (scale or clip horizontally).")
    lf = shadow_rect(10, 16, 820, 84, 42, 0.35) + rect(10, 10, 820, 80, "wood", rx=40, sw=5) + rect(26, 24, 788, 52, "ink", rx=26, sw=0, extra='opacity="0.75"')
    lf += circle(820, 50, 46, "gold_dark", sw=5) + circle(820, 50, 34, "gold", sw=0) + g(bolt(0, 0, 52, "gold_light", sw=3), "translate(820,50)")
    write("ui/loading_barframe.svg", 870, 110, lf, "left centre (0, 50)", "Loading screen bar frame with a bolt cap; progressbar_fill fits at (30, 28) scaled to 780 x 44.", blur=5)
    # logo
    lg = shadow_rect(40, 96, 780, 200, 60, 0.35)
    lg += rect(30, 80, 780, 200, "blue", rx=60, sw=6) + rect(70, 96, 760, 60, "blue_light", rx=30, sw=0, extra='opacity="0.5"')
    lg += g(bolt(0, 0, 250, "gold", sw=7), "translate(812,172) rotate(12)")
    # The name is sized so that a wide sans-serif still leaves room before the bolt (x 737).
    txt = ('<text x="415" y="220" text-anchor="middle" font-family="sans-serif" font-weight="bold" font-size="108" '
           'stroke="{ink}" stroke-width="16" stroke-linejoin="round" fill="{ink}">Voltstack</text>'
           '<text x="415" y="213" text-anchor="middle" font-family="sans-serif" font-weight="bold" font-size="108" '
           'fill="{w}" stroke="{ink}" stroke-width="4" stroke-linejoin="round">Voltstack</text>').format(ink=INK, w=c("white"))
    lg += txt + path("M210,120 Q440,90 670,120", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("gold_light")}" stroke-width="6" stroke-linecap="round" opacity="0.6"')
    lg += sparkle(700, 100, 18) + sparkle(90, 120, 12)
    write("ui/logo.svg", 900, 340, lg, "centre", "Game logo: the name on a blue badge with a lightning bolt.", blur=6)
    sky = rect(0, 0, 1080, 1920, "blue", sw=0)
    glow = f'<circle cx="540" cy="760" r="420" fill="{c("gold")}" opacity="0.25"/><circle cx="540" cy="760" r="260" fill="{c("gold_light")}" opacity="0.45"/>'
    rays = ""
    for i in range(24):
        a1 = math.radians(i * 15); a2 = math.radians(i * 15 + 7.5)
        if i % 2 == 0:
            rays += poly([(540, 760), (540 + 2400 * math.cos(a1), 760 + 2400 * math.sin(a1)), (540 + 2400 * math.cos(a2), 760 + 2400 * math.sin(a2))], "blue_light", sw=0, extra='opacity="0.35"')
    hills = path("M0,1500 Q270,1380 540,1460 Q810,1380 1080,1470 V1920 H0 Z", "green", sw=0)
    hills += path("M0,1640 Q300,1560 620,1630 Q880,1580 1080,1620 V1920 H0 Z", "green_dark", sw=0)
    write("ui/title_background.svg", 1080, 1920, sky + rays + glow + hills, "top left (0, 0)", "Title and loading screen backdrop: sunburst over green hills (drawn where the rays stand still).")
    # Where the rays turn they are pieces of their own (effects.py) between this sky and the hills.
    write("ui/title_sky.svg", 1080, 1920, sky + glow, "top left (0, 0)", "Title and loading screen sky with the glow at the hub of the turning rays (title_ray), behind the hills (title_hills).")
