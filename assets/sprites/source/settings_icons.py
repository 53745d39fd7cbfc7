"""The settings menu's row icons (96 x 96, centre pivot): one picture per row."""
from base import *

S = 96

def icon(name, body, what):
    write(f"icons/settings_{name}.svg", S, S, body, "centre", what, blur=2.5)

def disc(fill, dark):
    """The round badge every settings icon sits on."""
    return shadow_ellipse(48, 52, 40, 40, 0.3) + circle(48, 52, 40, dark) + circle(48, 48, 40, fill)

def rate():
    b = disc("orange", "orange_dark")
    b += poly(star_pts(48, 50, 28, 12), "gold", sw=4)
    b += sparkle(34, 36, 6)
    return b

def social():
    b = disc("blue", "blue_dark")
    b += path("M22,30 H74 A6,6 0 0 1 80,36 V58 A6,6 0 0 1 74,64 H44 L30,76 V64 H22 A6,6 0 0 1 16,58 V36 A6,6 0 0 1 22,30 Z",
              "white", sw=4)
    b += circle(34, 47, 4, "blue", sw=0) + circle(48, 47, 4, "blue", sw=0) + circle(62, 47, 4, "blue", sw=0)
    return b

def news():
    b = disc("green", "green_dark")
    b += rect(24, 22, 48, 54, "cream", rx=5)
    b += rect(31, 30, 34, 10, "orange", rx=2, sw=0)
    for y in (48, 57, 66):
        b += line(31, y, 65, y, "tan_dark", 4)
    return b

def mail():
    b = disc("red", "red_dark")
    b += rect(18, 30, 60, 40, "white", rx=5)
    b += path("M20,33 L48,54 L76,33", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"')
    return b

def sound():
    b = disc("purple", "purple_dark")
    b += poly([(22, 40), (34, 40), (50, 26), (50, 70), (34, 56), (22, 56)], "white", sw=4)
    for r in (10, 20):
        b += path(f"M{58},{48 - r} A{r},{r} 0 0 1 {58},{48 + r}", "none", sw=0).replace('fill="none"',
            f'fill="none" stroke="{c("white")}" stroke-width="5" stroke-linecap="round"')
    return b

def music():
    b = disc("blue", "blue_dark")
    b += rect(50, 20, 7, 46, "white", rx=3, sw=3)
    b += path("M54,20 C64,24 72,30 70,42 C66,36 60,34 56,34 Z", "white", sw=3)
    b += ellipse(44, 66, 12, 9, "white", sw=4)
    return b

def language():
    b = disc("green", "green_dark")
    b += circle(48, 48, 28, "blue_light", sw=4)
    b += ellipse(48, 48, 12, 28, "none", sw=4)
    b += line(20, 48, 76, 48, "ink", 4) + line(48, 20, 48, 76, "ink", 4)
    b += path("M24,36 Q48,42 72,36", "none", sw=3) + path("M24,60 Q48,54 72,60", "none", sw=3)
    return b

def notification():
    b = disc("orange", "orange_dark")
    b += path("M48,20 C34,20 28,32 28,44 V58 L22,66 H74 L68,58 V44 C68,32 62,20 48,20 Z", "gold", sw=4)
    b += circle(48, 72, 7, "gold_dark", sw=4)
    b += path("M36,34 A14,14 0 0 1 46,26", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("gold_light")}" stroke-width="5" stroke-linecap="round"')
    return b

def help_():
    b = disc("blue", "blue_dark")
    b += path("M36,38 A12,12 0 1 1 54,48 C50,51 48,54 48,60", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("white")}" stroke-width="10" stroke-linecap="round"')
    b += circle(48, 72, 6, "white", sw=0)
    return b

def statistics():
    b = disc("purple", "purple_dark")
    b += rect(22, 48, 14, 24, "green_light")
    b += rect(41, 34, 14, 38, "gold")
    b += rect(60, 24, 14, 48, "orange_light")
    b += line(18, 74, 78, 74, "ink", 4)
    return b

def skill():
    b = disc("green", "green_dark")
    b += path("M48,18 C34,18 26,28 26,40 C26,50 34,54 36,62 H60 C62,54 70,50 70,40 C70,28 62,18 48,18 Z", "gold_light", sw=4)
    b += rect(37, 62, 22, 8, "metal", rx=2, sw=3) + rect(39, 70, 18, 7, "metal_dark", rx=3, sw=3)
    b += path("M42,46 L48,38 L54,46", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("gold_dark")}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"')
    return b

def privacy():
    b = disc("red", "red_dark")
    b += path("M48,18 L74,28 V46 C74,62 62,72 48,78 C34,72 22,62 22,46 V28 Z", "white", sw=4)
    b += path("M48,26 L66,33 V46 C66,58 58,65 48,70 Z", "grey_light", sw=0)
    b += path("M38,48 L46,56 L60,40", "none", sw=0).replace('fill="none"',
        f'fill="none" stroke="{c("green")}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"')
    return b

def build():
    icon("rate", rate(), "Settings row: rate the game (gold star on an orange badge).")
    icon("social", social(), "Settings row: the community page (speech bubble on a blue badge).")
    icon("news", news(), "Settings row: the news feed (news sheet on a green badge).")
    icon("mail", mail(), "Settings row: contact by e-mail (envelope on a red badge).")
    icon("sound", sound(), "Settings row: sound effects (speaker with waves on a purple badge).")
    icon("music", music(), "Settings row: music (note on a blue badge).")
    icon("language", language(), "Settings row: language (globe on a green badge).")
    icon("notification", notification(), "Settings row: reminders (bell on an orange badge).")
    icon("help", help_(), "Settings row: help (question mark on a blue badge).")
    icon("statistics", statistics(), "Settings row: statistics (bar chart on a purple badge).")
    icon("skill", skill(), "Settings row: skill tips (light bulb on a green badge).")
    icon("privacy", privacy(), "Settings row: privacy policy (shield with a tick on a red badge).")
