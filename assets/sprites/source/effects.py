"""The moving pieces of the interface and the building: drifting clouds, the title's
turning rays, ore sparkles and the tap ripple. Each is drawn alone so the game can
move, turn or fade it without touching the picture it lies over."""
from base import *


def cloud(parts, w, h):
    """A flat cloud of overlapping puffs with its shaded underside."""
    b = "".join(circle(x, y + 10, r, "cloud_shade", sw=0) for x, y, r in parts)
    b += "".join(circle(x, y, r, "white", sw=0) for x, y, r in parts)
    return b


def title_ray():
    """One ray of the title's sunburst: a thin light wedge from the hub (the bottom centre)
    out to 950 px, 7.5 degrees wide; the game sets twelve of them round the hub and turns
    them. Twelve thin pictures cost the window far less to turn than one square holding
    them all."""
    length = 950
    half = length * math.tan(math.radians(3.75))
    w = math.ceil(2 * half)
    b = poly([(w / 2, length), (w / 2 - half, 0), (w / 2 + half, 0)], "blue_light", sw=0, extra='opacity="0.35"')
    return w, length, b


def title_hills():
    w, h = 1080, 540
    top = 1380  # where the hills' canvas sits on the 1920 px screen
    b = path(f"M0,{1500 - top} Q270,{1380 - top} 540,{1460 - top} Q810,{1380 - top} 1080,{1470 - top} V{h} H0 Z", "green", sw=0)
    b += path(f"M0,{1640 - top} Q300,{1560 - top} 620,{1630 - top} Q880,{1580 - top} 1080,{1620 - top} V{h} H0 Z", "green_dark", sw=0)
    return w, h, b


def sparkle_star():
    """A four-pointed white glint with a soft halo, bright against the gold ore of a rock wall."""
    b = f'<circle cx="36" cy="36" r="20" fill="{c("white")}" opacity="0.4"/>'
    b += sparkle(36, 36, 34, "white") + sparkle(36, 36, 16, "gold_light")
    b += circle(36, 36, 5, "white", sw=0)
    return b


def tap_ripple():
    """A white ring with a faint fill, grown and faded by the game where the player taps."""
    b = f'<circle cx="60" cy="60" r="50" fill="{c("white")}" opacity="0.25"/>'
    b += f'<circle cx="60" cy="60" r="50" fill="none" stroke="{c("white")}" stroke-width="8" opacity="0.9"/>'
    b += f'<circle cx="60" cy="60" r="50" fill="none" stroke="{c("ink")}" stroke-width="2" opacity="0.35"/>'
    return b


def build():
    big = [(60, 92, 46), (120, 66, 58), (190, 90, 44), (124, 104, 46)]
    write("effects/cloud_0.svg", 250, 170, cloud(big, 250, 170), "centre",
          "A large cloud that drifts across the stage's sky (every land's).")
    small = [(50, 62, 34), (96, 44, 42), (142, 64, 32)]
    write("effects/cloud_1.svg", 190, 120, cloud(small, 190, 120), "centre",
          "A small cloud that drifts across the stage's sky (every land's).")
    w, h, b = title_ray()
    write("ui/title_ray.svg", w, h, b, f"bottom centre ({f(w / 2)}, {h})",
          "One ray of the title's sunburst, 950 px from the hub at its bottom centre: twelve turn round the hub.")
    w, h, b = title_hills()
    write("ui/title_hills.svg", w, h, b, f"bottom left (0, {h})",
          "The title's green hills, in front of the turning rays; bottom of the screen.")
    write("effects/ore_sparkle.svg", 72, 72, sparkle_star(), "centre",
          "A glint that twinkles on the energy ore of a rock wall.")
    write("effects/tap_ripple.svg", 120, 120, tap_ripple(), "centre",
          "The ripple where the player taps: a ring the game grows and fades.")
