"""Writes every sprite SVG and the README catalogue; run with python3 from anywhere."""
import sys
import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import base, icons, settings_icons
mods = [icons, settings_icons]
for name in ["characters", "building", "scenery", "ui", "lands", "shop", "worldmap", "rewards", "effects"]:
    try:
        mods.append(__import__(name))
    except ModuleNotFoundError:
        pass
for m in mods:
    m.build()
import catalogue
catalogue.build(base.CATALOGUE)

# Every colour written must come from the palette, so a land's look stays consistent.
import re, glob
# A land's folder draws from the shared colours and that land's own; every other
# folder from the shared and the country's.
for fn in glob.glob(os.path.join(base.OUT, "**", "*.svg"), recursive=True):
    folder = os.path.relpath(fn, base.OUT).split(os.sep)[0]
    land = base.LAND_COLOURS.get(folder, base.LAND_COLOURS["country"])
    allowed = {v.upper() for v in list(base.SHARED.values()) + list(land)}
    stray = {h for h in re.findall(r"#[0-9A-Fa-f]{6}\b", open(fn).read()) if h.upper() not in allowed}
    if stray:
        sys.exit(f"{fn}: colours outside the palette: {sorted(stray)}")
