"""Shared helpers for writing the sprite SVGs."""
import os, math

OUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Colours shared by every land (interface, characters, icons).
SHARED = {
    "ink": "#43291A", "white": "#FFFFFF", "shadow": "#1E1410",
    "cream": "#FFF6E0", "cream_dark": "#F3E2BC", "tan": "#D9B77E", "tan_dark": "#B38A4E",
    "green_light": "#8FE05C", "green": "#4FBF2F", "green_dark": "#2F8A1C",
    "blue_light": "#7CCBFF", "blue": "#2E9BEA", "blue_dark": "#1A69B3",
    "orange_light": "#FFC266", "orange": "#FF9124", "orange_dark": "#D9610F",
    "grey_light": "#D7DCE0", "grey": "#A9B1B8", "grey_dark": "#7A838B",
    "red_light": "#FF8A7A", "red": "#EC4A3C", "red_dark": "#B12B21",
    "gold_light": "#FFF3A6", "gold": "#FFD23A", "gold_dark": "#F0A818", "gold_deep": "#C77A0A",
    "cyan_light": "#CFF7FF", "cyan": "#56D8F2", "cyan_dark": "#1E9CCB",
    "purple_light": "#C7A6FF", "purple": "#9B6BE8", "purple_dark": "#6A3FB8",
    "skin": "#FFD2A6", "skin_dark": "#E8A878", "blush": "#FF9E8A",
    "navy_light": "#4F7FC6", "navy": "#2E4A7A",
    "metal_light": "#E4EBF0", "metal": "#B9C6D1", "metal_dark": "#7F8E9C",
}
# Colours of the country land (building, scenery).
COUNTRY = {
    "sky_top": "#5EB8EE", "sky_mid": "#8FD0F5", "sky_low": "#D4F0FB", "cloud_shade": "#E3F3FC",
    "hill_far": "#A8D98A", "hill_far_dark": "#8FCB72", "hill_mid": "#74C254",
    "hill_near": "#58AC3B", "grass_dark": "#3F8C2A", "leaf_dark": "#2F6F22",
    "earth_light": "#E2B67E", "earth": "#C98E55", "earth_dark": "#A06A38", "earth_deep": "#6E4524",
    "wood_light": "#E0A463", "wood": "#BE7A3C", "wood_dark": "#8E5327", "wood_deep": "#5C3417",
    "rock_light": "#B8A996", "rock": "#938270", "rock_dark": "#6D5D4E", "rock_deep": "#4E4136",
    "roof_red": "#D9573B", "roof_red_dark": "#A63B26",
    "crane": "#FF9124", "crane_dark": "#D9610F",
}
P = dict(SHARED); P.update(COUNTRY)
# The colours each land's folder may use beyond the shared ones; lands.py adds the
# city's, the future's and every stage's own.
LAND_COLOURS = {"country": set(COUNTRY.values())}

def use_palette(land, colours):
    """Draws from now on with `colours` over the current palette, as part of `land`."""
    P.update(colours)
    LAND_COLOURS.setdefault(land, set()).update(colours.values())
INK = P["ink"]

def c(name):
    return P[name]

CATALOGUE = []  # (file, w, h, pivot, what)

SOFT = ('<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">'
        '<feGaussianBlur stdDeviation="{s}"/></filter>')

def write(rel, w, h, body, pivot, what, defs="", blur=None):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    d = defs
    if blur:
        d = SOFT.format(s=blur) + d
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">')
    txt = head + (f"<defs>{d}</defs>" if d else "") + body + "</svg>\n"
    with open(path, "w") as f:
        f.write(txt)
    CATALOGUE.append((rel, w, h, pivot, what))

def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")

def st(fill, sw=4, stroke=None, extra=""):
    """Fill plus the cartoon outline."""
    s = f'fill="{c(fill) if fill in P else fill}"'
    if sw:
        s += f' stroke="{c(stroke) if stroke else INK}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")

def rect(x, y, w, h, fill, rx=0, sw=4, extra=""):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" {st(fill, sw, extra=extra)}/>'

def circle(cx, cy, r, fill, sw=4, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {st(fill, sw, extra=extra)}/>'

def ellipse(cx, cy, rx, ry, fill, sw=4, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {st(fill, sw, extra=extra)}/>'

def path(d, fill, sw=4, extra=""):
    return f'<path d="{d}" {st(fill, sw, extra=extra)}/>'

def poly(pts, fill, sw=4, extra=""):
    return f'<polygon points="{" ".join(f(x)+","+f(y) for x, y in pts)}" {st(fill, sw, extra=extra)}/>'

def line(x1, y1, x2, y2, colour, sw=4, extra=""):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{c(colour)}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round" {extra}/>')

def g(inner, tr=""):
    return f'<g transform="{tr}">{inner}</g>' if tr else f"<g>{inner}</g>"

def shadow_ellipse(cx, cy, rx, ry, op=0.25):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{c("shadow")}" opacity="{op}" filter="url(#soft)"/>'

def shadow_rect(x, y, w, h, rx, op=0.25):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{c("shadow")}" opacity="{op}" filter="url(#soft)"/>'

def bolt(cx, cy, s, fill="gold", sw=4):
    """Lightning bolt centred on (cx, cy), s = height."""
    pts = [(0.10, -0.50), (-0.30, 0.06), (-0.02, 0.06), (-0.12, 0.50), (0.30, -0.08), (0.02, -0.08), (0.14, -0.50)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, sw)

def lingrad(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c(col)}"/>' for o, col in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'

def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def sparkle(cx, cy, s, fill="white"):
    d = (f"M{f(cx)},{f(cy-s)} Q{f(cx)},{f(cy)} {f(cx+s)},{f(cy)} Q{f(cx)},{f(cy)} {f(cx)},{f(cy+s)} "
         f"Q{f(cx)},{f(cy)} {f(cx-s)},{f(cy)} Q{f(cx)},{f(cy)} {f(cx)},{f(cy-s)}Z")
    return f'<path d="{d}" fill="{c(fill)}"/>'
