from base import *
SH = "@shirt"
CUR_SHIRT = ["red"]

W, H = 180, 160
MOFF = "translate(30,20)"

def mini_battery(x, y, s=1.0, rot=0):
    """Battery the miner carries, centred at (x, y)."""
    b = rect(-5 * s, -21 * s, 10 * s, 6 * s, "metal_dark", rx=2, sw=3)
    b += rect(-13 * s, -17 * s, 26 * s, 36 * s, "gold", rx=5 * s, sw=3.5)
    b += rect(-9 * s, -13 * s, 6 * s, 28 * s, "gold_light", rx=3, sw=0)
    b += bolt(1 * s, 1 * s, 22 * s, "white", sw=2.5)
    return g(b, f"translate({f(x)},{f(y)}) rotate({f(rot)})")

def leg(hx, hy, ang, trouser="navy_light", boot="wood_dark", length=24):
    b = rect(-7, -2, 14, length, trouser, rx=6, sw=3.5)
    b += path(f"M-8,{length-6} h12 a8,7 0 0 1 8,7 v1 a1.5,1.5 0 0 1 -1.5,1.5 h-19 a1.5,1.5 0 0 1 -1.5,-1.5 v-3 a5,5 0 0 1 2,-5z", boot, sw=3.5)
    return g(b, f"translate({f(hx)},{f(hy)}) rotate({f(ang)})")

def c_placeholder():
    return "#SHIRT0"

def arm(sx, sy, hx, hy, sleeve="navy_light"):
    """Arm from shoulder (sx, sy) to hand (hx, hy)."""
    b = (f'<line x1="{f(sx)}" y1="{f(sy)}" x2="{f(hx)}" y2="{f(hy)}" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
         f'<line x1="{f(sx)}" y1="{f(sy)}" x2="{f(hx)}" y2="{f(hy)}" stroke="{c_placeholder() if sleeve == SH else c(sleeve)}" stroke-width="8" stroke-linecap="round"/>')
    return b + circle(hx, hy, 6, "skin", sw=3)

def head(cx, cy, hat="helmet", blink=False, sweat=False, mouth="smile"):
    b = circle(cx, cy, 25, "skin", sw=4)
    b += circle(cx + 21, cy + 2, 6, "skin", sw=0)  # nose bump / cheek fill
    ex1, ex2, ey = cx + 6, cx + 17, cy + 5
    if blink:
        b += line(ex1 - 3, ey, ex1 + 3, ey, "ink", 3) + line(ex2 - 3, ey, ex2 + 3, ey, "ink", 3)
    else:
        b += ellipse(ex1, ey, 3.2, 4.5, "ink", sw=0) + ellipse(ex2, ey, 3.2, 4.5, "ink", sw=0)
        b += circle(ex1 + 1, ey - 2, 1.2, "white", sw=0) + circle(ex2 + 1, ey - 2, 1.2, "white", sw=0)
    b += circle(cx + 1, cy + 11, 4, "blush", sw=0, extra='opacity="0.7"') + circle(cx + 22, cy + 11, 3.5, "blush", sw=0, extra='opacity="0.7"')
    if mouth == "smile":
        b += path(f"M{f(cx+9)},{f(cy+13)} q4,5 9,0", "none", sw=3)
    elif mouth == "open":
        b += path(f"M{f(cx+9)},{f(cy+12)} q5,9 10,0 z", "red_dark", sw=2.5)
    else:
        b += line(cx + 10, cy + 14, cx + 17, cy + 14, "ink", 3)
    if hat == "helmet":
        b += path(f"M{f(cx-27)},{f(cy-7)} A27,27 0 0 1 {f(cx+27)},{f(cy-7)} Z", "gold", sw=4)
        b += path(f"M{f(cx-18)},{f(cy-18)} A20,20 0 0 1 {f(cx+2)},{f(cy-28)}", "none", sw=0).replace('fill="none"',
            f'fill="none" stroke="{c("gold_light")}" stroke-width="5" stroke-linecap="round"')
        b += rect(cx - 3, cy - 31, 6, 22, "gold_dark", rx=3, sw=0)
        b += rect(cx - 30, cy - 11, 62, 8, "gold_dark", rx=4, sw=3.5)
        b += circle(cx + 20, cy - 18, 7, "metal", sw=3) + circle(cx + 21, cy - 18, 4, "gold_light", sw=0)
    else:  # cap
        b += path(f"M{f(cx-26)},{f(cy-3)} A26,26 0 0 1 {f(cx+26)},{f(cy-3)} Z", "orange", sw=4)
        b += path(f"M{f(cx+16)},{f(cy-5)} h22 a4,4 0 0 1 0,8 h-22 z", "orange_dark", sw=3.5)
        b += circle(cx - 2, cy - 28, 4, "orange_dark", sw=3)
        b += path(f"M{f(cx-6)},{f(cy-20)} L{f(cx+2)},{f(cy-12)} L{f(cx-1)},{f(cy-12)} L{f(cx+4)},{f(cy-5)}", "none", sw=0).replace('fill="none"',
            f'fill="none" stroke="{c("white")}" stroke-width="3" stroke-linejoin="round"')
    if sweat:
        b += path(f"M{f(cx-22)},{f(cy-4)} q-5,8 0,10 q5,-2 0,-10z", "cyan_light", sw=2.5)
    return b

def body(cx, cy, suit="navy_light", shirt="red"):
    b = rect(cx - 19, cy - 20, 38, 40, shirt, rx=14, sw=4)
    b += path(f"M{f(cx-19)},{f(cy-4)} h38 v10 a14,14 0 0 1 -14,14 h-10 a14,14 0 0 1 -14,-14 z", suit, sw=4)
    b += rect(cx - 10, cy - 14, 20, 14, suit, rx=3, sw=3.5)
    b += circle(cx - 6, cy - 9, 2, "gold", sw=0) + circle(cx + 6, cy - 9, 2, "gold", sw=0)
    b += rect(cx - 19, cy + 2, 38, 5, "wood_dark", sw=0)
    return b

def figure(frame):
    """frame: dict with bob, lean, legs(a,b), arms, hat, suit, extras."""
    bob = frame.get("bob", 0)
    CUR_SHIRT[0] = frame.get("shirt", "red")
    hipx, hipy = 60, 100 + bob
    suit = frame.get("suit", "navy_light")
    hat = frame.get("hat", "helmet")
    inner = ""
    la, lb = frame.get("legs", (0, 0))
    inner += leg(hipx - 6, hipy, la, suit)
    back_arm = frame.get("back_arm")
    if back_arm:
        inner += arm(hipx - 4, hipy - 24, *back_arm, sleeve=SH)
    inner += leg(hipx + 6, hipy, lb, suit)
    inner += frame.get("under", "")
    inner += body(hipx, hipy - 16, suit, CUR_SHIRT[0])
    inner += head(hipx + 2, hipy - 52 + frame.get("head_dy", 0), hat, frame.get("blink", False),
                  frame.get("sweat", False), frame.get("mouth", "smile"))
    inner += frame.get("front", "")
    inner = inner.replace(c_placeholder(), c(CUR_SHIRT[0]))
    lean = frame.get("lean", 0)
    out = shadow_ellipse(60, 133, 30 - abs(bob), 6, 0.28)
    out += frame.get("behind", "")
    out += g(inner, f"rotate({f(lean)} 60 130)") if lean else inner
    return g(out, MOFF)

def carry_front(hipy, dy=0):
    bx, by = 90, hipy - 20 + dy
    return mini_battery(bx, by) + arm(64, hipy - 26, bx - 10, by + 4, SH) + arm(66, hipy - 26, bx + 2, by + 8, SH)

def pickaxe(hx, hy, ang):
    b = rect(-4, -4, 52, 8, "wood", rx=4, sw=3.5)
    b += path("M44,-4 Q38,-20 20,-26 Q36,-30 46,-20 Q56,-28 66,-6 Q60,-12 52,-10 L52,4 L44,4 Z", "metal", sw=3.5)
    b += path("M24,-24 Q36,-26 44,-18", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("metal_light")}" stroke-width="3" stroke-linecap="round"')
    b += rect(-4, -4, 12, 8, "wood_dark", rx=3, sw=0)
    return g(b, f"translate({f(hx)},{f(hy)}) rotate({f(ang)})")

def speed_lines(y0):
    b = ""
    for i, (x, y, l) in enumerate([(6, y0, 22), (2, y0 + 16, 30), (10, y0 + 32, 18)]):
        b += line(x, y, x + l, y, "white", 4, 'opacity="0.9"')
    return b

def run_frames(fast):
    stride = 42 if fast else 28
    legs = [(stride, -stride), (8, -6), (-stride, stride), (-6, 8)]
    bobs = [0, -4, 0, -4] if not fast else [0, -6, 0, -6]
    out = []
    for i in range(4):
        bob = bobs[i]
        fr = {"bob": bob, "legs": legs[i], "front": carry_front(100 + bob, 1 if i % 2 else 0)}
        if fast:
            fr.update(lean=14, sweat=True, mouth="open", behind=speed_lines(60 + (i % 2) * 4))
        out.append(figure(fr))
    return out

def idle_frames(fast=False):
    out = []
    for i in range(2):
        fr = {"bob": 0 if i == 0 else 2, "head_dy": 0 if i == 0 else 1, "blink": i == 1,
              "legs": (4, -4),
              "back_arm": (50, 102 + i),
              "front": arm(66, 76 + i, 74, 102 + i, SH)}
        if fast:
            sp = [(16, 40 - i * 6), (100, 30 + i * 6), (106, 80 - i * 4)]
            fr["behind"] = "".join(bolt(x, y, 20 - 4 * i, "gold", sw=2.5) for x, y in sp)
            fr["mouth"] = "open"
        out.append(figure(fr))
    return out

def work_frames():
    angs = [-140, -75, 28, -30]
    out = []
    for i, a in enumerate(angs):
        bob = [0, -2, 3, 1][i]
        hipy = 100 + bob
        sx, sy = 66, hipy - 27
        ra = math.radians([-110, -60, 35, -10][i])
        hx, hy = sx + 20 * math.cos(ra), sy + 20 * math.sin(ra)
        front = pickaxe(hx, hy, a) + arm(sx - 4, sy, hx, hy + 2, SH) + arm(sx, sy + 1, hx + 3, hy, SH)
        if i == 2:
            tx = hx + 56 * math.cos(math.radians(a)); ty = hy + 56 * math.sin(math.radians(a))
            front += sparkle(tx + 14, ty - 24, 9, "gold") + sparkle(tx - 8, ty - 14, 6, "gold_light") + sparkle(tx + 20, ty - 6, 5, "white")
        fr = {"bob": bob, "legs": (-16, 22) if i != 2 else (-22, 26), "front": front, "lean": [-6, -3, 8, 2][i], "mouth": "open" if i == 2 else "smile"}
        out.append(figure(fr))
    return out

# ---- cargador: orange cap, green overalls, pushes a trolley to the right ----
CW, CH = 180, 140

def trolley(x, wheel_rot):
    b = ""
    # handle from the worker's hands down to the deck
    b += line(x - 8, 78, x + 8, 114, "ink", 9) + line(x - 8, 78, x + 8, 114, "metal_dark", 4)
    b += rect(x + 4, 108, 76, 10, "wood", rx=3, sw=3.5)
    b += rect(x + 4, 104, 8, 8, "metal_dark", rx=2, sw=3) + rect(x + 72, 104, 8, 8, "metal_dark", rx=2, sw=3)
    for wx in (x + 20, x + 64):
        b += circle(wx, 124, 10, "grey_dark", sw=3.5) + circle(wx, 124, 4, "metal_light", sw=2)
        a = math.radians(wheel_rot)
        b += line(wx - 8 * math.cos(a), 124 - 8 * math.sin(a), wx + 8 * math.cos(a), 124 + 8 * math.sin(a), "metal", 2)
    return b

def batteries_pile(x, y):
    """The carried load on the trolley deck; (x, y) is the deck's top-left."""
    b = ""
    spots = [(12, 0), (38, 0), (64, 0), (38, -32), (64, -32)]
    for i, (dx, dy) in enumerate(spots):
        b += mini_battery(x + dx, y - 19 + dy, 0.92, rot=[-4, 3, -2, 5, -3][i])
    return b

def cargador_frame(i, kind, loaded):
    ox = 30  # worker drawn in the 120-wide figure space shifted into the wider canvas
    if kind == "walk":
        legs = [(26, -26), (6, -4), (-26, 26), (-4, 6)][i]
        bob = [0, -3, 0, -3][i]
    else:
        legs, bob = (3, -3), [0, 2][i]
    hipy = 100 + bob
    tx = 104
    fr = {"bob": bob, "legs": legs, "hat": "cap", "suit": "green", "shirt": "blue_light", "blink": kind == "idle" and i == 1,
          "head_dy": 1 if (kind == "idle" and i == 1) else 0, "lean": 6 if kind == "walk" else 0,
          "back_arm": (tx - 8 - ox + 2, 80 + bob * 0.5),
          "front": arm(66, hipy - 26, tx - 8 - ox, 80 + bob * 0.5, SH)}
    fig = figure(fr)
    body_ = shadow_ellipse(90, 133, 80, 6, 0.25).replace('rx="80"', 'rx="84"')
    body_ += g(fig, f"translate({ox - 40},-20)")
    cart = trolley(tx - 10, i * 45 if kind == "walk" else 0)
    pile = batteries_pile(tx - 6, 108) if loaded else ""
    return body_ + cart + pile

# (file stem, frames, canvas, pivot, catalogue text) for every animated character sprite.
MINER = (W, H, "bottom centre (90, 160)")
CARGADOR = (CW, CH, "bottom centre (90, 140)")
ANIMATIONS = [
    ("miner_run", lambda: run_frames(False), MINER,
     "Miner walking right, carrying a battery; frames 0-3 loop."),
    ("miner_fastrun", lambda: run_frames(True), MINER,
     "Miner running fast (leaning, speed lines) with a battery; frames 0-3."),
    ("miner_idle", lambda: idle_frames(), MINER,
     "Miner standing, breathing; frame 1 blinks."),
    ("miner_fastidle", lambda: idle_frames(True), MINER,
     "Miner standing while the speed-up runs (crackling bolts); frames 0-1."),
    ("miner_work", lambda: work_frames(), MINER,
     "Miner swinging a pickaxe to the right: raise, overhead, strike (sparks), recoil."),
    ("cargador_walk", lambda: [cargador_frame(i, "walk", False) for i in range(4)], CARGADOR,
     "Cargador pushing an empty trolley to the right; frames 0-3."),
    ("cargador_walkloaded", lambda: [cargador_frame(i, "walk", True) for i in range(4)], CARGADOR,
     "Cargador pushing a trolley piled with batteries; frames 0-3."),
    ("cargador_idle", lambda: [cargador_frame(i, "idle", False) for i in range(2)], CARGADOR,
     "Cargador waiting behind the empty trolley; frame 1 blinks."),
]

def build():
    for stem, frames, (w, h, pivot), what in ANIMATIONS:
        for i, b in enumerate(frames()):
            write(f"characters/{stem}_{i}.svg", w, h, b, pivot, what, blur=2.5)
    write("characters/cargador_batteries.svg", CW, CH, batteries_pile(98, 108), "bottom centre (90, 140)",
          "The \"Batteries\" load alone, drawn at the trolley deck of the cargador frames (same canvas).")
