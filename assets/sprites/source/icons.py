from base import *

S = 96
def icon(name, body, what, blur=2.5, size=S):
    write(f"icons/{name}.svg", size, size, body, "centre", what, blur=blur)

def coin_body(cx=48, cy=48, r=38):
    b = shadow_ellipse(cx, cy + r * 0.12 + 3, r, r * 0.98, 0.3)
    b += circle(cx, cy + 4, r, "gold_deep")
    b += circle(cx, cy, r, "gold_dark")
    b += circle(cx, cy, r * 0.76, "gold", sw=3)
    b += bolt(cx, cy, r * 1.05, "gold_light", sw=3)
    b += path(f"M{f(cx-r*0.62)},{f(cy-r*0.32)} A{f(r*0.7)},{f(r*0.7)} 0 0 1 {f(cx-r*0.05)},{f(cy-r*0.7)}",
              "none", sw=0) .replace('fill="none"', f'fill="none" stroke="{c("white")}" stroke-width="{f(r*0.12)}" stroke-linecap="round" opacity="0.8"')
    return b

def diamond_body(cx=48, cy=50, s=1.0):
    def p(x, y): return (cx + x * s, cy + y * s)
    b = shadow_ellipse(cx, cy + 40 * s, 30 * s, 6 * s, 0.3)
    outer = [p(-38, -14), p(-20, -34), p(20, -34), p(38, -14), p(0, 38)]
    b += poly(outer, "cyan_dark")
    b += poly([p(-38, -14), p(38, -14), p(0, 38)], "cyan", sw=0)
    b += poly([p(-14, -14), p(14, -14), p(0, 38)], "cyan_light", sw=0, extra='opacity="0.8"')
    b += poly([p(-20, -34), p(20, -34), p(14, -14), p(-14, -14)], "cyan_light", sw=0)
    b += poly([p(-38, -14), p(-20, -34), p(-14, -14)], "cyan", sw=0)
    b += poly([p(38, -14), p(20, -34), p(14, -14)], "cyan_dark", sw=0)
    b += poly(outer, "none")
    b += line(*p(-38, -14), *p(38, -14), "ink", 3)
    b += sparkle(*p(-18, -22), 7 * s)
    return b

def bolt_body():
    return shadow_ellipse(48, 88, 24, 5, 0.3) + bolt(48, 46, 84, "gold") + \
        poly([(50, 12), (26, 50), (38, 50)], "gold_light", sw=0, extra='opacity="0.9"')

def clock_body():
    b = shadow_ellipse(48, 52, 38, 38, 0.3)
    b += rect(40, 4, 16, 10, "orange_dark", rx=3, sw=3)
    b += circle(48, 52, 38, "orange")
    b += circle(48, 52, 29, "white", sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = (22, 26) if i % 3 else (19, 26)
        b += line(48 + r1 * math.sin(a), 52 - r1 * math.cos(a), 48 + r2 * math.sin(a), 52 - r2 * math.cos(a), "grey_dark", 3)
    b += line(48, 52, 48, 33, "ink", 5) + line(48, 52, 62, 58, "ink", 5) + circle(48, 52, 4, "red", sw=2)
    return b

def lock_body():
    b = shadow_rect(16, 40, 64, 50, 10, 0.3)
    b += path("M28,44 V30 A20,20 0 0 1 68,30 V44", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round"')
    b += path("M28,44 V30 A20,20 0 0 1 68,30 V44", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("metal")}" stroke-width="10" stroke-linecap="round"')
    b += rect(14, 40, 68, 48, "gold_dark", rx=10)
    b += rect(20, 44, 56, 14, "gold", rx=6, sw=0)
    b += circle(48, 60, 7, "ink", sw=0) + path("M44,62 L52,62 L54,76 L42,76 Z", "ink", sw=0)
    return b

def arrow_body(fill="green", light="green_light"):
    pts = [(48, 8), (86, 48), (62, 48), (62, 86), (34, 86), (34, 48), (10, 48)]
    b = shadow_ellipse(48, 88, 26, 5, 0.3)
    b += poly(pts, fill, sw=5)
    b += poly([(48, 18), (72, 44), (56, 44), (56, 50), (48, 50), (48, 18)], light, sw=0, extra='opacity="0.8"')
    return b

def hand_body():
    # white glove pointing up, fingertip at about (36, 8)
    b = shadow_ellipse(52, 90, 28, 5, 0.3)
    b += path("M28,52 V18 A9,9 0 0 1 46,18 V44 L50,42 A8,8 0 0 1 62,44 L64,44 A8,8 0 0 1 76,48 "
              "L78,50 A8,8 0 0 1 88,56 V70 Q88,90 66,92 H46 Q30,92 24,78 L12,58 A8,8 0 0 1 26,50 Z", "white", sw=5)
    b += line(50, 44, 50, 58, "grey", 3) + line(63, 46, 63, 60, "grey", 3) + line(76, 50, 76, 62, "grey", 3)
    b += rect(40, 80, 40, 12, "blue", rx=5, sw=4)
    return b

def badge(fill, dark, inner):
    b = shadow_ellipse(48, 52, 42, 42, 0.3)
    b += circle(48, 50, 42, dark)
    b += circle(48, 47, 38, fill, sw=0)
    b += path("M18,36 A34,34 0 0 1 78,36", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("white")}" stroke-width="5" stroke-linecap="round" opacity="0.45"')
    return b + inner

def speed_inner():
    chev = lambda x: poly([(x, 28), (x + 22, 48), (x, 68), (x - 10, 68), (x + 12, 48), (x - 10, 28)], "white", sw=4)
    return chev(34) + chev(56)

def income_inner():
    b = circle(40, 54, 20, "gold_dark", sw=4) + circle(40, 54, 13, "gold", sw=0) + bolt(40, 54, 22, "gold_light", sw=2)
    b += poly([(68, 22), (84, 40), (74, 40), (74, 62), (62, 62), (62, 40), (52, 40)], "green_light", sw=4)
    return b

def cost_inner():
    b = path("M22,38 L44,18 H70 V44 L48,66 Z", "gold", sw=4) + circle(60, 30, 5, "white", sw=3)
    b += poly([(68, 80), (84, 62), (74, 62), (74, 44), (62, 44), (62, 62), (52, 62)], "red_light", sw=4)
    return b

def gear_path(cx, cy, r1, r2, n=8):
    pts = []
    for i in range(n * 4):
        a = math.radians(i * 360 / (n * 4) - 90)
        r = r1 if (i % 4) in (0, 1) else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def auto_inner():
    b = poly(gear_path(48, 48, 26, 20), "white", sw=4) + circle(48, 48, 9, "purple", sw=4)
    b += path("M20,70 A32,32 0 0 0 76,74", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("gold")}" stroke-width="6" stroke-linecap="round"')
    b += poly([(80, 64), (82, 82), (66, 78)], "gold", sw=0)
    return b

def watchads_inner():
    # a video screen with a play mark, and a coin before it
    b = rect(18, 24, 56, 40, "navy", rx=8, sw=4) + poly([(40, 34), (56, 44), (40, 54)], "white", sw=0)
    b += circle(66, 64, 15, "gold_dark", sw=4) + circle(66, 64, 9, "gold", sw=0)
    return b

# Each kind keeps its badge colour and glyph; the land shows as the ring around the badge,
# so the laboratory's three rows read as one kind per column and one land per row.
SKILL_KINDS = [("autowork", "purple", "purple_dark", auto_inner), ("watchads", "red", "red_dark", watchads_inner),
               ("speedup", "blue", "blue_dark", speed_inner), ("incomeup", "green", "green_dark", income_inner),
               ("costdown", "orange", "orange_dark", cost_inner)]
SKILL_LANDS = [("country", "gold", "gold_deep"), ("city", "metal_light", "metal_dark"), ("future", "cyan", "cyan_dark")]

def land_badge(fill, dark, inner, ring, ring_dark):
    b = shadow_ellipse(48, 52, 44, 44, 0.3)
    b += circle(48, 50, 44, ring_dark)
    b += circle(48, 48, 40, ring, sw=0)
    b += circle(48, 49, 34, dark, sw=3)
    b += circle(48, 47, 31, fill, sw=0)
    b += path("M22,38 A28,28 0 0 1 74,38", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("white")}" stroke-width="4" stroke-linecap="round" opacity="0.45"')
    # the glyphs are drawn for a 38-radius badge: shrink them onto the 31-radius one
    return b + g(inner(), "translate(48 47) scale(0.8) translate(-48 -48)")

def pin_body():
    b = shadow_ellipse(48, 88, 16, 5, 0.35)
    b += path("M48,90 C30,66 16,52 16,36 A32,32 0 0 1 80,36 C80,52 66,66 48,90 Z", "red", sw=5)
    b += path("M26,30 A22,22 0 0 1 44,12", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("red_light")}" stroke-width="6" stroke-linecap="round"')
    b += circle(48, 36, 13, "white", sw=4)
    return b

def battery_icon():
    b = shadow_rect(24, 18, 52, 74, 10, 0.3)
    b += rect(38, 6, 20, 12, "metal_dark", rx=3, sw=3)
    b += rect(22, 14, 52, 76, "metal", rx=10)
    b += rect(29, 22, 38, 60, "gold", rx=6, sw=0)
    b += rect(29, 22, 12, 60, "gold_light", rx=6, sw=0, extra='opacity="0.7"')
    b += bolt(48, 52, 40, "white", sw=3)
    return b

def plus_body():
    a, b = 34, 62  # the arms' edges
    return poly([(a, 10), (b, 10), (b, a), (86, a), (86, b), (b, b), (b, 86), (a, 86), (a, b), (10, b), (10, a), (a, a)],
                "green", sw=8)

def build():
    icon("coin", coin_body(), "Cash coin (gold with a lightning stamp).")
    icon("plus", plus_body(), "Plus sign before an amount paid in (green with a dark outline).")
    icon("diamond", diamond_body(), "Diamond, the premium currency.")
    icon("lightning", bolt_body(), "Energy bolt.")
    icon("clock", clock_body(), "Clock / timer.")
    icon("lock", lock_body(), "Padlock (locked shaft, stage or item).")
    icon("arrow_up", arrow_body(), "Green up arrow (level up, increase).")
    icon("hand_pointer", hand_body(), "Tutorial hand in a white glove; fingertip at (37, 9).")
    icon("skill_speedup", badge("blue", "blue_dark", speed_inner()), "Skill badge: speed-up (double chevron).")
    icon("skill_incomeup", badge("green", "green_dark", income_inner()), "Skill badge: income-up (coin and up arrow).")
    icon("skill_costdown", badge("orange", "orange_dark", cost_inner()), "Skill badge: cost-down (price tag and down arrow).")
    icon("skill_autowork", badge("purple", "purple_dark", auto_inner()), "Skill badge: auto-work (gear in a cycle arrow).")
    icon("skill_watchads", badge("red", "red_dark", watchads_inner()), "Skill badge: watch-ads (video screen and coin).")
    for land, ring, ring_dark in SKILL_LANDS:
        for kind, fill, dark, inner in SKILL_KINDS:
            icon(f"skill_{kind}_{land}", land_badge(fill, dark, inner, ring, ring_dark),
                 f"Laboratory tile: {kind} skill of the {land} land (kind badge in the land's ring).")
    icon("map_pin", pin_body(), "World-map pin; pivot of use: its tip at (48, 90).")
    icon("battery", battery_icon(), "Charged battery, the stock unit.")
