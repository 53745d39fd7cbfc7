"""Writes the catalogue table of README.md from what the generator wrote."""
import os
from base import OUT

def build(cat):
    rows = ["| file | size (px) | pivot | what it shows, frames |", "| --- | --- | --- | --- |"]
    for rel, w, h, pivot, what in sorted(cat):
        rows.append(f"| `{rel}` | {w} x {h} | {pivot} | {what} |")
    path = os.path.join(OUT, "README.md")
    text = open(path).read()
    start = text.index("<!-- catalogue -->") + len("<!-- catalogue -->")
    end = text.index("<!-- /catalogue -->")
    open(path, "w").write(text[:start] + "\n" + "\n".join(rows) + "\n" + text[end:])
