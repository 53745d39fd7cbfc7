"""The rewards' art: the lucky wheel's dials, pointer, cap and backgrounds, the daily page's
slots, the stand-in video's screen, and the video and daily-gift icons."""
from base import *
from icons import coin_body, diamond_body, icon
from ui import round_btn

def sector_path(cx, cy, r, a1, a2):
    """A pie slice between angles a1 and a2 (degrees, counter-clockwise from +x, y up)."""
    def pt(a):
        return f(cx + r * math.cos(math.radians(a))), f(cy - r * math.sin(math.radians(a)))
    x1, y1 = pt(a1)
    x2, y2 = pt(a2)
    return f"M{f(cx)},{f(cy)} L{x2},{y2} A{f(r)},{f(r)} 0 0 1 {x1},{y1} Z"

def dial(colours, rim, rim_dark):
    """860 x 860: ten sectors; sector k spans 72 - 36k +- 18 degrees, so the dial turned by
    36k + 18 degrees brings sector k under the pointer at the top."""
    cx = cy = 430
    b = shadow_ellipse(cx, cy + 14, 420, 420, 0.3)
    b += circle(cx, cy, 420, rim_dark, sw=6) + circle(cx, cy - 4, 410, rim, sw=5)
    for k in range(10):
        mid = 72 - 36 * k
        b += path(sector_path(cx, cy, 370, mid - 18, mid + 18), colours[k % len(colours)], sw=4)
    for k in range(10):
        a = math.radians(90 - 36 * k)
        b += circle(cx + 392 * math.cos(a), cy - 392 * math.sin(a), 11, "gold_light", sw=3)
    b += circle(cx, cy, 370, "none", sw=6)
    b += f'<circle cx="{cx}" cy="{cy}" r="300" fill="none" stroke="{c("white")}" stroke-width="10" opacity="0.15"/>'
    return b

def pointer():
    b = shadow_ellipse(60, 140, 30, 8, 0.3)
    b += path("M60,146 L18,56 A44,44 0 1 1 102,56 Z", "red", sw=5)
    b += circle(60, 48, 22, "red_light", sw=0, extra='opacity="0.8"') + circle(60, 48, 12, "gold", sw=3)
    return b

def cap():
    b = shadow_ellipse(85, 92, 78, 78, 0.3)
    b += circle(85, 85, 78, "gold_dark", sw=5) + circle(85, 80, 66, "gold", sw=4)
    b += bolt(85, 80, 80, "gold_light", sw=3)
    return b

def wheel_background(top, bottom, rays):
    w, h = 940, 1500
    defs = lingrad("wheelsky", [(0, top), (1, bottom)])
    b = f'<rect x="0" y="0" width="{w}" height="{h}" rx="30" fill="url(#wheelsky)"/>'
    for i in range(18):
        if i % 2:
            continue
        a1 = math.radians(i * 20); a2 = math.radians(i * 20 + 10)
        b += poly([(470, 600), (470 + 1400 * math.cos(a1), 600 + 1400 * math.sin(a1)),
                   (470 + 1400 * math.cos(a2), 600 + 1400 * math.sin(a2))], rays, sw=0, extra='opacity="0.25"')
    b += sparkle(120, 160, 18) + sparkle(820, 240, 14) + sparkle(760, 1080, 16) + sparkle(160, 1000, 12)
    return b, defs

def daily_slot(big):
    w, h = 200, 250
    face = "gold_light" if big else "cream_dark"
    b = shadow_rect(8, 12, w - 12, h - 12, 26, 0.25)
    b += rect(4, 4, w - 8, h - 8, "tan", rx=26, sw=4) + rect(14, 14, w - 28, h - 28, face, rx=18, sw=3)
    b += rect(14, 14, w - 28, 58, "orange" if big else "tan", rx=18, sw=0, extra='opacity="0.55"')
    return b

def daily_outline():
    return f'<rect x="6" y="6" width="208" height="258" rx="30" fill="none" stroke="{c("gold")}" stroke-width="10"/>' + \
        f'<rect x="6" y="6" width="208" height="258" rx="30" fill="none" stroke="{INK}" stroke-width="3"/>'

def daily_mask():
    b = rect(4, 4, 192, 242, "ink", rx=26, sw=0, extra='opacity="0.55"')
    b += circle(100, 125, 44, "green", sw=4)
    b += path("M78,126 L94,142 L124,108", "none", sw=0).replace('fill="none"', f'fill="none" stroke="{c("white")}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"')
    return b

def video_frame():
    w, h = 900, 1180
    b = shadow_rect(14, 24, w - 24, h - 24, 48, 0.35)
    b += rect(8, 8, w - 16, h - 16, "ink", rx=48, sw=5) + rect(30, 160, w - 60, 560, "navy", rx=28, sw=3)
    b += rect(30, 160, w - 60, 80, "navy_light", rx=28, sw=0, extra='opacity="0.35"')
    for x in (70, 830):
        b += circle(x, 90, 14, "red", sw=3)
    return b

def video_body():
    b = shadow_rect(10, 20, 80, 62, 14, 0.3)
    b += rect(8, 16, 80, 62, "white", rx=14, sw=4) + rect(16, 24, 64, 46, "navy", rx=8, sw=0)
    b += poly([(40, 32), (40, 62), (64, 47)], "red", sw=3.5)
    b += rect(34, 80, 28, 8, "white", rx=4, sw=3)
    return b

def gift_inner():
    b = rect(36, 62, 78, 50, "red", rx=6, sw=4) + rect(30, 46, 90, 22, "red_light", rx=6, sw=4)
    b += rect(67, 46, 16, 66, "gold", sw=3)
    b += path("M75,46 C60,24 38,30 50,44 Z", "gold", sw=3.5) + path("M75,46 C90,24 112,30 100,44 Z", "gold", sw=3.5)
    return b

def build():
    normal = ["gold", "blue", "green", "orange", "red", "purple", "gold", "blue", "green", "orange"]
    sup = ["purple", "cyan", "purple_dark", "cyan_dark", "purple", "gold", "purple_dark", "cyan", "purple", "cyan_dark"]
    write("wheel/dial_normal.svg", 860, 860, dial(normal, "wood", "wood_dark"), "centre",
          "Lucky wheel dial (normal): ten sectors, sector k centred at 72 - 36k degrees; the game draws the prizes.", blur=8)
    write("wheel/dial_super.svg", 860, 860, dial(sup, "gold", "gold_deep"), "centre",
          "Super wheel dial: the same ten sectors in purple and cyan on a golden rim.", blur=8)
    write("wheel/pointer.svg", 120, 150, pointer(), "centre", "Wheel pointer: a red drop pointing down onto the dial's top sector.", blur=3)
    write("wheel/cap.svg", 170, 170, cap(), "centre", "Wheel hub cap: a golden disc with a bolt.", blur=3)
    body, defs = wheel_background("blue", "green_light", "white")
    write("wheel/background_normal.svg", 940, 1500, body, "centre", "Normal wheel backdrop: a sunburst from blue sky to green.", defs=defs)
    body, defs = wheel_background("purple_dark", "purple_light", "gold_light")
    write("wheel/background_super.svg", 940, 1500, body.replace("wheelsky", "wheelsky"), "centre", "Super wheel backdrop: a golden sunburst on purple.", defs=defs)
    write("ui/daily_slot.svg", 200, 250, daily_slot(False), "centre", "Daily reward slot: a card with a band for the day; the game draws day, icon and count.", blur=3)
    write("ui/daily_slot_big.svg", 200, 250, daily_slot(True), "centre", "Daily reward slot of the seventh day: golden.", blur=3)
    write("ui/daily_outline.svg", 220, 270, daily_outline(), "centre", "Outline around today's daily slot.")
    write("ui/daily_mask.svg", 200, 250, daily_mask(), "centre", "Mask over a claimed daily slot: darkened, with a green tick.")
    write("ui/video_frame.svg", 900, 1180, video_frame(), "centre", "Stand-in video player: a dark frame with the screen (y 160-720); texts drawn by the game.", blur=8)
    write("ui/roundbutton_daily.svg", 150, 160, round_btn("green", gift_inner()), "centre", "HUD round button: daily rewards (a gift).", blur=4)
    icon("video", video_body(), "Rewarded video: a screen with a play mark.")
