"""The shop's pictures: diamond packs, cash and investment goods, the double income, the rating stars
and the share button."""
from base import *
from icons import icon, coin_body, diamond_body, arrow_body

def pack_small():
    return g(diamond_body(48, 50, 0.62), "translate(-14,8)") + g(diamond_body(48, 50, 0.78), "translate(12,-4)")

def pack_medium():
    b = g(diamond_body(48, 50, 0.55), "translate(-22,16)") + g(diamond_body(48, 50, 0.55), "translate(22,16)")
    b += g(diamond_body(48, 50, 0.72), "translate(0,-8)")
    return b + sparkle(82, 18, 8) + sparkle(14, 40, 6)

def pack_large():
    # an open chest brimming with diamonds
    b = shadow_rect(10, 56, 76, 36, 8, 0.3)
    b += path("M12,40 Q48,20 84,40 V52 H12 Z", "wood_dark")
    b += g(diamond_body(48, 50, 0.45), "translate(-20,-14)") + g(diamond_body(48, 50, 0.5), "translate(18,-16)")
    b += g(diamond_body(48, 50, 0.58), "translate(0,-20)")
    b += rect(10, 50, 76, 40, "wood", rx=6)
    b += rect(10, 50, 76, 10, "wood_light", rx=4, sw=0, extra='opacity="0.8"')
    b += rect(42, 56, 12, 16, "gold", rx=3, sw=3)
    b += line(10, 74, 86, 74, "wood_dark", 3)
    return b + sparkle(84, 24, 9) + sparkle(10, 30, 6)

def cash_pile():
    b = shadow_ellipse(48, 86, 40, 7, 0.3)
    for i, (x, y) in enumerate([(30, 70), (66, 70), (48, 70), (48, 56), (30, 56), (48, 42)]):
        b += ellipse(x, y + 4, 20, 8, "gold_deep") + ellipse(x, y, 20, 8, "gold", sw=3)
        b += ellipse(x, y, 12, 4, "gold_dark", sw=0, extra='opacity="0.6"')
    b += g(coin_body(48, 48, 20), "translate(22,-22)")
    return b

def investment():
    b = shadow_rect(12, 80, 72, 10, 4, 0.3)
    b += rect(14, 58, 16, 28, "blue", rx=3) + rect(38, 44, 16, 42, "blue", rx=3) + rect(62, 30, 16, 56, "blue", rx=3)
    b += rect(14, 58, 6, 28, "blue_light", rx=2, sw=0, extra='opacity="0.7"')
    b += rect(38, 44, 6, 42, "blue_light", rx=2, sw=0, extra='opacity="0.7"')
    b += rect(62, 30, 6, 56, "blue_light", rx=2, sw=0, extra='opacity="0.7"')
    b += g(arrow_body("green", "green_light"), "translate(54,4) rotate(35) scale(0.42)")
    b += g(coin_body(48, 48, 16), "translate(-26,-18)")
    return b

def double_income():
    # two coins side by side, each lifted by an arrow: income twice over, for good
    b = g(coin_body(48, 48, 26), "translate(-16,10)") + g(coin_body(48, 48, 26), "translate(16,10)")
    b += g(arrow_body("gold", "gold_light"), "translate(14,2) scale(0.3)") + g(arrow_body("gold", "gold_light"), "translate(54,2) scale(0.3)")
    b += sparkle(86, 50, 7) + sparkle(8, 46, 6)
    return b

def star(on):
    pts = star_pts(48, 50, 42, 19)
    b = shadow_ellipse(48, 88, 30, 5, 0.3)
    if on:
        b += poly(pts, "gold_dark", sw=5)
        b += poly(star_pts(48, 48, 34, 15), "gold", sw=0)
        b += poly([(48, 14), (40, 40), (48, 44)], "gold_light", sw=0, extra='opacity="0.9"')
    else:
        b += poly(pts, "grey_light", sw=5)
        b += poly(star_pts(48, 48, 34, 15), "cream_dark", sw=0, extra='opacity="0.8"')
    return b

def share_inner():
    b = line(58, 76, 96, 54, "ink", 14) + line(58, 76, 96, 98, "ink", 14)
    b += line(58, 76, 96, 54, "white", 7) + line(58, 76, 96, 98, "white", 7)
    return b + circle(56, 76, 15, "white", sw=4) + circle(98, 52, 15, "white", sw=4) + circle(98, 100, 15, "white", sw=4)

def build():
    icon("diamond_pack_small", pack_small(), "Shop row: a small pack, two diamonds.")
    icon("diamond_pack_medium", pack_medium(), "Shop row: a medium pack, three diamonds with sparkles.")
    icon("diamond_pack_large", pack_large(), "Shop row: a large pack, a chest brimming with diamonds.")
    icon("cash_pile", cash_pile(), "Store row: cash for diamonds, stacked coins.")
    icon("investment", investment(), "Store row: an investment, rising bars with an up arrow and a coin.")
    icon("double_income", double_income(), "Shop row: double income for ever, two coins lifted by arrows.")
    icon("star_on", star(True), "Rating star, lit (drawn over the unlit one).")
    icon("star_off", star(False), "Rating star, not lit.")
    from ui import round_btn
    write("ui/roundbutton_share.svg", 150, 160, round_btn("blue", share_inner()), "centre",
          "Round button: share a picture of the game.", blur=4)
